#include "forms/designer/gui/PageSetupWindows.h"

#include "forms/designer/gui/FormWatermarkWindows.h"
#include "forms/designer/gui/FrameStyleDlg.h"
#include "forms/model/DocForm.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SystemMetrics.h"
#include "resources/form_geometry.h"
#include "resources/form_wizards.h"
#include "resources/page_setup.h"

BEGIN_MESSAGE_MAP(CFormPrinterPaperDlg, CFormPropertyDlg)
ON_BN_CLICKED(IDC_FORM_WIZARD_PRINTER_PAPER_CONFIGS, &CFormPrinterPaperDlg::OnConfigurations)
ON_CBN_SELCHANGE(IDC_FORM_WIZARD_PRINTER_PAPER, &CFormPrinterPaperDlg::OnPrinterPaperChanged)
ON_MESSAGE(kNamedItemsChangedMessage, &CFormPrinterPaperDlg::OnPrinterPaperEdited)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CFormPrinterPaperPage, CFormPropertyPage)
ON_BN_CLICKED(IDC_FORM_WIZARD_PRINTER_PAPER_CONFIGS, &CFormPrinterPaperPage::OnConfigurations)
ON_CBN_SELCHANGE(IDC_FORM_WIZARD_PRINTER_PAPER, &CFormPrinterPaperPage::OnPrinterPaperChanged)
ON_MESSAGE(kNamedItemsChangedMessage, &CFormPrinterPaperPage::OnPrinterPaperEdited)
END_MESSAGE_MAP()

namespace {

// A template has no form view whose Design Mode the note points to.
void ShowDesignModeNote(CWnd& window, BOOL isForm)
{
    if (CWnd* note = window.GetDlgItem(IDC_FORM_DESIGN_MODE_NOTE))
        note->ShowWindow(isForm ? SW_SHOW : SW_HIDE);
}

// The form on the chosen paper, inside the sample's frame below the chooser.
void CreatePaperSample(CPrinterPaperChooser& chooser, CWnd& window, const CDocForm& working)
{
    CWnd* frame = window.GetDlgItem(IDC_FORM_PAPER_SAMPLE_FRAME);
    if (!frame) return;
    CRect rect;
    frame->GetWindowRect(&rect);
    window.ScreenToClient(&rect);
    // Inside the frame's line and its caption.
    rect.DeflateRect(GetSystemMetrics(SM_CXEDGE) * 3, GetSystemMetrics(SM_CYEDGE) * 6,
                     GetSystemMetrics(SM_CXEDGE) * 3, GetSystemMetrics(SM_CYEDGE) * 3);
    chooser.CreateSample(&window, rect, IDC_FORM_PAPER_SAMPLE, working);
}

void ExchangePrinterPaper(CPrinterPaperChooser& chooser, CDataExchange* pDX, CDocForm& working)
{
    chooser.m_bMarginsOnly = TRUE;
    chooser.Exchange(pDX, IDC_FORM_WIZARD_PRINTER_PAPER, IDC_FORM_WIZARD_PRINTER_PAPER_EDIT,
                     working.m_settings.m_printerPaperName);
}

CString SettingsCaption(LPCTSTR title, BOOL isForm)
{
    return isForm ? CString(title) : CString("Template - ") + title;
}

CRegister* RegisterOf(LPARAM context)
{
    return reinterpret_cast<CRegister*>(context);
}

int EditDocFormSettings(CDocForm& working, EDocFormSettingsPage page, CWnd* parent, LPCTSTR, LPARAM context,
                        BOOL isForm)
{
    switch (page) {
    case kFormSettingsPrinterPaper: {
        CFormPrinterPaperDlg dialog(working, RegisterOf(context), parent, isForm);
        return int(dialog.DoModal());
    }
    case kFormSettingsPageBorder: {
        CFrameStyleDlg dialog(working.m_settings.m_pageBorder, parent);
        dialog.SetCaptionF("%s", LPCTSTR(SettingsCaption("Page Border", isForm)));
        const INT_PTR result = dialog.DoModal();
        if (result == IDOK) working.m_settings.m_pageBorder = dialog.m_style;
        return int(result);
    }
    case kFormSettingsSheet: {
        CPageSetupSheet sheet(working, RegisterOf(context), parent, isForm);
        return int(sheet.DoModal());
    }
    case kFormSettingsWatermark: {
        CFormWatermarkDlg dialog(working, parent, isForm);
        return int(dialog.DoModal());
    }
    }
    return IDCANCEL;
}

} // namespace

