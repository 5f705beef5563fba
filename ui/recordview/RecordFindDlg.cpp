#include "ui/recordview/RecordFindDlg.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/WindowStyles.h"
#include "resources/index_editors.h"

namespace {

// Where the box stands, in dialog units: left of the buttons on the dialog's last line.
constexpr RECT kStartAtTopPlace = {7, 198, 77, 208};

} // namespace

BOOL CRecordFindDlg::OnInitDialog()
{
    // Made before the first exchange, which gives the box its state.
    CRect place(kStartAtTopPlace);
    MapDialogRect(&place);
    m_wndStartAtTop.Create("Start at top", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, place, this,
                           IDC_RECORD_FIND_START_AT_TOP);
    m_wndStartAtTop.SetFont(GetFont());
    return CFindDlg::OnInitDialog();
}

void CRecordFindDlg::DoDataExchange(CDataExchange* pDX)
{
    CFindDlg::DoDataExchange(pDX);
    if (m_wndStartAtTop.m_hWnd) DDX_Check(pDX, IDC_RECORD_FIND_START_AT_TOP, m_bStartAtTop);
}
