/*
 * Lets the user choose a document form and prints it for the chosen records. A form name leads to
 * its text, the text to m_form, and the form's settings to a paper configuration and a cached
 * printer context; choosing another form repeats that chain. An empty m_strConfiguration is the
 * shared sign that nothing can be printed. After OK the dialog closes first, then Print hands a
 * request to the print job runner, which calls back into PrintPages. There each record gets a
 * freshly read form, its questions, a layout and its pages, in that order.
 */
#include "forms/text/gui/PrintFormDlg.h"

#include "forms/designer/gui/DocFormWnd.h"
#include "forms/designer/gui/PrintingWindow.h"
#include "forms/render/gui/BoxDrawing.h"
#include "forms/render/gui/DCLayoutDevice.h"
#include "forms/render/gui/FrameDrawing.h"
#include "forms/render/gui/FormBoxPainter.h"
#include "store/document/RegisterDatabase.h"
#include "persist/PrinterDefaults.h"
#include "persist/RecentList.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/WaitCursor.h"
#include "print/PrinterContext.h"
#include "print/PrinterContextCache.h"
#include "print/gui/DesktopPrinterDriver.h"
#include "forms/render/gui/FormWatermark.h"
#include "resources/text_forms.h"
#include "store/document/DocSettings.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "text/NamedStringMap.h"
#include "text/TermTable.h"
#include "ui/asks/PrintJobLink.h"
#include "ui/dialogs/MessageHelpers.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CPrintFormDlg, CFormOutputDlg)
ON_CBN_SELCHANGE(IDC_PRINT_FORM_CHOOSER, &CPrintFormDlg::OnFormChanged)
END_MESSAGE_MAP()

namespace {

// The unchecked cast relies on the register answering the document kind with a CFormListType.
CFormListType& DocumentForms(CRegister& reg)
{
    return static_cast<CFormListType&>(reg.GetFormListType(kFormKindDocument));
}

// Form page `page` of the laid-out form drawn in the page area: every box meeting the page's band of
// the form, moved onto the page and clipped to it and to where the printer can print (when known),
// then the page border.
void DrawFormPage(CDC& dc, const CDocForm& form, int page, const CRect& area, const CRect& printable)
{
    // Pages are equal bands of one tall layout. With a height of 1000, page 2 is the band from
    // 2000 to 3000. A box from 1900 to 2100 meets both pages 1 and 2; on page 2 it is placed 100
    // above the area's top and clipped to start at that top, so each page shows its own part.
    const int height = area.Height();
    const CRect band(0, page * height, area.Width(), page * height + height);
    CFormBoxPainter painter;
    for (int i = 0; i < form.GetBoxCount(); ++i) {
        const CFormBox& box = *form.GetBox(i);
        CRect common;
        if (!common.IntersectRect(box.m_layoutRect, band)) continue;
        CRect onPage = box.m_layoutRect;
        onPage.OffsetRect(area.left - band.left, area.top - band.top);
        common.OffsetRect(area.left - band.left, area.top - band.top);
        CRect clip;
        if (!clip.IntersectRect(common, area)) continue;
        // An empty rectangle means the printable region is unknown, and then the page area alone
        // does the clipping.
        if (!printable.IsRectEmpty() && !clip.IntersectRect(clip, printable)) continue;
        DrawFormBox(dc, box, CPoint(0, 0), onPage, clip, kBoxDrawPrinting, painter);
    }
    DrawPageBorder(dc, form, CPoint(0, 0), area);
}

} // namespace

CPrintFormDlg::CPrintFormDlg(UINT nIDTemplate, CRegister* pRegister, CWnd* pParent, LPCTSTR formName,
                             LPCTSTR formText, int nRecord, CRecordIndex* pIndex, int nScopeKind)
    : CFormOutputDlg(nIDTemplate, pRegister, pParent, formName, formText, pIndex, nRecord, nScopeKind)
{
    m_scope.m_pRegister = pRegister;
    // A text handed in by the caller wins over the stored one; the lookup by name runs just when
    // there is none.
    if (m_strFormText.IsEmpty()) LookUpFormText();
}

CPrintFormDlg::~CPrintFormDlg()
{
    ReleasePrinterContext();
}

void CPrintFormDlg::LookUpFormText()
{
    // Without a register the text becomes empty, which LoadForm treats as having no form.
    m_strFormText = m_pRegister ? FindDocFormText(*m_pRegister, m_strFormName) : CString();
}

