/*
 * Picks the dialog or editor that fits a field's kind and registers the object that does so.
 * InstallFieldDialogs hands one CFieldDialogsOfFamilies to SetFieldDialogs, and callers then work
 * through the CFieldDialogs interface. Its methods test the runtime class of the value, condition,
 * rule or item. The value edits follow one pattern: copy the value into a dialog, run it, and
 * write back only after IDOK, so a cancel returns FALSE and changes nothing.
 */
#include "ui/schema/gui/FieldDialogsInstall.h"

#include "store/schema/FieldTexts.h"
#include "store/schema/RecordSchema.h"
#include "ui/schema/gui/BoolFieldEditors.h"
#include "ui/schema/gui/ChoiceEditDlg.h"
#include "ui/schema/gui/ChoiceImportDlg.h"
#include "ui/schema/gui/EditTextValueDlg.h"
#include "ui/schema/gui/FieldComparisonDlg.h"
#include "resources/field_dialogs.h"
#include "store/schema/FieldFlags.h"
#include "ui/schema/gui/CurrencyFieldEditors.h"
#include "ui/schema/gui/DateFieldEditors.h"
#include "ui/schema/gui/ImportDateFieldDlg.h"
#include "ui/schema/gui/ImportTextFieldDlg.h"
#include "ui/schema/gui/IntFieldEditors.h"
#include "ui/schema/gui/ReferenceFieldEditors.h"
#include "ui/schema/gui/ReferenceFieldReplaceEditor.h"
#include "ui/schema/gui/TextFieldEditors.h"
#include "ui/schema/gui/TimeFieldEditors.h"
#include "ui/schema/gui/ValueDlg.h"
#include "ui/values/gui/AmountDlg.h"
#include "ui/values/gui/DateDlg.h"
#include "ui/values/gui/EditTimeDlg.h"
#include "platform/gui/DC.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/controls/gui/CellText.h"
#include "ui/controls/gui/ImageTextLayout.h"

#include <memory>

