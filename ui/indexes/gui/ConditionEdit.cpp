/*
 * Edits one field condition in a modal dialog: the condition makes an editor for its field, the
 * dialog works on that editor, and OK stores it back.
 */
#include "ui/indexes/gui/ConditionEdit.h"

#include "store/registers/Register.h"
#include "store/schema/FieldType.h"
#include "ui/schema/gui/FieldMatchDlg.h"

#include <memory>

BOOL EditFieldCondition(CFieldCondition& condition, const CRegister& reg, CWnd* parent)
{
    std::unique_ptr<CFieldMatchEditor> editor(condition.CreateMatchEditor(*reg.GetSchema()));
    if (!editor) return FALSE;
    CFieldMatchDlg dialog(parent, *editor, reg.GetFieldName(condition.m_nFieldId));
    if (dialog.DoModal() != IDOK) return FALSE;
    editor->StoreTo(condition);
    return TRUE;
}