BOOL CPrintFormDlg::LoadForm()
{
    // Clearing first means no failure leaves the previous form's boxes behind. An empty text fails
    // silently, while one that does not read is told to the user.
    m_form.Clear();
    if (m_strFormText.IsEmpty()) return FALSE;
    if (m_form.FromText(m_strFormText)) return TRUE;
    ShowWarningMsg(nullptr, 0, "Invalid form data for '%s'", LPCTSTR(m_strFormName));
    return FALSE;
}

BOOL CPrintFormDlg::LoadFormAndPrinter()
{
    // Emptied before anything can fail, so that the early TRUE for an unreadable form leaves no
    // configuration from the form chosen before and the print button stays disabled.
    m_strConfiguration.Empty();
    if (!LoadForm()) return TRUE;
    const CString& name = m_form.m_settings.m_printerPaperName;
    const CNamedStringMap* configurations = PrinterPaperConfigsOf(m_pRegister);
    // The name is checked here, before a context is asked for, so that a configuration the
    // database lacks gets a message naming the form.
    if (!configurations || !configurations->PLookup(name)) {
        ShowWarningMsg(nullptr, 0, "Form '%s' uses invalid printer '%s' ", LPCTSTR(m_strFormName),
                       LPCTSTR(name));
        return FALSE;
    }
    m_strConfiguration = name;
    return HoldPrinterContext();
}

BOOL CPrintFormDlg::HoldPrinterContext()
{
    // The held context is given back before m_pContext takes another, otherwise the old one would
    // never be released.
    ReleasePrinterContext();
    // The print system tells nobody when its queues change.
    FlushPrinterPaperDCsIfChanged(PrinterQueueList());
    CPrinterPaperConfig config;
    const CNamedStringMap* configurations = PrinterPaperConfigsOf(m_pRegister);
    // This wording stands when the configuration cannot be read; GetPrinterPaperDC gets the string
    // to put its own reason in.
    CString error = "invalid printer/paper configuration";
    if (configurations && config.Lookup(*configurations, m_strConfiguration))
        m_pContext = GetPrinterPaperDC(DatabaseOf(m_pRegister), config,
                                       int(m_form.m_settings.m_printerOptions), &error);
    if (m_pContext) return TRUE;
    ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(PrinterErrorMessage(m_strConfiguration, error)));
    // LoadFormAndPrinter set the name before calling here; with no context it must not go on
    // looking printable.
    m_strConfiguration.Empty();
    return FALSE;
}

void CPrintFormDlg::ReleasePrinterContext()
{
    // This also runs when no context is held and then passes null. Clearing the pointer keeps a
    // later call, such as the destructor's, from releasing the same context twice.
    ReleasePrinterPaperDC(m_pContext);
    m_pContext = nullptr;
}

void CPrintFormDlg::ShowPrinterInfo()
{
    // The fields are blanked first, so a form without a context does not keep showing the previous
    // form's printer.
    for (const int id : {IDC_PRINT_FORM_DOC_PRINTER, IDC_PRINT_FORM_DOC_BIN, IDC_PRINT_FORM_DOC_SIZE,
                         IDC_PRINT_FORM_DOC_TYPE})
        SetDlgItemText(id, "");
    if (m_pContext) {
        SetDlgItemText(IDC_PRINT_FORM_DOC_PRINTER,
                       GetPrinterDisplayName(m_pContext->m_strDevice, m_pContext->m_strPort));
        SetDlgItemText(IDC_PRINT_FORM_DOC_BIN, m_pContext->m_strTrayName);
        SetDlgItemText(IDC_PRINT_FORM_DOC_SIZE, m_pContext->m_strPaperName);
        SetDlgItemText(IDC_PRINT_FORM_DOC_TYPE, m_pContext->m_strPaperDescription);
    }
    // Nothing can print without a configuration: a form that did not read leaves the dialog open.
    if (CWnd* print = GetDlgItem(IDOK)) print->EnableWindow(!m_strConfiguration.IsEmpty());
}

void CPrintFormDlg::FillFormChooser()
{
    auto* chooser = static_cast<CComboBox*>(GetDlgItem(IDC_PRINT_FORM_CHOOSER));
    if (!chooser) return;
    chooser->ResetContent();
    if (m_pRegister) {
        const CNamedStringMap& forms = DocumentForms(*m_pRegister).m_items;
        for (POSITION pos = forms.GetStartPosition(); pos;) {
            CString name, text;
            forms.GetNextAssoc(pos, name, text);
            chooser->AddString(name);
        }
    }
    // A stock form the database does not list is still offered under its own name.
    if (!m_strFormName.IsEmpty() && chooser->FindStringExact(-1, m_strFormName) < 0)
        chooser->AddString(m_strFormName);
    // The name is searched for again because adding strings to a sorted list can shift positions.
    // When nothing matches, the index is -1 and the chooser shows no selection.
    chooser->SetCurSel(chooser->FindStringExact(-1, m_strFormName));
}

