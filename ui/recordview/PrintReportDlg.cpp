#include "ui/recordview/PrintReportDlg.h"

#include "ui/exchange/TextExchange.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "resources/report_print.h"
#include "resources/text_forms.h"
#include "store/document/DocSettings.h"
#include "store/document/DocumentCollection.h"
#include "store/document/RegisterDatabase.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/registers/ConfigListType.h"
#include "store/registers/Register.h"
#include "ui/registers/gui/RegisterListConfigure.h"
#include "text/NamedStringMap.h"
#include "text/TermTable.h"
#include "ui/asks/PrintJobLink.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/recordview/ReportPrinting.h"

namespace {

CString ChosenLayout(const CComboBox* chooser)
{
    CString name;
    if (chooser && chooser->GetCurSel() >= 0) chooser->GetLBText(chooser->GetCurSel(), name);
    return name;
}

} // namespace

BEGIN_MESSAGE_MAP(CPrintReportDlg, CDatabaseDialog)
ON_BN_CLICKED(IDC_REPORT_LAYOUTS, &CPrintReportDlg::OnReportLayouts)
ON_BN_CLICKED(IDC_REPORT_LAYOUT_LIST, &CPrintReportDlg::OnReportLayouts)
END_MESSAGE_MAP()

CPrintReportDlg::CPrintReportDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind)
    : CDatabaseDialog(IDD_PRINT_REPORT, pParent, pIndex, nRecord, nScopeKind)
{
    const CDocSettings* settings = DatabaseSettingsOf(m_pRegister);
    if (settings) m_settings.FromText(settings->GetReportLayout(m_pRegister->GetTypeIndex()));
}

void CPrintReportDlg::FillLayoutChooser()
{
    auto* chooser = static_cast<CComboBox*>(GetDlgItem(IDC_REPORT_LAYOUT));
    if (!chooser || !m_pRegister) return;
    chooser->ResetContent();
    const CNamedStringMap& layouts = m_pRegister->GetConfigList(CRegister::kReportLayouts).m_items;
    POSITION pos = layouts.GetStartPosition();
    while (pos) {
        CString name, text;
        layouts.GetNextAssoc(pos, name, text);
        chooser->AddString(name);
    }
    // The layout last used, else the first: a report is never offered without one while there is one.
    const int remembered = chooser->FindStringExact(-1, m_settings.m_strLayout);
    chooser->SetCurSel(remembered >= 0 ? remembered : chooser->GetCount() > 0 ? 0 : -1);
}

BOOL CPrintReportDlg::OnInitDialog()
{
    FillLayoutChooser();
    return CDatabaseDialog::OnInitDialog();
}

void CPrintReportDlg::DoDataExchange(CDataExchange* pDX)
{
    CDatabaseDialog::DoDataExchange(pDX);
    auto* chooser = static_cast<CComboBox*>(GetDlgItem(IDC_REPORT_LAYOUT));
    if (pDX->m_bSaveAndValidate && chooser) m_settings.m_strLayout = ChosenLayout(chooser);
    DdxText(pDX, IDC_REPORT_TITLE, m_settings.m_strTitle, 0, kMaxTitle);
    DDX_Text(pDX, IDC_FORM_OUTPUT_COPIES, m_nCopies);
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_FORM_OUTPUT_COPIES)->GetNextWindow()))
        spin->SetRange32(1, kMaxCopies);
    DDV_MinMaxInt(pDX, m_nCopies, 1, kMaxCopies);
    int pageNumbers = m_settings.m_bPageNumbers, dateTime = m_settings.m_bDateTime;
    DDX_Check(pDX, IDC_FORM_OUTPUT_PAGE_NUMBERS, pageNumbers);
    DDX_Check(pDX, IDC_FORM_OUTPUT_DATE_TIME, dateTime);
    m_settings.m_bPageNumbers = pageNumbers != 0;
    m_settings.m_bDateTime = dateTime != 0;
}

void CPrintReportDlg::OnReportLayouts()
{
    auto* chooser = static_cast<CComboBox*>(GetDlgItem(IDC_REPORT_LAYOUT));
    CString selected = ChosenLayout(chooser);
    if (!ConfigureRegisterList(m_pRegister->GetConfigList(CRegister::kReportLayouts),
                               reinterpret_cast<LPARAM>(m_pRegister), this, selected))
        return;
    m_settings.m_strLayout = selected;
    FillLayoutChooser();
}

BOOL CPrintReportDlg::CheckPrinter()
{
    const CRegistersDocument* database = DatabaseOf(m_pRegister);
    CDocumentCollection* configs =
        database ? database->GetOwnItemType(CDocumentCollection::kPrinterPaperConfigs) : nullptr;
    const CNamedStringMap* texts = configs ? configs->GetItemTexts() : nullptr;
    CPrinterPaperConfig config;
    if (texts && config.Lookup(*texts, m_layout.m_strPrinterPaper)) return TRUE;
    ShowWarningMsg(nullptr, 0, "Invalid printer '%s'", LPCTSTR(m_layout.m_strPrinterPaper));
    return FALSE;
}

BOOL CPrintReportDlg::Print()
{
    CPrintRequest request;
    request.m_pDocument = DatabaseOf(m_pRegister);
    request.m_strConfiguration = m_layout.m_strPrinterPaper;
    request.m_strDocumentName = SubstitutedTerms("~AppName~") + " - " +
                                (m_settings.m_strTitle.IsEmpty() ? CString("Report") : m_settings.m_strTitle);
    request.m_strHeaderLeft = m_settings.m_strTitle;
    request.m_nFlags =
        (m_settings.m_bPageNumbers ? kPrintPageNumbers : 0) | (m_settings.m_bDateTime ? kPrintDateTime : 0);
    request.m_nCopies = m_nCopies;
    request.m_nPagesPerCopy = m_scope.Count();
    CReportPrinter printer(*m_pRegister, m_layout, m_scope, m_settings.m_strTitle);
    return RunPrintJob(this, request, [&printer](CPrintBodyJob& job) { return printer.PrintPages(job); });
}

void CPrintReportDlg::OnOK()
{
    if (!m_pRegister || !UpdateData(TRUE)) return;
    // The choices are remembered whether or not the report prints.
    if (CDocSettings* settings = DatabaseSettingsOf(m_pRegister))
        settings->SetReportLayout(m_pRegister->GetTypeIndex(), m_settings.ToText());
    if (!m_layout.LoadNamed(m_pRegister->GetConfigList(CRegister::kReportLayouts).m_items,
                            m_settings.m_strLayout)) {
        // A stored layout that no longer reads would otherwise make Print do nothing at all.
        ShowWarningMsg(nullptr, 0, "The report layout '%s' cannot be read. Please edit or replace it.",
                       LPCTSTR(m_settings.m_strLayout));
        return;
    }
    if (!CheckPrinter()) return;
    if (Print()) EndDialog(IDOK);
}

void PromptPrintReport(CWnd* parent, CRecordIndex& index, int record, int scopeKind)
{
    CPrintReportDlg dialog(parent, &index, record, scopeKind);
    dialog.DoModal();
}