namespace {
constexpr const char* kEditFieldCaption = "Edit Field";
constexpr const char* kCellEllipsis = "...";

// Edit Field of a number: the Value dialog with the limits the field can hold, so that any stored number,
// negative or large, can be edited and none is lost.
BOOL EditNumber(CIntFieldType& value, CWnd* parent)
{
    CValueDlg dialog(parent, kMinWholeNumber, kMaxWholeNumber);
    dialog.SetCaptionF("%s", kEditFieldCaption);
    // An empty value opens as 0, and OK passes the shown number to SetNumber even if the user left
    // it alone.
    dialog.m_nNumber = value.m_bEmpty ? 0 : value.m_nNumber;
    if (dialog.DoModal() != IDOK) return FALSE;
    value.SetNumber(dialog.m_nNumber);
    return TRUE;
}

// Edit Field of a flag: the choice texts of the field, and "Unknown" for the not-set state when the
// table has no text for it.
BOOL EditFlag(CBoolFieldType& value, const CRecordSchema& schema, CWnd* parent)
{
    // The field data arrives untyped; the cast holds only because this is called for flag fields,
    // whose data is a list of choice texts. It may be null.
    const auto* choices = static_cast<const CStringArray*>(schema.GetFieldData(value.m_nFieldId));
    CStringArray names;
    // Pads the list to three entries, so that names[2] below exists even when the table has no
    // texts.
    for (int n = 0; n < 3; ++n)
        names.Add(choices && n < choices->GetSize() ? choices->GetAt(n) : CString());
    // The length of the list decides, not the text: two choices get "Unknown" as the third
    // caption, while a third choice is kept even if it is empty.
    if (!choices || choices->GetSize() < 3) names[2] = GetFieldText(FieldText::Unknown);
    CChoiceEditDlg dialog(parent, names);
    // Index 0 is the cleared flag, 1 the set flag and 2 the not-set state. A stored value of 5
    // selects 1, and an empty value selects 2 whatever m_nValue holds.
    dialog.m_nSelection = value.m_bEmpty ? 2 : (value.m_nValue != 0 ? 1 : 0);
    if (dialog.DoModal() != IDOK) return FALSE;
    // Index 2 must be caught first, since the test for nonzero below would store it as a set flag.
    // Only m_bEmpty changes here; m_nValue stays.
    if (dialog.m_nSelection == 2)
        value.m_bEmpty = 1;
    else
        value.SetFlag(dialog.m_nSelection != 0);
    return TRUE;
}

// Edit Field of a text: the tall dialog for a multi-line field; an emptied box makes the value empty.
BOOL EditText(CTextFieldType& value, const CRecordSchema& schema, CWnd* parent)
{
    CEditTextValueDlg dialog(parent, schema.IsMultiLineField(value.m_nFieldId));
    dialog.SetCaptionF("%s", kEditFieldCaption);
    // An empty value may still hold old text, so the box starts blank instead of showing it.
    dialog.m_strText = value.m_bEmpty ? CString() : value.m_strText;
    if (dialog.DoModal() != IDOK) return FALSE;
    value.SetTextOrEmpty(dialog.m_strText);
    return TRUE;
}

// Edit Field of a date: the Date dialog, which takes a date without day or month only for fields that
// allow one. No date empties the value and leaves its date as it was.
BOOL EditDate(CDateFieldType& value, const CRecordSchema& schema, CWnd* parent)
{
    // The field id indexes the schema's flags, so it must be a valid field of this schema.
    CDateDlg dialog(parent, (schema.m_fieldFlags[value.m_nFieldId] & kFieldPartialDate) != 0);
    dialog.SetCaptionF("%s", kEditFieldCaption);
    // For an empty value the dialog keeps its own starting date, and the stale one in the value is
    // not shown.
    if (!value.m_bEmpty) dialog.m_date = value.m_date;
    if (dialog.DoModal() != IDOK) return FALSE;
    if (dialog.m_date.IsEmpty())
        value.m_bEmpty = 1;
    else
        value.SetTriple(dialog.m_date);
    return TRUE;
}

// Edit Field of a time: the time dialog; no time empties the value.
BOOL EditTime(CTimeFieldType& value, CWnd* parent)
{
    CEditTimeDlg dialog(parent);
    // NO_TIME stands for an empty value in both directions: it goes in here and comes back to
    // SetMinutes if the user leaves no time.
    dialog.m_time.m_nMinutes = value.m_bEmpty ? NO_TIME : value.m_nMinutes;
    if (dialog.DoModal() != IDOK) return FALSE;
    value.SetMinutes(dialog.m_time.m_nMinutes);
    return TRUE;
}

// Edit Field of an amount: the Amount dialog; no amount empties the value.
BOOL EditAmount(CCurrencyFieldType& value, CWnd* parent)
{
    CAmountDlg dialog(parent);
    dialog.SetCaptionF("%s", kEditFieldCaption);
    if (!value.m_bEmpty) dialog.m_amount = value.m_amount;
    if (dialog.DoModal() != IDOK) return FALSE;
    // Without an amount only the empty flag is set, and the old m_amount remains in the value.
    if (dialog.m_amount.m_bHasValue)
        value.SetPair(dialog.m_amount);
    else
        value.m_bEmpty = 1;
    return TRUE;
}

// The line of a field's definition text that labels it in lists.
constexpr int kListLabelLine = 1;

// Holds no data of its own, so one shared object can serve all callers. A new field family needs a
// branch in each method that should treat it specially.
class CFieldDialogsOfFamilies : public CFieldDialogs
{
public:
    BOOL EditValue(CFieldType& value, const CRecordSchema& schema, CWnd* parent) override
    {
        // The first class that matches wins. A value of a class not listed gets no dialog and
        // returns FALSE, which the caller cannot tell from a cancel.
        if (auto* number = DynamicDowncast<CIntFieldType>(&value)) return EditNumber(*number, parent);
        if (auto* flag = DynamicDowncast<CBoolFieldType>(&value)) return EditFlag(*flag, schema, parent);
        if (auto* text = DynamicDowncast<CTextFieldType>(&value)) return EditText(*text, schema, parent);
        if (auto* date = DynamicDowncast<CDateFieldType>(&value)) return EditDate(*date, schema, parent);
        if (auto* amount = DynamicDowncast<CCurrencyFieldType>(&value)) return EditAmount(*amount, parent);
        if (auto* time = DynamicDowncast<CTimeFieldType>(&value)) return EditTime(*time, parent);
        return FALSE;
    }