BOOL CPrintFormDlg::OnInitDialog()
{
    FillFormChooser();
    const BOOL result = CFormOutputDlg::OnInitDialog();
    // This fails for a bad configuration or printer, not for an unreadable form, which leaves the
    // dialog open so that another form can be chosen.
    if (!LoadFormAndPrinter()) {
        EndDialog(kSetupFailed);
        return FALSE;
    }
    ShowPrinterInfo();
    return result;
}

void CPrintFormDlg::DoDataExchange(CDataExchange* pDX)
{
    CFormOutputDlg::DoDataExchange(pDX);
    auto* chooser = static_cast<CComboBox*>(GetDlgItem(IDC_PRINT_FORM_CHOOSER));
    // The name changes just when data is read from the dialog and an entry is selected; otherwise
    // the form name given at construction stays.
    if (!chooser || !pDX->m_bSaveAndValidate || chooser->GetCurSel() < 0) return;
    chooser->GetLBText(chooser->GetCurSel(), m_strFormName);
}

void CPrintFormDlg::OnFormChanged()
{
    auto* chooser = static_cast<CComboBox*>(GetDlgItem(IDC_PRINT_FORM_CHOOSER));
    if (!chooser || chooser->GetCurSel() < 0) return;
    chooser->GetLBText(chooser->GetCurSel(), m_strFormName);
    // The text belongs to the form shown before, even when a caller supplied it, so it is fetched
    // anew for the new name.
    LookUpFormText();
    if (!LoadFormAndPrinter()) {
        EndDialog(kSetupFailed);
        return;
    }
    ShowPrinterInfo();
}

