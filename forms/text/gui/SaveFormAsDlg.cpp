/*
 * Writes the pages of a form to a PDF file or to numbered pictures, reusing the print run of the
 * base dialog with a different output device. Pressing Save exchanges the controls, works out
 * which files the run would write by laying out the records in advance, and asks about those that
 * exist. The files agreed to are kept in m_agreedOverwrites, which the image device consults
 * through a callback while Print runs. The advance layout and the real run both set up their
 * printer through SetUpImagePrinter, so that their page counts agree.
 */
#include "forms/text/gui/SaveFormAsDlg.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "resources/text_forms.h"
#include "store/registers/Register.h"
#include "persist/FileStatus.h"
#include "persist/FileTypes.h"
#include "persist/PathParts.h"
#include "print/PrinterContext.h"
#include "print/gui/EnginePrinting.h"
#include "print/gui/ImagePrinter.h"
#include "print/gui/ImagePrinterDevice.h"
#include "print/ImagePrinterGeometry.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/exchange/PathExchange.h"
#include "ui/files/FileDialogEx.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CSaveFormAsDlg, CPrintFormDlg)
ON_BN_CLICKED(IDC_SAVE_FORM_BROWSE, &CSaveFormAsDlg::OnBrowse)
END_MESSAGE_MAP()

namespace {

// Shared by the spin button and the validation, so both accept 0 to 600.
constexpr int kMaxImageMargin = 600;
// The position in this list is the value of m_nImageSize: its default of 1 selects "Fit within
// 800x600". The entries must keep the order of the image printer's size options, and none may
// contain a comma, because the list is split at commas.
constexpr LPCTSTR kSizeChoices = "Fit within 640x480,Fit within 800x600,Fit within 1024x768,Fit within "
                                 "1280x1024,Fit within 1600x1200,75 dpi,150 dpi,300 dpi,600 dpi,1200 dpi";

// Files named in the question about several before the rest are only counted.
constexpr size_t kMaxFilesNamed = 10;

BOOL IsPdfFile(const CString& path)
{
    // The extension is compared without its dot and without regard to case, so "Form.PDF" counts
    // as PDF.
    CString base, ext;
    return SplitExtension(GetFileNamePart(path), &base, &ext) && ext.CompareNoCase("pdf") == 0;
}

BOOL AnythingAt(const CString& path)
{
    DWORD attributes = 0;
    return GetFileStatusBits(path, attributes);
}

// The question before existing files of one output (all in its folder) are written over, No its
// default: one file as the exports ask about theirs, several in one question that names them.
BOOL AskToOverwriteFiles(const std::vector<CString>& existing)
{
    // The list must not be empty, since its first entry supplies the folder shown below;
    // ConfirmOverwrite returns early when nothing exists.
    if (existing.size() == 1) return AskToOverwritePath(existing[0]);
    CString names;
    for (size_t i = 0; i < existing.size() && i < kMaxFilesNamed; ++i)
        names += (i > 0 ? "\n" : "") + GetFileNamePart(existing[i]);
    // With 13 existing files the first ten are named and the closing line counts the other 3.
    if (existing.size() > kMaxFilesNamed) {
        CString more;
        more.Format(LoadedString(IDS_SAVE_FORM_OVERWRITE_MORE), int(existing.size() - kMaxFilesNamed));
        names += "\n" + more;
    }
    CString text;
    text.Format(LoadedString(IDS_SAVE_FORM_OVERWRITE_FILES), int(existing.size()),
                LPCTSTR(GetFolderPart(existing[0])), LPCTSTR(names));
    return AskYesNoDefaultNoCaption(nullptr, nullptr, "%s", LPCTSTR(text));
}

} // namespace

CSaveFormAsDlg::CSaveFormAsDlg(CRegister* pRegister, CWnd* pParent, LPCTSTR formName, LPCTSTR formText,
                               int nRecord, CRecordIndex* pIndex)
    : CPrintFormDlg(IDD_SAVE_FORM_AS, pRegister, pParent, formName, formText, nRecord, pIndex,
                    CRecordIterator::kTaggedListed)
{
    m_bSaveToFile = TRUE;
    m_hints.m_pParent = this;
}

