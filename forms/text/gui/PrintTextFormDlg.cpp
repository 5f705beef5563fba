/*
 * Lets the user print a text form for the chosen records, and can do the same work without being
 * shown. The form is parsed from its stored text into m_form, the printer configuration is checked
 * against the database's list, and the run then produces each record's lines and sends them to the
 * print job. The options are read from the settings on construction and written back on OK. A
 * caller that never shows the dialog must call ValidateForm and ChoosePrinter itself before
 * RunPrint, because RunPrint checks neither.
 */
#include "forms/text/gui/PrintTextFormDlg.h"

#include "forms/text/TextFormOutput.h"
#include "store/document/RegisterDatabase.h"
#include "platform/gui/DC.h"
#include "platform/gui/WaitCursor.h"
#include "resources/text_forms.h"
#include "store/document/DocSettings.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "text/TermTable.h"
#include "store/document/RegistersDocument.h"
#include "ui/asks/PrintJobLink.h"
#include "ui/asks/PrintTextStyle.h"
#include "ui/dialogs/MessageHelpers.h"

BEGIN_MESSAGE_MAP(CPrintTextFormDlg, CFormOutputDlg)
ON_CBN_SELCHANGE(IDC_PRINT_FORM_CONFIG, &CPrintTextFormDlg::OnConfigurationChanged)
ON_MESSAGE(kNamedItemsChangedMessage, &CPrintTextFormDlg::OnConfigurationsChanged)
END_MESSAGE_MAP()

namespace {

// Records printed between releases of the register's loaded clusters.
constexpr int kClusterReleaseStep = 100;

constexpr LPCTSTR kTooLongQuestion = "%d line(s) are too long for the available page width. To correct this, "
                                     "you could\n- reduce the size of the "
                                     "Form font;\n- reduce the line length for this type of Form\n- possibly "
                                     "adjust the printer/paper settings\n\n"
                                     "Do you to continue printing the form anyway?";

} // namespace

CString InvalidPrinterMessage(LPCTSTR name)
{
    // Built by joining, so a percent sign in the name stays literal; a null name leaves the quotes
    // empty.
    CString message = "Invalid printer '";
    message += name ? name : "";
    message += "' ";
    return message;
}

CPrintTextFormDlg::CPrintTextFormDlg(CRegister* pRegister, CWnd* pParent, LPCTSTR formName, LPCTSTR formText,
                                     CRecordIndex* pIndex, int nRecord, int)
    : CFormOutputDlg(IDD_PRINT_TEXT_FORM, pRegister, pParent, formName, formText, pIndex, nRecord,
                     CRecordIterator::kAutomatic),
      m_printerPaper(pRegister)
{
    // A register without settings leaves the options at their defaults. The constructor's last
    // argument is not read.
    if (const CDocSettings* settings = GetSettings())
        m_options.ReadText(settings->GetTextFormPrint(m_pRegister->GetTypeIndex()));
}

CDocSettings* CPrintTextFormDlg::GetSettings() const
{
    return DatabaseSettingsOf(m_pRegister);
}

const CNamedStringMap* CPrintTextFormDlg::GetConfigurations() const
{
    return PrinterPaperConfigsOf(m_pRegister);
}

BOOL CPrintTextFormDlg::OnInitDialog()
{
    // While the flag is set, OnConfigurationChanged ignores selection changes, so filling the
    // combo cannot raise the invalid printer message before the dialog is ready.
    m_bInitialising = TRUE;
    const BOOL result = CFormOutputDlg::OnInitDialog();
    m_bInitialising = FALSE;
    // The form's text is checked once the window exists, since EndDialog needs one; a form that
    // does not read closes the dialog with result 3 instead of IDOK.
    if (!ValidateForm()) {
        EndDialog(3);
        return FALSE;
    }
    UpdatePrinterInfo(FALSE);
    return result;
}

void CPrintTextFormDlg::DoDataExchange(CDataExchange* pDX)
{
    CFormOutputDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_FORM_OUTPUT_PAGE_NUMBERS, m_options.m_nPageNumbers);
    DDX_Check(pDX, IDC_FORM_OUTPUT_DATE_TIME, m_options.m_nDateTime);
    m_printerPaper.Exchange(pDX, IDC_PRINT_FORM_CONFIG, IDC_PRINT_FORM_CONFIG_BUTTON,
                            m_options.m_strConfiguration);
}

BOOL CPrintTextFormDlg::ValidateForm()
{
    if (m_form.FromText(m_strFormText)) return TRUE;
    ShowWarningMsg(nullptr, 0, "Invalid form data for '%s'", LPCTSTR(m_strFormName));
    return FALSE;
}

BOOL CPrintTextFormDlg::ChoosePrinter(BOOL)
{
    // With no window, as in Print Recent, the configuration remembered in the options is used.
    // With a window the combo's selection replaces it, unless nothing is selected.
    if (m_hWnd) {
        const CString chosen = m_printerPaper.GetSelName();
        if (!chosen.IsEmpty()) m_options.m_strConfiguration = chosen;
    }
    const CNamedStringMap* configurations = GetConfigurations();
    // A remembered configuration may have been renamed or deleted since, so the name is looked up
    // each time.
    if (!configurations || !configurations->PLookup(m_options.m_strConfiguration)) {
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(InvalidPrinterMessage(m_options.m_strConfiguration)));
        return FALSE;
    }
    return TRUE;
}

