#include "forms/text/gui/SaveFormAsDlg.h"

#include "forms/designer/gui/DocFormPages.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/ReferencePrinter.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "platform/gui/WaitCursor.h"
#include "resources/text_forms.h"
#include "store/registers/Register.h"
#include "persist/PathParts.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/files/FileDialogEx.h"

BEGIN_MESSAGE_MAP(CSaveFormAsDlg, CPrintFormDlg)
ON_BN_CLICKED(IDC_SAVE_FORM_BROWSE, &CSaveFormAsDlg::OnBrowse)
END_MESSAGE_MAP()

namespace {

constexpr int kMaxImageMargin = 600;
constexpr LPCTSTR kSizeChoices = "Fit within 640x480,Fit within 800x600,Fit within 1024x768,Fit within "
                                 "1280x1024,Fit within 1600x1200,75 dpi,150 dpi,300 dpi,600 dpi,1200 dpi";

enum class EOutputKind
{
    Png,
    Pdf,
    Unsupported,
};

EOutputKind OutputKindOf(const CString& path)
{
    CString folder, name, base, ext;
    SplitPath(path, &folder, &name);
    if (!SplitExtension(name, &base, &ext)) return EOutputKind::Unsupported;
    if (ext.CompareNoCase("png") == 0) return EOutputKind::Png;
    if (ext.CompareNoCase("pdf") == 0) return EOutputKind::Pdf;
    return EOutputKind::Unsupported;
}

} // namespace

CSaveFormAsDlg::CSaveFormAsDlg(CRegister* pRegister, CWnd* pParent, LPCTSTR formName, LPCTSTR formText,
                               int nRecord)
    : CPrintFormDlg(IDD_SAVE_FORM_AS, pRegister, pParent, formName, formText, nRecord)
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
    if (!m_strConfiguration.IsEmpty()) {
        // The pages are written as the reference printer lays them out.
        SetDlgItemText(IDC_PRINT_FORM_DOC_SIZE, "A4");
    }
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
    DDX_Text(pDX, IDC_SAVE_FORM_FILE, m_strOutputFile);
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
    dialog.AddFilter(LoadedString(IDS_SAVE_FORM_PNG_FILTER));
    dialog.AddFilter(LoadedString(IDS_SAVE_FORM_PDF_FILTER));
    if (dialog.DoModal() == IDOK) SetDlgItemText(IDC_SAVE_FORM_FILE, dialog.GetPathName());
}

BOOL CSaveFormAsDlg::Print()
{
    const EOutputKind kind = OutputKindOf(m_strOutputFile);
    CPagePictureFrame frame;
    frame.margin = m_nImageMargin;
    frame.paperEdge = m_bPaperEdge;
    // The colour button's "not set" is white paper.
    frame.background = (m_background & 0xFF000000) ? 0xFFFFFF : m_background;
    const int dpi = PictureSizeChoiceDpi(m_nImageSize, frame);
    if (kind == EOutputKind::Unsupported || dpi < 1) {
        ShowWarningMsg(nullptr, 0, "Error - %s",
                       kind == EOutputKind::Unsupported ? "unsupported bitmap file extension"
                                                        : "margins too large");
        return FALSE;
    }
    if (!m_pRegister || m_strFormText.IsEmpty()) return FALSE;
    const int record = m_scope.First(FALSE);
    if (record == CRecordIterator::kNoRecord) return FALSE;
    BOOL written = FALSE;
    {
        const CWaitCursor wait;
        CReferencePrinterDC printer(EReferencePaper::A4);
        const auto form = LayOutDocForm(*m_pRegister, record, m_strFormText, printer);
        if (!form) return FALSE;
        written = kind == EOutputKind::Pdf ? SaveDocFormAsPdf(*form, m_strOutputFile, m_strFormName)
                                           : SaveDocFormAsPng(*form, m_strOutputFile, dpi, frame);
    }
    if (!written) ShowWarningMsg(nullptr, 0, "The file '%s' could not be written.", LPCTSTR(m_strOutputFile));
    return written;
}

void PromptSaveFormAs(CWnd* parent, CRegister& reg, CRecordIndex*, int record, const CString& name,
                      const CString& text)
{
    CSaveFormAsDlg dialog(&reg, parent, name, text.IsEmpty() ? nullptr : LPCTSTR(text), record);
    dialog.DoModal();
}
