// The record range of Add Range.

#include "interchange/import/gui/ImportRangeDlg.h"

#include "platform/gui/DataExchange.h"
#include "resources/imports.h"
#include "ui/dialogs/MessageHelpers.h"

// Asks for the first and last record of a range, checking each number against its limits and then,
// on saving, the two against each other.
CImportRangeDlg::CImportRangeDlg(CWnd* parent) : CMyDialog(IDD_IMPORT_RANGE, parent) {}

void CImportRangeDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_IMPORT_RANGE_START, m_nStartRecord);
    DDV_MinMaxInt(pDX, m_nStartRecord, 1, kHighestRecord);
    DDX_Text(pDX, IDC_IMPORT_RANGE_END, m_nEndRecord);
    DDV_MinMaxInt(pDX, m_nEndRecord, 0, kHighestRecord);
    // A last record of 0 skips the comparison: 5 to 0 passes, 5 to 3 is refused.
    if (pDX->m_bSaveAndValidate && m_nStartRecord > 0 && m_nEndRecord > 0 && m_nEndRecord < m_nStartRecord) {
        pDX->PrepareEditCtrl(IDC_IMPORT_RANGE_END);
        FailWithWarning(pDX, "%s", LPCTSTR(LoadedString(IDS_IMPORT_RANGE_END_BEFORE_START)));
    }
}
