#include "forms/designer/gui/FrameStyleDlg.h"

#include "platform/gui/PaintDC.h"
#include "resources/form_geometry.h"

CFrameStyleDlg::CFrameStyleDlg(const CFrameStyle& style, CWnd* parent)
    : CMyDialog(IDD_PAGE_BORDER, parent), m_style(style)
{
}

void CFrameStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    m_editor.DoDataExchange(pDX, m_style);
}

BOOL CFrameStyleDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    m_editor.SetPreviewRect(client);
    m_editor.InitFromStyle();
    return TRUE;
}

BOOL CFrameStyleDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam && m_editor.OnCommand(LOWORD(wParam), HIWORD(wParam))) return TRUE;
    return CMyDialog::OnCommand(wParam, lParam);
}

void CFrameStyleDlg::OnPaint()
{
    CPaintDC dc(this);
    m_editor.PaintPreview(dc);
}