void CPrintFormDlg::OnOK()
{
    // The configuration is tested here as well as through the button's state. When the data
    // exchange fails, the dialog stays open.
    if (m_strConfiguration.IsEmpty() || !UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

INT_PTR CPrintFormDlg::DoModal()
{
    // Printing waits until the dialog has ended. Cancel and kSetupFailed go back to the caller
    // unchanged, with nothing printed.
    const INT_PTR result = CFormOutputDlg::DoModal();
    if (result != IDOK) return result;
    // The callers remember the form as printed on 1: a failed or cancelled run must not pass for one.
    if (!Print()) return IDCANCEL;
    if (!m_bSaveToFile) RememberPrintedForm();
    return IDOK;
}

CPrintRequest CPrintFormDlg::MakePrintRequest() const
{
    CPrintRequest request;
    request.m_pDocument = DatabaseOf(m_pRegister);
    request.m_strConfiguration = m_strConfiguration;
    request.m_strDocumentName = SubstitutedTerms("~AppName~") + " - " + m_strFormName;
    // One record's form is named after the record too, so that the print queue tells the jobs apart.
    CRecordIterator scope = m_scope;
    // First moves the iterator, so this const method works on a copy and leaves the position in
    // m_scope alone.
    const int first = scope.First(FALSE);
    if (scope.Count() == 1 && first != CRecordIterator::kNoRecord && m_pRegister)
        request.m_strDocumentName += " - " + m_pRegister->GetRecordName(first);
    request.m_nFlags = kPrintLabelSheets;
    request.m_nCopies = m_nCopies;
    request.m_nPagesPerCopy = m_scope.Count();
    // The context the dialog showed.
    request.m_nPrinterOptions = int(m_form.m_settings.m_printerOptions);
    return request;
}

BOOL CPrintFormDlg::Print()
{
    // The runner decides where the pages go; PrintPages draws just into the job it is given. The
    // lambda holds this dialog's address, so the dialog must outlive the run.
    return RunPrintJob(m_pParentWnd, MakePrintRequest(),
                       [this](CPrintBodyJob& job) { return PrintPages(job); });
}

void CPrintFormDlg::RememberPrintedForm()
{
    CDocSettings* settings = DatabaseSettingsOf(m_pRegister);
    // The HasItem test keeps forms that are not stored in the database, such as stock forms, off
    // the recent list.
    if (!settings || !DocumentForms(*m_pRegister).HasItem(m_strFormName)) return;
    if (CRecentList* recent = settings->GetDocFormPrintList(m_pRegister->GetTypeIndex()))
        recent->Add(m_strFormName);
}

BOOL CPrintFormDlg::PrintPages(CPrintBodyJob& job)
{
    const int count = m_scope.Count();
    int printed = 0;
    // First starts the scope again, so each call of the body covers all the chosen records from
    // the beginning.
    for (int r = m_scope.First(FALSE); r != CRecordIterator::kNoRecord; r = m_scope.Next()) {
        // A cancelled run abandons the document: it is neither finished as printed nor remembered.
        if (job.IsCancelled()) return FALSE;
        // With three records the suffixes are _1, _2 and _3, since the counter goes up after a
        // record's pages are done. A single record keeps the plain file name.
        if (count > 1) {
            CString suffix;
            suffix.Format("_%d", printed + 1);
            job.SetFileNameSuffix(suffix);
        }
        job.SetProgressText("Printing " + m_pRegister->GetRecordName(r));
        // A fresh copy for every record: the layout changes the boxes.
        if (!LoadForm()) return FALSE;
        // The boxes ask their questions for the record (merge fields, say); a refusal ends the run.
        CPrintingContext printing;
        printing.values[0] = LPARAM(m_pRegister);
        printing.values[1] = r;
        if (!RunPrintingWindow(printing)) return FALSE;
        // The returned value is not used. Keep the call ahead of GetDC and GetPrintableRect, as in
        // the page loop below.
        job.GetCurrentY();
        if (!LayOutForRecord(r, job.GetDC(), job.GetPrintableRect())) return FALSE;
        // A layout that reports no pages still prints one, with its watermark and border.
        const int pages = std::max(1, m_form.m_layout.pageCount);
        for (int page = 0; page < pages; ++page) {
            // Each form page on an area of its own: the next page, or the next label of a sheet.
            job.GetCurrentY();
            // The area is read again for each page because the next label can lie elsewhere on the
            // sheet. The layout was made for the size read before this loop, while DrawFormPage
            // cuts its bands by this area's height, so the two agree as long as the areas are
            // equally large.
            const CRect area = job.GetPrintableRect();
            DrawFormWatermark(job.GetDC(), m_form, page, area, job.GetAreaOutline());
            DrawFormPage(job.GetDC(), m_form, page, area, job.GetPrintableRegion());
            job.MoveToPageEnd();
        }
        // Loaded clusters are released after records 100, 200 and so on, which bounds what a long
        // run keeps loaded; a run of 250 records releases twice.
        if (++printed % kRecordsBetweenReleases == 0) m_pRegister->ReleaseLoadedClusters(FALSE);
    }
    return TRUE;
}

BOOL CPrintFormDlg::LayOutForRecord(int record, CDC& dc, const CRect& body)
{
    const CWaitCursor wait;
    // The record's values go in before the layout, which has to measure the boxes with their final
    // content.
    m_form.PrepareForRecord(m_pRegister, record);
    CDCLayoutDevice device(dc);
    return m_form.Layout(LPARAM(m_pRegister), device, body.Width(), body.Height(), 0);
}

BOOL CPrintFormDlg::RunPrintingWindow(const CPrintingContext& printing)
{
    CPrintingWindow window;
    return window.Run(m_form, printing, m_pParentWnd, m_strFormName, FALSE);
}

void PromptPrintShownForm(CWnd* parent, CRegister& reg, CRecordIndex* list, int record, const CString& name,
                          const CString& text)
{
    // An empty text is passed as null, which makes the constructor look the form up by its name.
    CPrintFormDlg dialog(IDD_PRINT_SHOWN_FORM, &reg, parent, name, text.IsEmpty() ? nullptr : LPCTSTR(text),
                         record, list);
    // The result is not needed: DoModal itself prints and remembers the form.
    dialog.DoModal();
}

void PrintShownFormNow(CWnd* parent, CRegister& reg, CRecordIndex* list, int record, const CString& name,
                       const CString& text)
{
    // The dialog object is never shown; it serves as the holder of the form, the scope and the
    // printer context, and its destructor releases the context.
    CPrintFormDlg dialog(IDD_PRINT_SHOWN_FORM, &reg, parent, name, text.IsEmpty() ? nullptr : LPCTSTR(text),
                         record, list);
    // LoadFormAndPrinter lets a form that does not read pass (the dialog then shows it cannot print):
    // here nothing prints without a form and its configuration.
    if (dialog.LoadForm() && dialog.LoadFormAndPrinter() && !dialog.m_strConfiguration.IsEmpty() &&
        dialog.Print())
        dialog.RememberPrintedForm();
}

BOOL PromptPrintForm(CWnd* parent, CRegister& reg, int record, const CString& preselected, CString& chosen)
{
    // No list is passed, so the dialog works on the given record, and the null text has the
    // preselected form looked up by name.
    CPrintFormDlg dialog(IDD_PRINT_FORM, &reg, parent, preselected, nullptr, record);
    if (dialog.DoModal() != IDOK) return FALSE;
    // The caller's string is touched just after a completed run; on any other result it keeps its
    // value.
    chosen = dialog.m_strFormName;
    return TRUE;
}
