/*
 * Connects field values, conditions and replacement rules to the dialogs and editors that handle
 * them. InstallFieldDialogs registers one object, whose methods test the run-time class of what
 * they are given and choose the Bool or Int editor, or the number dialog. A kind that is not
 * matched yields FALSE or a null pointer, so callers must be ready for both.
 */
#include "store/schema/dialogs/FieldDialogsInstall.h"

#include "store/schema/dialogs/BoolFieldEditors.h"
#include "store/schema/dialogs/IntFieldEditors.h"
#include "store/schema/dialogs/ValueDlg.h"

#include <memory>

namespace {
constexpr const char* kEditFieldCaption = "Edit Field";

// Edit Field of a number: the Value dialog with the limits the field can hold, so that any stored number,
// negative or large, can be edited and none is lost.
BOOL EditNumber(CIntFieldType& value, CWnd* parent)
{
    CValueDlg dialog(parent, kMinWholeNumber, kMaxWholeNumber);
    dialog.SetCaptionF("%s", kEditFieldCaption);
    // An empty field opens showing 0, so pressing OK without typing stores the number 0 and not an
    // empty value.
    dialog.m_nNumber = value.m_bEmpty ? 0 : value.m_nNumber;
    // The value is written only after OK; any other result leaves it untouched.
    if (dialog.DoModal() != IDOK) return FALSE;
    value.SetNumber(dialog.m_nNumber);
    return TRUE;
}

class CFieldDialogsOfFamilies : public CFieldDialogs
{
public:
    BOOL EditValue(CFieldType& value, const CRecordSchema& schema, CWnd* parent) override
    {
        if (auto* number = DynamicDowncast<CIntFieldType>(&value)) return EditNumber(*number, parent);
        return FALSE;
    }

    CFieldMatchEditor* CreateMatchEditor(const CFieldCondition& condition,
                                         const CRecordSchema& schema) override
    {
        std::unique_ptr<CFieldMatchEditor> editor;
        if (condition.IsKindOf(RUNTIME_CLASS(CBoolFieldCondition)))
            editor = std::make_unique<CBoolFieldMatchEditor>(schema);
        else if (condition.IsKindOf(RUNTIME_CLASS(CIntFieldCondition)))
            editor = std::make_unique<CIntFieldMatchEditor>(schema);
        // The editor starts from the caller's condition, so it is loaded here, before the caller
        // receives it.
        if (editor) editor->LoadFrom(condition);
        // Ownership passes to the caller; the unique_ptr frees the editor if LoadFrom throws.
        return editor.release();
    }

    CFieldReplaceEditor* CreateReplaceEditor(const CFieldReplace& rule, const CRecordSchema& schema,
                                             BOOL mayBeNotSet) override
    {
        std::unique_ptr<CFieldReplaceEditor> editor;
        if (rule.IsKindOf(RUNTIME_CLASS(CBoolFieldReplace)))
            editor = std::make_unique<CBoolFieldReplaceEditor>(schema, mayBeNotSet);
        else if (rule.IsKindOf(RUNTIME_CLASS(CIntFieldReplace)))
            editor = std::make_unique<CIntFieldReplaceEditor>(schema, mayBeNotSet);
        if (editor) editor->LoadFrom(rule);
        return editor.release();
    }
};
} // namespace

void InstallFieldDialogs()
{
    // SetFieldDialogs receives a pointer, so the object is static and outlives this call.
    static CFieldDialogsOfFamilies dialogs;
    SetFieldDialogs(&dialogs);
}