void CPrintTextFormDlg::UpdatePrinterInfo(BOOL fromControl)
{
    // The state is reset and the statics blanked before the check, because ChoosePrinter may show
    // a message; the dialog then never displays the old printer as ready behind it.
    m_bPrinterReady = FALSE;
    for (const int id : {IDC_PRINT_FORM_PRINTER, IDC_PRINT_FORM_PAPER_BIN, IDC_PRINT_FORM_PAPER_SIZE,
                         IDC_PRINT_FORM_PAPER_TYPE})
        SetDlgItemText(id, "");
    m_bPrinterReady = ChoosePrinter(fromControl);
    if (m_bPrinterReady) SetDlgItemText(IDC_PRINT_FORM_PRINTER, m_options.m_strConfiguration);
    if (CWnd* print = GetDlgItem(IDOK)) print->EnableWindow(m_bPrinterReady);
}

void CPrintTextFormDlg::OnConfigurationChanged()
{
    if (!m_bInitialising) UpdatePrinterInfo(TRUE);
}

LRESULT CPrintTextFormDlg::OnConfigurationsChanged(WPARAM, LPARAM)
{
    UpdatePrinterInfo(TRUE);
    return 0;
}

void CPrintTextFormDlg::OnOK()
{
    // The exchange comes first, so that the options saved next hold what the controls show. They
    // are stored before the run and so are remembered even when printing is cancelled, whereas the
    // recent list is touched after a successful run. Any failure leaves the dialog open.
    if (!UpdateData(TRUE) || !ValidateForm()) return;
    if (CDocSettings* settings = GetSettings())
        settings->SetTextFormPrint(m_pRegister->GetTypeIndex(), m_options.WriteText());
    if (!RunPrint()) return;
    AddToRecentList();
    EndDialog(IDOK);
}

BOOL CPrintTextFormDlg::RunPrint()
{
    CPrintRequest request;
    request.m_pDocument = DatabaseOf(m_pRegister);
    request.m_strConfiguration = m_options.m_strConfiguration;
    request.m_strDocumentName = SubstitutedTerms("~AppName~") + " - " + m_strFormName;
    request.m_strHeaderLeft = m_form.m_options.m_strTitle;
    // The check values are compared with 1, so an option in any other state adds no flag.
    request.m_nFlags = kPrintLabelSheets | (m_options.m_nPageNumbers == 1 ? kPrintPageNumbers : 0) |
                       (m_options.m_nDateTime == 1 ? kPrintDateTime : 0);
    request.m_nCopies = m_nCopies;
    // This is the number of chosen records, which is known before any of their text is produced.
    request.m_nPagesPerCopy = m_scope.Count();
    return RunPrintJob(this, request, [this](CPrintBodyJob& job) { return PrintBody(job); });
}

void CPrintTextFormDlg::AddToRecentList()
{
    CDocSettings* settings = GetSettings();
    // A name that is not in the register's own list is not recorded, in line with
    // ListRecentTextForms, which would filter it out anyway.
    if (!settings ||
        !static_cast<CFormListType&>(m_pRegister->GetFormListType(kFormKindText)).HasItem(m_strFormName))
        return;
    const int type = m_pRegister->GetTypeIndex();
    // The list is the settings' own, which keep it from here on.
    if (CRecentList* recent = settings->GetTextFormPrintList(type)) recent->Add(m_strFormName);
}

BOOL CPrintTextFormDlg::PrintBody(CPrintBodyJob& job)
{
    CDC& dc = job.GetDC();
    const CPrintTextStyle style(dc, job.GetTextStyles(), "Text Form", nullptr);
    const int count = m_scope.Count();
    // Each call starts again at the first record with the counter at zero, so the file suffixes
    // and the release steps restart with it.
    int printed = 0;
    for (int r = m_scope.First(FALSE); r != CRecordIterator::kNoRecord; r = m_scope.Next()) {
        if (job.IsCancelled()) return FALSE;
        ++printed;
        // Several records get the suffixes "_1", "_2" and so on in printing order; a single record
        // keeps the plain file name.
        if (count > 1) {
            CString suffix;
            suffix.Format("_%d", printed);
            job.SetFileNameSuffix(suffix);
        }
        CString status = "Printing ";
        status += m_pRegister->GetRecordName(r);
        job.SetProgressText(status);
        CStringArray lines;
        {
            // The inner block ends the wait cursor before the question about long lines can
            // appear.
            const CWaitCursor wait;
            ProduceTextForm(*m_pRegister, r, m_form, FALSE, m_strRecordTitle, lines);
        }
        job.SetHeaderTitle(m_strRecordTitle);
        job.GetCurrentY();
        // Lines are measured with the device context of the job. With a width of 4800 a line of
        // 4800 units fits and one of 4801 is counted. The check covers all of the record's lines
        // before its first one is printed, so the user is asked once per record.
        const int width = job.GetPrintableRect().Width();
        int tooLong = 0;
        for (const CString& line : lines)
            if (dc.GetTextExtent(line.IsEmpty() ? CString(" ") : line).cx > width) ++tooLong;
        if (tooLong > 0 && !AskYesNoDefaultNo(nullptr, 0, kTooLongQuestion, tooLong)) return FALSE;
        PrintTextLines(job, lines);
        job.MoveToPageEnd();
        // Clusters are released after records 100, 200 and so on, so a long run does not keep
        // every record loaded. It comes after the record's lines are printed, when nothing more is
        // needed from it.
        if (printed % kClusterReleaseStep == 0) m_pRegister->ReleaseLoadedClusters(FALSE);
    }
    return TRUE;
}