    // Returns a dialog made with new, which the caller owns. Kinds without a special format get
    // the plain CFieldItemDlg instead of null.
    CFieldItemDlg* CreateFormatDialog(const CFieldType& value, const CRecordSchema& schema,
                                      CWnd* parent) override
    {
        if (value.IsKindOf(RUNTIME_CLASS(CBoolFieldType))) {
            const auto* choices = static_cast<const CStringArray*>(schema.GetFieldData(value.m_nFieldId));
            // Two lists are used: the choice texts label the patterns, and the choice names are
            // the default patterns. Either may be null or shorter than three, and the gaps become
            // empty strings.
            const CStringArray* codes = schema.GetChoiceNames(value.m_nFieldId);
            CStringArray names, defaults;
            for (int n = 0; n < 3; ++n) {
                CString name = choices && n < choices->GetSize() ? choices->GetAt(n) : CString();
                // The ampersand marks an access key in a radio caption; the import labels need the
                // bare word, so "&Yes" becomes "Yes".
                name.Remove('&');
                names.Add(name);
                defaults.Add(codes && n < codes->GetSize() ? codes->GetAt(n) : CString());
            }
            // The dialog copies the strings in its constructor, so the local lists may end here.
            return new CChoiceImportDlg(parent, names, defaults);
        }
        if (value.IsKindOf(RUNTIME_CLASS(CDateFieldType))) return new CImportDateFieldDlg(parent);
        if (value.IsKindOf(RUNTIME_CLASS(CTextFieldType)))
            return new CImportTextFieldDlg(parent, schema.IsMultiLineField(value.m_nFieldId));
        return new CFieldItemDlg(IDD_IMPORT_FIELD, parent);
    }

    CFieldMatchEditor* CreateMatchEditor(const CFieldCondition& condition,
                                         const CRecordSchema& schema) override
    {
        // IsKindOf also accepts derived classes, so a class derived from another one tested here
        // would have to come before it. An unlisted class leaves the pointer null.
        std::unique_ptr<CFieldMatchEditor> editor;
        if (condition.IsKindOf(RUNTIME_CLASS(CBoolFieldCondition)))
            editor = std::make_unique<CBoolFieldMatchEditor>(schema);
        else if (condition.IsKindOf(RUNTIME_CLASS(CIntFieldCondition)))
            editor = std::make_unique<CIntFieldMatchEditor>(schema);
        else if (condition.IsKindOf(RUNTIME_CLASS(CTextFieldCondition)))
            editor = std::make_unique<CTextFieldMatchEditor>(schema);
        else if (condition.IsKindOf(RUNTIME_CLASS(CDateFieldCondition)))
            editor = std::make_unique<CDateFieldMatchEditor>(schema);
        else if (condition.IsKindOf(RUNTIME_CLASS(CCurrencyFieldCondition)))
            editor = std::make_unique<CCurrencyFieldMatchEditor>(schema);
        else if (condition.IsKindOf(RUNTIME_CLASS(CTimeFieldCondition)))
            editor = std::make_unique<CTimeFieldMatchEditor>(schema);
        else if (condition.IsKindOf(RUNTIME_CLASS(CReferenceFieldCondition)))
            editor = std::make_unique<CReferenceFieldMatchEditor>(schema);
        // Loading while the unique_ptr still owns the editor frees it if LoadFrom throws; the
        // caller gets a filled editor and must delete it.
        if (editor) editor->LoadFrom(condition);
        return editor.release();
    }

