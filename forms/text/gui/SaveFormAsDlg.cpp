#include "forms/text/gui/SaveFormAsDlg.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "resources/text_forms.h"
#include "store/registers/Register.h"
#include "persist/FileTypes.h"
#include "persist/PathParts.h"
#include "print/PrinterContext.h"
#include "print/gui/EnginePrinting.h"
#include "print/gui/ImagePrinter.h"
#include "print/gui/ImagePrinterDevice.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/exchange/PathExchange.h"
#include "ui/files/FileDialogEx.h"

BEGIN_MESSAGE_MAP(CSaveFormAsDlg, CPrintFormDlg)
ON_BN_CLICKED(IDC_SAVE_FORM_BROWSE, &CSaveFormAsDlg::OnBrowse)
END_MESSAGE_MAP()

namespace {

constexpr int kMaxImageMargin = 600;
constexpr LPCTSTR kSizeChoices = "Fit within 640x480,Fit within 800x600,Fit within 1024x768,Fit within "
                                 "1280x1024,Fit within 1600x1200,75 dpi,150 dpi,300 dpi,600 dpi,1200 dpi";

BOOL IsPdfFile(const CString& path)
{
    CString base, ext;
    return SplitExtension(GetFileNamePart(path), &base, &ext) && ext.CompareNoCase("pdf") == 0;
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
    m_hints.RelayEvent(pMsg);
    return CPrintFormDlg::PreTranslateMessage(pMsg);
}

BOOL CSaveFormAsDlg::OnInitDialog()
{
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
    if (!pDX->m_bSaveAndValidate)
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SAVE_FORM_MARGIN)->GetNextWindow()))
            spin->SetRange32(0, kMaxImageMargin);
    DDV_MinMaxInt(pDX, m_nImageMargin, 0, kMaxImageMargin);
    DDX_Check(pDX, IDC_SAVE_FORM_PAPER_EDGE, m_bPaperEdge);
    DdxPathText(pDX, IDC_SAVE_FORM_FILE, m_strOutputFile);
    DDX_CBIndex(pDX, IDC_SAVE_FORM_SIZE, m_nImageSize);
    DDX_ColourButton(pDX, IDC_SAVE_FORM_BACKGROUND, m_backgroundButton,
                     SubstitutedTerms(LoadedString(IDS_SAVE_FORM_BACKGROUND_HINT)));
    DDX_Colour(pDX, IDC_SAVE_FORM_BACKGROUND, m_background);
}

void CSaveFormAsDlg::OnBrowse()
{
    CString current;
    GetDlgItemText(IDC_SAVE_FORM_FILE, current);
    CFileDialogEx dialog(FALSE, nullptr, current.IsEmpty() ? nullptr : LPCTSTR(current),
                         OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, this);
    // Every kind the pages can be written as: the three picture kinds, then PDF.
    for (const UINT filter : {IDS_SAVE_FORM_PNG_FILTER, IDS_SAVE_FORM_JPEG_FILTER, IDS_SAVE_FORM_BMP_FILTER,
                              IDS_SAVE_FORM_PDF_FILTER})
        dialog.AddFilter(LoadedString(filter));
    if (dialog.DoModal() == IDOK) SetDlgItemText(IDC_SAVE_FORM_FILE, dialog.GetPathName());
}

BOOL CSaveFormAsDlg::Print()
{
    if (!m_pContext) return FALSE;
    CPrintRequest request = MakePrintRequest();
    const PrintBodyFunction body = [this](CPrintBodyJob& job) { return PrintPages(job); };
    if (IsPdfFile(m_strOutputFile)) return PrintToPdfFile(m_strOutputFile, request, body);

    CPrinterContext image;
    CString error;
    if (!RenderImagePrinter(image, error, *m_pContext, m_strOutputFile,
                            FindFileTypeByExtension(m_strOutputFile), m_nImageSize, m_nImageMargin,
                            m_bPaperEdge, m_background)) {
        ShowWarningMsg(nullptr, 0, "Error - %s", LPCTSTR(error));
        return FALSE;
    }
    request.m_nCopies = 1;
    if (PrintOnContext(m_pParentWnd, request, body, image)) return TRUE;
    const auto& device = static_cast<const CImagePrinterDevice&>(*image.m_pDevice);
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
