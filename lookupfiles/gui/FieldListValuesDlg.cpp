/*
 * Lets the user edit the stored drop-down values of one lookup field, beside a list of the values
 * the records use. EditLookupFieldListValues fills the dialog, runs it and writes the entries back
 * only when they differ; the dialog class adds the second list and its label to the base list
 * editor.
 */
#include "lookupfiles/gui/FieldListValuesDlg.h"

#include "lookupfiles/LookupDatabase.h"
#include "platform/gui/WindowStyles.h"
#include "resources/lookup_editor.h"
#include "resources/named_lists.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFieldListValuesDlg, CListEntriesDlg)

CFieldListValuesDlg::CFieldListValuesDlg(CWnd* pParent) : CListEntriesDlg(IDD_LIST_ENTRIES_VALUES, pParent)
{
    m_strSingular = "Field list value";
    m_strPlural = "Field list values";
    // Values that differ only in case are different values of a drop-down list ("Red" and "red").
    m_bCaseInsensitiveUnique = FALSE;
}

void CFieldListValuesDlg::DoDataExchange(CDataExchange* pDX)
{
    CListEntriesDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ENTRIES_RECORD_VALUES, m_recordValues);
    // The list only shows values, so the saving pass has nothing to read from it. Emptying it
    // first keeps a repeated loading pass from doubling the values.
    if (pDX->m_bSaveAndValidate) return;
    m_recordValues.ResetContent();
    for (const CString& value : m_valuesInUse)
        m_recordValues.AddString(value);
}

BOOL CFieldListValuesDlg::OnInitDialog()
{
    // The base call comes first because its data exchange attaches m_recordValues to its window,
    // which the lines below use.
    const BOOL result = CListEntriesDlg::OnInitDialog();
    if (CFont* font = GetFont()) m_recordValues.SetFont(font);
    // The label before the read-only list names the database.
    if (CWnd* label = m_recordValues.GetWindow(GW_HWNDPREV)) {
        CString format;
        label->GetWindowText(format);
        CString text;
        text.Format(format, LPCTSTR(m_strDatabaseTitle));
        label->SetWindowText(text);
    }
    return result;
}

BOOL EditLookupFieldListValues(CLookupDatabase& db, int fieldId, CWnd* pParent)
{
    const CStringArray before = db.GetStoredValues(fieldId);
    CFieldListValuesDlg dialog(pParent);
    CString caption;
    caption.Format(LoadedString(IDS_LOOKUP_FIELD_LIST_CAPTION),
                   LPCTSTR(db.GetLookupRegister().GetFieldColumnLabel(fieldId)));
    // The caption goes in as an argument, so a percent sign in a field's label is not read as a
    // format.
    dialog.SetCaptionF("%s", LPCTSTR(caption));
    dialog.m_strDatabaseTitle = db.GetSingularTitle();
    dialog.m_entries.Copy(before);
    db.GetValueList(fieldId, dialog.m_valuesInUse, FALSE);
    if (dialog.DoModal() != IDOK) return FALSE;
    // The sizes are compared first because std::equal reads as many entries from the dialog as
    // there were before. Order counts, so a mere rearrangement is saved too.
    const bool same = dialog.m_entries.GetSize() == before.GetSize() &&
                      std::equal(before.begin(), before.end(), dialog.m_entries.begin());
    if (same) return FALSE;
    db.CopyStoredValues(fieldId, dialog.m_entries);
    db.SetModifiedFlag(TRUE);
    return TRUE;
}