    CFieldReplaceEditor* CreateReplaceEditor(const CFieldReplace& rule, const CRecordSchema& schema,
                                             BOOL mayBeNotSet) override
    {
        // Mirrors CreateMatchEditor: null for an unknown rule class, otherwise a loaded editor
        // that the caller owns. mayBeNotSet is passed on to whichever editor is made.
        std::unique_ptr<CFieldReplaceEditor> editor;
        if (rule.IsKindOf(RUNTIME_CLASS(CBoolFieldReplace)))
            editor = std::make_unique<CBoolFieldReplaceEditor>(schema, mayBeNotSet);
        else if (rule.IsKindOf(RUNTIME_CLASS(CIntFieldReplace)))
            editor = std::make_unique<CIntFieldReplaceEditor>(schema, mayBeNotSet);
        else if (rule.IsKindOf(RUNTIME_CLASS(CTextFieldReplace)))
            editor = std::make_unique<CTextFieldReplaceEditor>(schema, mayBeNotSet);
        else if (rule.IsKindOf(RUNTIME_CLASS(CDateFieldReplace)))
            editor = std::make_unique<CDateFieldReplaceEditor>(schema, mayBeNotSet);
        else if (rule.IsKindOf(RUNTIME_CLASS(CCurrencyFieldReplace)))
            editor = std::make_unique<CCurrencyFieldReplaceEditor>(schema, mayBeNotSet);
        else if (rule.IsKindOf(RUNTIME_CLASS(CTimeFieldReplace)))
            editor = std::make_unique<CTimeFieldReplaceEditor>(schema, mayBeNotSet);
        else if (rule.IsKindOf(RUNTIME_CLASS(CReferenceFieldReplace)))
            editor = std::make_unique<CReferenceFieldReplaceEditor>(schema, mayBeNotSet);
        if (editor) editor->LoadFrom(rule);
        return editor.release();
    }

    BOOL EditOrder(CFieldItem& item, const CRecordSchema& schema, CWnd* parent) override
    {
        // A reference field sorts by a key of its own, so it needs its own dialog and must be
        // caught before the general one.
        if (auto* link = DynamicDowncast<CReferenceFieldItem>(&item)) {
            CReferenceFieldComparisonDlg dialog(parent, schema, *link);
            if (dialog.DoModal() != IDOK) return FALSE;
            // The dialog works on its m_item, and the caller's item changes only after OK. The sub
            // key is moved, as the dialog's item is not needed any more.
            link->m_bAscending = dialog.m_item.m_bAscending;
            link->m_pSubKey = std::move(dialog.m_item.m_pSubKey);
            return TRUE;
        }
        // Other kinds are asked for the direction alone, under the field's list label.
        CFieldComparisonDlg dialog(parent, schema.GetDefinitionLine(item.m_nFieldId, kListLabelLine),
                                   item.m_bAscending);
        if (dialog.DoModal() != IDOK) return FALSE;
        item.SetAscending(dialog.m_bAscending);
        return TRUE;
    }

    // The list window leaves its normal font selected for the cells, so the ellipsis is measured in it.
    void DrawCellText(CWnd* list, CDC* dc, const RECT& cell, BOOL selected, COLORREF backColour,
                      COLORREF textColour, LPCTSTR text) override
    {
        ::DrawCellText(dc, CRect(cell), textColour, backColour, text, kCellEllipsis,
                       dc->GetTextExtent(kCellEllipsis, 3).cx);
    }

    // The flag images come from the shared button images (bitmap 1351), centred and cut to the cell.
    void DrawCellImage(CDC* dc, const RECT& cell, int imageWord, COLORREF backColour) override
    {
        const CRect area(cell);
        // The background is painted before the image is looked up, so a word without an image
        // still leaves a clean cell.
        dc->FillSolidRect(&area, backColour);
        const int image = ImageIndexOfWord(imageWord);
        if (image < 0) return;
        const CRect place = PlaceRectInRect(BUTTON_IMAGE_WIDTH, BUTTON_IMAGE_HEIGHT, area.left, area.top,
                                            area.right, area.bottom, 0, 0, PlaceCentre);
        // The clip keeps an image larger than the cell out of its neighbours. Saving and restoring
        // the DC lifts it again; otherwise later cells would be cut to this one.
        const int saved = dc->SaveDC();
        dc->IntersectClipRect(&area);
        g_buttonImages.Draw(dc, image, place.TopLeft(), 0);
        dc->RestoreDC(saved);
    }
};
} // namespace

void InstallFieldDialogs()
{
    // Static, because SetFieldDialogs receives its address and the object must outlast this call.
    // A repeated call registers the same object again.
    static CFieldDialogsOfFamilies dialogs;
    SetFieldDialogs(&dialogs);
}