CFormPrinterPaperDlg::CFormPrinterPaperDlg(CDocForm& working, CRegister* reg, CWnd* parent, BOOL isForm)
    : CFormPropertyDlg(&working, IDD_FORM_PRINTER_PAPER, parent, isForm), m_printerPaper(reg),
      m_working(working)
{
    SetCaptionF("%s", LPCTSTR(SettingsCaption("Printer/Paper", isForm)));
}

BOOL CFormPrinterPaperDlg::OnInitDialog()
{
    const BOOL result = CFormPropertyDlg::OnInitDialog();
    ShowDesignModeNote(*this, m_bForm);
    CreatePaperSample(m_printerPaper, *this, m_working);
    return result;
}

void CFormPrinterPaperDlg::DoDataExchange(CDataExchange* pDX)
{
    CFormPropertyDlg::DoDataExchange(pDX);
    ExchangePrinterPaper(m_printerPaper, pDX, m_working);
}

void CFormPrinterPaperDlg::OnConfigurations()
{
    m_printerPaper.OnConfigurations();
}

void CFormPrinterPaperDlg::OnPrinterPaperChanged()
{
    m_printerPaper.UpdateSample();
}

LRESULT CFormPrinterPaperDlg::OnPrinterPaperEdited(WPARAM, LPARAM)
{
    m_printerPaper.UpdateSample();
    return 0;
}

CFormPrinterPaperPage::CFormPrinterPaperPage(CDocForm& working, CRegister* reg, BOOL isForm)
    : CFormPropertyPage(&working, IDD_FORM_PRINTER_PAPER_PAGE, isForm), m_printerPaper(reg),
      m_working(working)
{
}

BOOL CFormPrinterPaperPage::OnInitDialog()
{
    const BOOL result = CFormPropertyPage::OnInitDialog();
    ShowDesignModeNote(*this, m_bForm);
    CreatePaperSample(m_printerPaper, *this, m_working);
    return result;
}

void CFormPrinterPaperPage::DoDataExchange(CDataExchange* pDX)
{
    CFormPropertyPage::DoDataExchange(pDX);
    ExchangePrinterPaper(m_printerPaper, pDX, m_working);
}

void CFormPrinterPaperPage::OnConfigurations()
{
    m_printerPaper.OnConfigurations();
}

void CFormPrinterPaperPage::OnPrinterPaperChanged()
{
    m_printerPaper.UpdateSample();
}

LRESULT CFormPrinterPaperPage::OnPrinterPaperEdited(WPARAM, LPARAM)
{
    m_printerPaper.UpdateSample();
    return 0;
}

CFormPageBorderPage::CFormPageBorderPage(CDocForm& working, BOOL isForm)
    : CFormPropertyPage(&working, IDD_PAGE_BORDER_PAGE, isForm), m_working(working)
{
}

BOOL CFormPageBorderPage::OnInitDialog()
{
    CFormPropertyPage::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    m_editor.SetPreviewRect(client);
    m_editor.InitFromStyle();
    return TRUE;
}

void CFormPageBorderPage::DoDataExchange(CDataExchange* pDX)
{
    CFormPropertyPage::DoDataExchange(pDX);
    m_editor.DoDataExchange(pDX, m_working.m_settings.m_pageBorder);
}

BOOL CFormPageBorderPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam && m_editor.OnCommand(LOWORD(wParam), HIWORD(wParam))) return TRUE;
    return CFormPropertyPage::OnCommand(wParam, lParam);
}

void CFormPageBorderPage::OnPaint()
{
    CPaintDC dc(this);
    m_editor.PaintPreview(dc);
}

CPageSetupSheet::CPageSetupSheet(CDocForm& working, CRegister* reg, CWnd* parent, BOOL isForm)
    : CFormPropertySheet(&working, FormPropertiesCaption(isForm), parent, isForm),
      m_printerPaperPage(working, reg, isForm), m_watermarkPage(working, isForm),
      m_pageBorderPage(working, isForm)
{
    AddPage(&m_printerPaperPage);
    AddPage(&m_watermarkPage);
    AddPage(&m_pageBorderPage);
}

void InstallPageSetupWindows()
{
    SetDocFormSettingsEditor(EditDocFormSettings);
}
