#include "forms/designer/gui/DocFormWizardDlg.h"

#include "forms/designer/gui/GenerationsWizardDlg.h"
#include "forms/model/DocForm.h"
#include "platform/gui/MessageMap.h"
#include "resources/form_wizards.h"

BEGIN_MESSAGE_MAP(CDocFormWizardDlg, CFormWizardBase)
ON_CBN_SELCHANGE(IDC_FORM_WIZARD_LAYOUT, &CDocFormWizardDlg::OnLayoutChanged)
ON_NOTIFY(TVN_SELCHANGED, IDC_FORM_WIZARD_LAYOUT_TREE, &CDocFormWizardDlg::OnLayoutTreeChanged)
ON_BN_CLICKED(IDC_FORM_WIZARD_PRINTER_PAPER_CONFIGS, &CDocFormWizardDlg::OnPrinterPaperConfigurations)
ON_CBN_SELCHANGE(IDC_FORM_WIZARD_PRINTER_PAPER, &CDocFormWizardDlg::OnPrinterPaperChanged)
END_MESSAGE_MAP()

CDocFormWizardDlg::CDocFormWizardDlg(CDocFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId,
                                     CWnd* pParent, BOOL isForm)
    : CFormWizardBase(type.m_nWizardDialogId, pParent, isForm),
      m_frame(reg, type, layoutName, styleId, isForm), m_printerPaper(reg), m_type(type)
{
    SetCaptionF("%s", LPCTSTR(type.GetWizardTitle(isForm)));
    TakeLayoutSettings(m_frame.GetLayoutName());
}

void CDocFormWizardDlg::TakeLayoutSettings(const CString& layoutName)
{
    const CString* text = m_type.m_entryTexts.PLookup(layoutName);
    CDocForm layout;
    if (text && layout.FromText(*text)) m_settings = layout.m_settings;
}

void CDocFormWizardDlg::ReadChosenLayout(CDocForm& layout) const
{
    const CString* text = m_type.m_entryTexts.PLookup(m_frame.GetLayoutName());
    layout.Clear();
    if (text) layout.FromText(*text);
}

BOOL CDocFormWizardDlg::OnInitDialog()
{
    m_frame.Attach(this);
    const BOOL result = CFormWizardBase::OnInitDialog();
    m_frame.AfterInitDialog();
    // The chosen layout on the chosen paper, where the template keeps a place for its preview.
    CDocForm layout;
    ReadChosenLayout(layout);
    m_printerPaper.CreateSampleInPlaceOf(this, IDC_FORM_WIZARD_PREVIEW, IDC_FORM_WIZARD_SAMPLE, layout,
                                         IDC_FORM_WIZARD_PRINTER);
    return result;
}

void CDocFormWizardDlg::DoDataExchange(CDataExchange* pDX)
{
    CFormWizardBase::DoDataExchange(pDX);
    m_frame.DoDataExchange(pDX);
    if (!GetDlgItem(IDC_FORM_WIZARD_PRINTER_PAPER)) return;
    // A database without configurations leaves the layout's own.
    CString name = m_settings.m_printerPaperName;
    m_printerPaper.Exchange(pDX, IDC_FORM_WIZARD_PRINTER_PAPER, IDC_FORM_WIZARD_PRINTER_PAPER_EDIT, name);
    if (!name.IsEmpty()) m_settings.m_printerPaperName = name;
    if (CWnd* configure = GetDlgItem(IDC_FORM_WIZARD_PRINTER_PAPER_CONFIGS))
        configure->EnableWindow(m_printerPaper.m_chooser.m_combo.GetSafeHwnd() != nullptr);
}

void CDocFormWizardDlg::OnLayoutChanged()
{
    if (m_frame.m_bInitialising) return;
    TakeLayoutSettings(m_frame.GetLayoutName());
    m_printerPaper.Select(m_settings.m_printerPaperName);
    CDocForm layout;
    ReadChosenLayout(layout);
    m_printerPaper.ShowInSample(layout);
}

void CDocFormWizardDlg::OnLayoutTreeChanged(NMHDR*, LRESULT* result)
{
    OnLayoutChanged();
    *result = 0;
}

void CDocFormWizardDlg::OnPrinterPaperConfigurations()
{
    m_printerPaper.OnConfigurations();
}

void CDocFormWizardDlg::OnPrinterPaperChanged()
{
    m_printerPaper.UpdateSample();
}

void InstallDocFormWizard()
{
    SetDocFormWizardFactory([](CDocFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId,
                               CWnd* parent, BOOL isForm) -> CDocFormTypeWizard* {
        if (auto* generations = dynamic_cast<CGenerationsDocFormType*>(&type))
            return new CGenerationsWizardDlg(*generations, reg, layoutName, styleId, parent, isForm);
        return new CDocFormWizardDlg(type, reg, layoutName, styleId, parent, isForm);
    });
}
