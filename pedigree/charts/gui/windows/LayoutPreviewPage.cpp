/*
 * Provides the wizard page on which a layout, an overall style and a printer/paper configuration
 * are chosen beside a sample. The chosen layout's text is looked up by name in the form type and
 * parsed into a temporary form, which supplies both the page settings and the sample. A new layout
 * renews both, while a new style is only passed on to the derived page through
 * OnOverallStyleChanged.
 */
#include "pedigree/charts/gui/windows/LayoutPreviewPage.h"

#include "forms/designer/gui/DocFormWnd.h"
#include "forms/model/DocForm.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "platform/gui/MessageMap.h"
#include "resources/form_wizards.h"

BEGIN_MESSAGE_MAP(CLayoutPreviewPage, CFormWizardPageBase)
ON_CBN_SELCHANGE(IDC_FORM_WIZARD_LAYOUT, &CLayoutPreviewPage::OnLayoutChanged)
ON_CBN_SELCHANGE(IDC_FORM_WIZARD_STYLE, &CLayoutPreviewPage::OnStyleChanged)
ON_BN_CLICKED(IDC_FORM_WIZARD_PRINTER_PAPER_CONFIGS, &CLayoutPreviewPage::OnPrinterPaperConfigurations)
ON_CBN_SELCHANGE(IDC_FORM_WIZARD_PRINTER_PAPER, &CLayoutPreviewPage::OnPrinterPaperChanged)
END_MESSAGE_MAP()

CLayoutPreviewPage::CLayoutPreviewPage(UINT nIDTemplate, CRegister* reg, CFormType& type, LPCTSTR layoutName,
                                       int styleId, BOOL isForm)
    : CFormWizardPageBase(nIDTemplate, isForm), m_frame(reg, type, layoutName, styleId, isForm),
      m_printerPaper(reg), m_type(type)
{
    // A negative style id means none was given, so the default is put in before the settings are
    // read. The page can then answer for its choices unshown.
    if (m_frame.m_choice.m_nStyleId < 0) m_frame.m_choice.m_nStyleId = GetDefaultPedigreeColumnStyle();
    TakeLayoutSettings();
}

int CLayoutPreviewPage::GetOverallStyle() const
{
    const int styleId = m_frame.GetStyleId();
    return styleId < 0 ? GetDefaultPedigreeColumnStyle() : styleId;
}

void CLayoutPreviewPage::TakeLayoutSettings()
{
    // A name the type does not know must stop here, as reading it would give an empty form whose
    // settings would replace the current ones.
    if (!m_type.HasEntry(m_frame.GetLayoutName())) return;
    CDocForm layout;
    ReadChosenLayout(layout);
    m_settings = layout.m_settings;
}

void CLayoutPreviewPage::ReadChosenLayout(CDocForm& layout) const
{
    // PLookup gives null for an unknown name, and the form is then left cleared.
    const CString* text = m_type.m_entryTexts.PLookup(m_frame.GetLayoutName());
    layout.Clear();
    if (text) layout.FromText(*text);
}

BOOL CLayoutPreviewPage::OnInitDialog()
{
    // The frame is attached before the base call because the first data exchange, run from there,
    // already uses it.
    m_frame.Attach(this);
    const BOOL result = CFormWizardPageBase::OnInitDialog();
    m_frame.AfterInitDialog();
    // The chosen layout on the chosen paper, where the template keeps a place for its preview.
    CDocForm layout;
    ReadChosenLayout(layout);
    m_printerPaper.CreateSampleInPlaceOf(this, IDC_FORM_WIZARD_PREVIEW, IDC_FORM_WIZARD_SAMPLE, layout);
    // There may be no sample to set up. m_bPreviewBoxes is read here, so a wizard has to set it
    // before the dialog opens.
    if (CDocFormWnd* sample = m_printerPaper.GetSample()) sample->ShowBoxPlaceholders(m_bPreviewBoxes);
    return result;
}

void CLayoutPreviewPage::DoDataExchange(CDataExchange* pDX)
{
    CFormWizardPageBase::DoDataExchange(pDX);
    m_frame.DoDataExchange(pDX);
    // A database without configurations leaves the layout's own.
    CString name = m_settings.m_printerPaperName;
    // The exchange works on a copy of the name, so an empty result cannot wipe the one held in
    // m_settings.
    m_printerPaper.Exchange(pDX, IDC_FORM_WIZARD_PRINTER_PAPER, IDC_FORM_WIZARD_PRINTER_PAPER_EDIT, name);
    if (!name.IsEmpty()) m_settings.m_printerPaperName = name;
    if (CWnd* configure = GetDlgItem(IDC_FORM_WIZARD_PRINTER_PAPER_CONFIGS))
        configure->EnableWindow(m_printerPaper.m_chooser.m_combo.GetSafeHwnd() != nullptr);
}

void CLayoutPreviewPage::OnLayoutChanged()
{
    if (m_frame.m_bInitialising) return;
    // The settings come first because the selection below uses the new layout's configuration
    // name, and the sample is refreshed after that selection.
    TakeLayoutSettings();
    m_printerPaper.Select(m_settings.m_printerPaperName);
    CDocForm layout;
    ReadChosenLayout(layout);
    m_printerPaper.ShowInSample(layout);
}

void CLayoutPreviewPage::OnStyleChanged()
{
    // Selections made while the dialog is still being filled are not passed on, so they cannot
    // reset the details that follow the style.
    if (!m_frame.m_bInitialising) OnOverallStyleChanged(GetOverallStyle());
}
