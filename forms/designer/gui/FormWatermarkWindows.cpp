#include "forms/designer/gui/FormWatermarkWindows.h"

#include "forms/model/DocForm.h"
#include "resources/form_watermark.h"

CFormWatermarkPage::CFormWatermarkPage(CDocForm& working, BOOL isForm)
    : CFormPropertyPage(&working, IDD_FORM_WATERMARK_PAGE, isForm), m_working(working)
{
}

BOOL CFormWatermarkPage::OnInitDialog()
{
    m_editor.FillLists();
    const BOOL result = CFormPropertyPage::OnInitDialog();
    m_editor.Open();
    return result;
}

void CFormWatermarkPage::DoDataExchange(CDataExchange* pDX)
{
    CFormPropertyPage::DoDataExchange(pDX);
    m_editor.Exchange(pDX, m_working.m_settings);
}

BOOL CFormWatermarkPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam && m_editor.OnCommand(LOWORD(wParam), HIWORD(wParam))) return TRUE;
    return CFormPropertyPage::OnCommand(wParam, lParam);
}

CFormWatermarkDlg::CFormWatermarkDlg(CDocForm& working, CWnd* parent, BOOL isForm)
    : CFormPropertyDlg(&working, IDD_FORM_WATERMARK, parent, isForm), m_working(working)
{
    SetCaptionF("%s", isForm ? "Watermark" : "Template - Watermark");
}

BOOL CFormWatermarkDlg::OnInitDialog()
{
    m_editor.FillLists();
    const BOOL result = CFormPropertyDlg::OnInitDialog();
    m_editor.Open();
    return result;
}

void CFormWatermarkDlg::DoDataExchange(CDataExchange* pDX)
{
    CFormPropertyDlg::DoDataExchange(pDX);
    m_editor.Exchange(pDX, m_working.m_settings);
}

BOOL CFormWatermarkDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam && m_editor.OnCommand(LOWORD(wParam), HIWORD(wParam))) return TRUE;
    return CFormPropertyDlg::OnCommand(wParam, lParam);
}
