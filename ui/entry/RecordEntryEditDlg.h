#pragma once
// CRecordEditDlg: the base of the record windows that are one dialog rather than a sheet of pages. It
// runs the editing cycle around its modal run, checks the required and unique fields at OK, asks
// before a Cancel throws away changes, and looks after the selectors of its link fields.

#include "store/records/RecordEntryWindow.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/entry/RecordEntryBinder.h"

class CRecordEditDlg : public CMyDialog, public CFieldBinder, public CRecordEntryWindow
{
    DECLARE_DYNAMIC(CRecordEditDlg)
public:
    CRecordEditDlg(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, UINT nIDTemplate,
                   CWnd* pParentWnd = nullptr);

    // BeginEdit, the dialog, EndEdit with its result.
    INT_PTR DoModal() override;
    BOOL RunModalOK() override { return DoModal() == IDOK; }
    BOOL IsRecordModified() const override { return m_bModified; }
    BOOL OnInitDialog() override;
    void UpdateControlsOnIdle() override;
    CString GetToolTipText(UINT nId, HWND hWnd) override;

    int m_nEntryFlags = 0;

protected:
    // The derived dialog's exchange calls come first; when saving, the record's required and unique
    // fields are checked last.
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    void OnPaint() override;
};