BOOL CSaveFormAsDlg::PreTranslateMessage(MSG* pMsg)
{
    // The hint control sees each message before the dialog handles it, which it needs to follow
    // the mouse over the controls.
    m_hints.RelayEvent(pMsg);
    return CPrintFormDlg::PreTranslateMessage(pMsg);
}

BOOL CSaveFormAsDlg::OnInitDialog()
{
    // The choices are added before the base class initialises, because its first exchange selects
    // one by index and an empty combo has nothing to select.
    if (auto* sizes = static_cast<CComboBox*>(GetDlgItem(IDC_SAVE_FORM_SIZE))) {
        CString rest = kSizeChoices, choice;
        while (!rest.IsEmpty()) {
            const int comma = rest.Find(',');
            choice = comma < 0 ? rest : rest.Left(comma);
            rest = comma < 0 ? CString() : rest.Mid(comma + 1);
            sizes->AddString(choice);
        }
    }
    const BOOL result = CPrintFormDlg::OnInitDialog();
    m_hints.Create(this);
    m_hints.AddHintForItem(this, IDC_SAVE_FORM_FILE, LoadedString(IDS_SAVE_FORM_FILE_HINT));
    m_hints.AddHintForItem(this, IDC_SAVE_FORM_BROWSE, LoadedString(IDS_SAVE_FORM_FILE_HINT));
    return result;
}

void CSaveFormAsDlg::DoDataExchange(CDataExchange* pDX)
{
    CPrintFormDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SAVE_FORM_MARGIN, m_nImageMargin);
    // The spin button is found as the window right after the margin edit, so the two must stay
    // neighbours in the dialog's tab order.
    if (!pDX->m_bSaveAndValidate)
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SAVE_FORM_MARGIN)->GetNextWindow()))
            spin->SetRange32(0, kMaxImageMargin);
    DDV_MinMaxInt(pDX, m_nImageMargin, 0, kMaxImageMargin);
    DDX_Check(pDX, IDC_SAVE_FORM_PAPER_EDGE, m_bPaperEdge);
    DdxPath(pDX, IDC_SAVE_FORM_FILE, m_strOutputFile, 0, nullptr, 0, nullptr);
    DDX_CBIndex(pDX, IDC_SAVE_FORM_SIZE, m_nImageSize);
    DDX_ColourButton(pDX, IDC_SAVE_FORM_BACKGROUND, m_backgroundButton,
                     SubstitutedTerms(LoadedString(IDS_SAVE_FORM_BACKGROUND_HINT)));
    DDX_Colour(pDX, IDC_SAVE_FORM_BACKGROUND, m_background);
    // This stays last because the list of output files depends on the name, size, margin and the
    // other values exchanged above. PrepareEditCtrl makes the file name the control that gets the
    // focus, and Fail throws, which ends the exchange and keeps the dialog open.
    if (pDX->m_bSaveAndValidate && !ConfirmOverwrite()) {
        pDX->PrepareEditCtrl(IDC_SAVE_FORM_FILE);
        pDX->Fail();
    }
}

CString CSaveFormAsDlg::SetUpImagePrinter(CPrinterContext& image) const
{
    CString error;
    RenderImagePrinter(image, error, *m_pContext, m_strOutputFile, FindFileTypeByExtension(m_strOutputFile),
                       m_nImageSize, m_nImageMargin, m_bPaperEdge, m_background);
    return error;
}

std::vector<CString> CSaveFormAsDlg::GetOutputFiles()
{
    if (IsPdfFile(m_strOutputFile)) return {m_strOutputFile};
    CPrinterContext image;
    // Without an image printer the list is empty and nothing is asked; Print meets the same error
    // later and reports it.
    if (!m_pContext || !SetUpImagePrinter(image).IsEmpty()) return {};
    // Each record's pages as the run will lay them out: on the image printer's page, measured on it.
    CDC* dc = image.m_pDevice->GetDC();
    const CRect body = image.m_printingAreas.empty() ? CRect() : image.m_printingAreas.front();
    std::vector<int> pageCounts;
    // A copy is iterated, so the position of m_scope is left alone for the real run.
    CRecordIterator scope = m_scope;
    for (int r = scope.First(FALSE); r != CRecordIterator::kNoRecord; r = scope.Next()) {
        const BOOL laidOut = dc && LoadForm() && LayOutForRecord(r, *dc, body);
        // A record that cannot be laid out ends the run there: one name stands for it.
        pageCounts.push_back(laidOut ? std::max(1, m_form.m_layout.pageCount) : 1);
        if (pageCounts.size() % kRecordsBetweenReleases == 0) m_pRegister->ReleaseLoadedClusters(FALSE);
    }
    // Three records of 2, 1 and 3 pages pass the counts 2, 1, 3, in the order in which the run
    // prints them.
    return ImageOutputFiles(m_strOutputFile, pageCounts);
}

