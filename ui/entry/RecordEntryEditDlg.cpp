/*
 * Edits one record in a single modal dialog. DoModal brackets the run with BeginEdit and EndEdit,
 * a saving exchange checks the record, and idle, paint and tooltip requests go on to the binder's
 * selectors.
 */
#include "ui/entry/RecordEntryEditDlg.h"

#include "platform/gui/PaintDC.h"
#include "store/records/Record.h"
#include "ui/dialogs/MessageHelpers.h"

IMPLEMENT_DYNAMIC(CRecordEditDlg, CMyDialog)

CRecordEditDlg::CRecordEditDlg(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, UINT nIDTemplate,
                               CWnd* pParentWnd)
    : CMyDialog(nIDTemplate, pParentWnd), CFieldBinder(pRecord), m_nEntryFlags(nEntryFlags)
{
    m_bNewRecord = bNewRecord;
}

INT_PTR CRecordEditDlg::DoModal()
{
    BeginEdit();
    const INT_PTR result = CMyDialog::DoModal();
    // Runs after a Cancel as well as an OK; the result tells EndEdit which it was.
    EndEdit(int(result));
    return result;
}

BOOL CRecordEditDlg::OnInitDialog()
{
    SetSmallIcon(GetWindowIconId());
    return CMyDialog::OnInitDialog();
}

void CRecordEditDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    CRecord* pRecord = GetRecord();
    if (!pDX->m_bSaveAndValidate || !pRecord) return;
    CString text;
    pRecord->CheckRequiredFields(text);
    // Unique fields are checked only once no required field is missing, so one warning shows at a
    // time.
    if (text.IsEmpty()) pRecord->CheckUniqueFields(text);
    if (text.IsEmpty()) return;
    ShowWarningMsgEx(nullptr, GetCaption(), "%s", LPCTSTR(text));
    pDX->Fail();
}

void CRecordEditDlg::OnCancel()
{
    // A refusal returns without ending the dialog, so the edit goes on.
    if (ConfirmDiscardChanges()) CMyDialog::OnCancel();
}

void CRecordEditDlg::UpdateControlsOnIdle()
{
    CMyDialog::UpdateControlsOnIdle();
    RefreshSelectors();
}

CString CRecordEditDlg::GetToolTipText(UINT nId, HWND hWnd)
{
    CString text = GetSelectorToolTip(nId, hWnd);
    return text.IsEmpty() ? CMyDialog::GetToolTipText(nId, hWnd) : text;
}

void CRecordEditDlg::OnPaint()
{
    CPaintDC dc(this);
    PaintSelectors(&dc);
}
