#include "pedigree/charts/gui/PedigreeTreeWizardSheet.h"

#include "forms/model/DocForm.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "platform/gui/MessageMap.h"
#include "resources/form_wizards.h"
#include "resources/pedigree_charts.h"

namespace {

// A choice of no style stands for the default column style.
int OverallStyleOf(int styleId)
{
    return styleId < 0 ? GetDefaultPedigreeColumnStyle() : styleId;
}

} // namespace

BEGIN_MESSAGE_MAP(CPedigreeTreeLayoutPage, CFormWizardPageBase)
ON_CBN_SELCHANGE(IDC_FORM_WIZARD_LAYOUT, &CPedigreeTreeLayoutPage::OnLayoutChanged)
ON_CBN_SELCHANGE(IDC_FORM_WIZARD_STYLE, &CPedigreeTreeLayoutPage::OnStyleChanged)
ON_BN_CLICKED(IDC_FORM_WIZARD_PRINTER_PAPER_CONFIGS, &CPedigreeTreeLayoutPage::OnPrinterPaperConfigurations)
ON_CBN_SELCHANGE(IDC_FORM_WIZARD_PRINTER_PAPER, &CPedigreeTreeLayoutPage::OnPrinterPaperChanged)
END_MESSAGE_MAP()

CPedigreeTreeLayoutPage::CPedigreeTreeLayoutPage(CPedigreeTreeWizardSheet& sheet, CRegister* reg,
                                                 CPedigreeFormType& type, LPCTSTR layoutName, int styleId,
                                                 BOOL isForm)
    : CFormWizardPageBase(IDD_PEDIGREE_TREE_LAYOUT, isForm), m_frame(reg, type, layoutName, styleId, isForm),
      m_printerPaper(reg), m_sheet(sheet), m_type(type)
{
    if (m_frame.m_choice.m_nStyleId < 0) m_frame.m_choice.m_nStyleId = GetDefaultPedigreeColumnStyle();
    TakeLayoutSettings();
}

void CPedigreeTreeLayoutPage::TakeLayoutSettings()
{
    if (!m_type.HasEntry(m_frame.GetLayoutName())) return;
    CDocForm layout;
    ReadChosenLayout(layout);
    m_settings = layout.m_settings;
}

void CPedigreeTreeLayoutPage::ReadChosenLayout(CDocForm& layout) const
{
    const CString* text = m_type.m_entryTexts.PLookup(m_frame.GetLayoutName());
    layout.Clear();
    if (text) layout.FromText(*text);
}

BOOL CPedigreeTreeLayoutPage::OnInitDialog()
{
    m_frame.Attach(this);
    const BOOL result = CFormWizardPageBase::OnInitDialog();
    m_frame.AfterInitDialog();
    if (CWnd* preview = GetDlgItem(IDC_FORM_WIZARD_PREVIEW)) {
        CRect rect;
        preview->GetWindowRect(&rect);
        ScreenToClient(&rect);
        preview->ShowWindow(SW_HIDE);
        CDocForm layout;
        ReadChosenLayout(layout);
        m_printerPaper.CreateSample(this, rect, IDC_FORM_WIZARD_SAMPLE, layout);
    }
    return result;
}

void CPedigreeTreeLayoutPage::DoDataExchange(CDataExchange* pDX)
{
    CFormWizardPageBase::DoDataExchange(pDX);
    m_frame.DoDataExchange(pDX);
    // A database without configurations leaves the layout's own.
    CString name = m_settings.m_printerPaperName;
    m_printerPaper.Exchange(pDX, IDC_FORM_WIZARD_PRINTER_PAPER, IDC_FORM_WIZARD_PRINTER_PAPER_EDIT, name);
    if (!name.IsEmpty()) m_settings.m_printerPaperName = name;
    if (CWnd* configure = GetDlgItem(IDC_FORM_WIZARD_PRINTER_PAPER_CONFIGS))
        configure->EnableWindow(m_printerPaper.m_chooser.m_combo.GetSafeHwnd() != nullptr);
}

void CPedigreeTreeLayoutPage::OnLayoutChanged()
{
    if (m_frame.m_bInitialising) return;
    TakeLayoutSettings();
    m_printerPaper.Select(m_settings.m_printerPaperName);
    CDocForm layout;
    ReadChosenLayout(layout);
    m_printerPaper.ShowInSample(layout);
}

void CPedigreeTreeLayoutPage::OnStyleChanged()
{
    if (!m_frame.m_bInitialising) m_sheet.OnOverallStyleChanged(OverallStyleOf(m_frame.GetStyleId()));
}

CPedigreeTreeWizardSheet::CPedigreeTreeWizardSheet(CPedigreeFormType& type, CRegister* reg,
                                                   LPCTSTR layoutName, int styleId, CWnd* pParent,
                                                   BOOL isForm)
    : CFormWizardSheetBase(reg, type, pParent, isForm),
      m_layoutPage(*this, reg, type, layoutName, styleId, isForm),
      m_detailsPage(type.m_treeSettings, type.GetHeadingLayout(),
                    OverallStyleOf(m_layoutPage.m_frame.GetStyleId()))
{
    // Ready before the page is ever shown: a stock form is made from the sheet untouched.
    m_detailsPage.SetOverallStyle(m_detailsPage.m_nOverallStyle);
    AddPage(&m_layoutPage);
    AddPage(&m_detailsPage);
    m_pMainPage = &m_layoutPage;
    // The layout first, then the details: Back and Next between them, Finish on the last.
    PushPagePath(&m_layoutPage, &m_detailsPage);
}

void InstallPedigreeTreeWizard()
{
    SetPedigreeWizardFactory([](CPedigreeFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId,
                                CWnd* parent, BOOL isForm) -> CPedigreeFormTypeWizard* {
        return new CPedigreeTreeWizardSheet(type, reg, layoutName, styleId, parent, isForm);
    });
}