BOOL CSaveFormAsDlg::ConfirmOverwrite()
{
    // Consent is dropped at each exchange, so agreeing for one file name does not carry over to
    // another one typed later.
    m_agreedOverwrites.clear();
    std::vector<CString> existing;
    for (const CString& file : GetOutputFiles())
        if (AnythingAt(file)) existing.push_back(file);
    if (existing.empty()) return TRUE;
    if (!AskToOverwriteFiles(existing)) return FALSE;
    m_agreedOverwrites.insert(existing.begin(), existing.end());
    return TRUE;
}

void CSaveFormAsDlg::OnBrowse()
{
    CString current;
    // The name is read from the control, as m_strOutputFile holds just what the last exchange left
    // there.
    GetDlgItemText(IDC_SAVE_FORM_FILE, current);
    // Save asks about every file the output writes, so the chooser asks about none.
    CFileDialogEx dialog(FALSE, nullptr, current.IsEmpty() ? nullptr : LPCTSTR(current),
                         OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, nullptr, this);
    // Every kind the pages can be written as: the three picture kinds, then PDF.
    for (const UINT filter : {IDS_SAVE_FORM_PNG_FILTER, IDS_SAVE_FORM_JPEG_FILTER, IDS_SAVE_FORM_BMP_FILTER,
                              IDS_SAVE_FORM_PDF_FILTER})
        dialog.AddFilter(LoadedString(filter));
    if (dialog.DoModal() == IDOK) SetDlgItemText(IDC_SAVE_FORM_FILE, dialog.GetPathName());
}

BOOL CSaveFormAsDlg::Print()
{
    if (!m_pContext) return FALSE;
    // The request and the page function are shared by both outputs; only the target differs. The
    // name's extension alone decides between them.
    CPrintRequest request = MakePrintRequest();
    const PrintBodyFunction body = [this](CPrintBodyJob& job) { return PrintPages(job); };
    if (IsPdfFile(m_strOutputFile)) return PrintToPdfFile(m_strOutputFile, request, body);

    CPrinterContext image;
    const CString error = SetUpImagePrinter(image);
    if (!error.IsEmpty()) {
        ShowWarningMsg(nullptr, 0, "Error - %s", LPCTSTR(error));
        return FALSE;
    }
    // The cast relies on SetUpImagePrinter having given the context an image printer device, so it
    // must stay after the error check.
    auto& device = static_cast<CImagePrinterDevice&>(*image.m_pDevice);
    // Files agreed to at Save pass silently. Any other is asked about once and then remembered, so
    // a later write to the same path in this run does not ask again.
    device.SetOverwriteCheck([this](const CString& path) {
        if (m_agreedOverwrites.count(path)) return TRUE;
        if (!AskToOverwritePath(path)) return FALSE;
        m_agreedOverwrites.insert(path);
        return TRUE;
    });
    // Page pictures are written for one copy, whatever number the request was made with.
    request.m_nCopies = 1;
    if (PrintOnContext(m_pParentWnd, request, body, image)) return TRUE;
    // A file the user kept has been told about already.
    if (device.WasOverwriteRefused()) return FALSE;
    if (!device.GetFailedPageFile().IsEmpty())
        ShowWarningMsg(nullptr, 0, "The file '%s' could not be written.",
                       LPCTSTR(device.GetFailedPageFile()));
    return FALSE;
}

void PromptSaveFormAs(CWnd* parent, CRegister& reg, CRecordIndex* list, int record, const CString& name,
                      const CString& text)
{
    CSaveFormAsDlg dialog(&reg, parent, name, text.IsEmpty() ? nullptr : LPCTSTR(text), record, list);
    dialog.DoModal();
}
