#pragma once
// CRecordDlg: the base of dialogs that hold record selectors but edit no record of their own (buying
// and selling, adding a litter, choosing a record). The selectors' states follow the dialog's idle
// updates and their frames are drawn with the dialog.

#include "ui/dialogs/MyDialog.h"
#include "ui/entry/RecordEntrySelector.h"

class CRecordDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CRecordDlg)
public:
    CRecordDlg(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    void UpdateControlsOnIdle() override;

    // Filled by the derived dialog; not owned.
    CEntrySelectorList m_selectors;

protected:
    void OnPaint() override;
};
