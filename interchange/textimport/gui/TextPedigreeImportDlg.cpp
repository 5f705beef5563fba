#include "interchange/textimport/gui/TextPedigreeImportDlg.h"

#include "persist/ClipboardText.h"
#include "persist/FileTypes.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "resources/asks.h"
#include "resources/database_import.h"
#include "resources/text_pedigree_import.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseSettings.h"
#include "store/document/DatabaseTransfers.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/DocumentItemTypes.h"
#include "ui/config/gui/DataFormatDialogs.h"
#include "ui/config/gui/ListChooserExchange.h"
#include "ui/controls/gui/EditTextDlg.h"
#include "ui/dialogs/Command.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/values/gui/DateExchange.h"
#include "values/DateFormatLists.h"

namespace {

// Text Pedigree Import Formats....: open only while a specific format is chosen.
class CEditPedigreeFormatsCommand : public CCommand
{
public:
    explicit CEditPedigreeFormatsCommand(CTextPedigreeImportDlg* pDialog)
        : CCommand(pDialog, IDC_PEDIGREE_IMPORT_EDIT_FORMATS)
    {
    }
    BOOL IsEnabled() override
    {
        const auto& dialog = *static_cast<CTextPedigreeImportDlg*>(m_pOwner);
        return dialog.IsDlgButtonChecked(IDC_PEDIGREE_IMPORT_SPECIFIC) && dialog.Formats() &&
               CCommand::IsEnabled();
    }
    void Execute() override
    {
        auto& dialog = *static_cast<CTextPedigreeImportDlg*>(m_pOwner);
        CDataFormatKind* formats = dialog.Formats();
        CString selected;
        if (formats && ConfigureDataFormats(*formats, DocumentContext(&dialog.GetDocument()), &dialog,
                                            dialog.m_formatChooser.GetSelName(), selected))
            dialog.m_formatChooser.Fill(selected);
    }
};

// The ignore words one a line in their box.
CString JoinIgnoreWords(const CStringArray& words)
{
    CString text;
    for (INT_PTR i = 0; i < words.GetSize(); ++i)
        text += (i ? "\r\n" : "") + words[i];
    return text;
}

void SplitIgnoreWords(const CString& text, CStringArray& words)
{
    words.RemoveAll();
    for (int start = 0;;) {
        const int end = text.Find("\r\n", start);
        words.Add(text.Mid(start, (end < 0 ? text.GetLength() : end) - start));
        if (end < 0) break;
        start = end + 2;
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CTextPedigreeImportDlg, CImportDlg)
ON_BN_CLICKED(IDC_PEDIGREE_IMPORT_AUTOMATIC, &CTextPedigreeImportDlg::OnDecodeModeChanged)
ON_BN_CLICKED(IDC_PEDIGREE_IMPORT_SPECIFIC, &CTextPedigreeImportDlg::OnDecodeModeChanged)
ON_BN_CLICKED(IDC_PEDIGREE_IMPORT_EDIT_FORMATS, &CTextPedigreeImportDlg::OnEditFormats)
ON_UPDATE_COMMAND_UI(IDC_PEDIGREE_IMPORT_EDIT_FORMATS, &CTextPedigreeImportDlg::OnUpdateEditFormats)
END_MESSAGE_MAP()

CTextPedigreeImportDlg::CTextPedigreeImportDlg(CRegistersDocument& document, CWnd* pParent)
    : CImportDlg(document, m_options, CDatabaseDocument::kAnimalRegister, IDD_IMPORT_TEXT_PEDIGREE, pParent),
      m_source(*document.GetRegister(CDatabaseDocument::kAnimalRegister))
{
    m_fileKinds.Add(kFileTypeText);
    m_bOffersClipboard = TRUE;
    // One pedigree is a handful of animals: no warning about a large import.
    m_bWarnLargeImport = FALSE;
    if (const CDatabaseSettings* settings = GetDatabaseSettings())
        m_options.FromText(settings->GetRecentText(RecentText::TextPedigreeImport));
}

// Found by its kind: the three lists of data formats share their names.
CDataFormatKind* CTextPedigreeImportDlg::Formats() const
{
    CRegistersDocument& document = GetDocument();
    for (int n = 0; n < document.GetItemTypeCount(); ++n) {
        auto* collection = dynamic_cast<CNamedListCollection*>(document.GetItemType(n));
        auto* formats = collection ? dynamic_cast<CDataFormatKind*>(&collection->GetList()) : nullptr;
        if (formats && formats->GetListKind() == kTextPedigreeFormats) return formats;
    }
    return nullptr;
}

BOOL CTextPedigreeImportDlg::OnInitDialog()
{
    const BOOL result = CImportDlg::OnInitDialog();
    m_bGuard = FALSE;
    OnDecodeModeChanged();
    return result;
}

void CTextPedigreeImportDlg::DoDataExchange(CDataExchange* pDX)
{
    CImportDlg::DoDataExchange(pDX);
    int mode = m_options.m_bAutomatic == 1 ? 0 : 1;
    DDX_Radio(pDX, IDC_PEDIGREE_IMPORT_AUTOMATIC, mode);
    if (pDX->m_bSaveAndValidate) m_options.m_bAutomatic = mode == 0;

    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_PEDIGREE_IMPORT_GENERATIONS_SPIN)))
        spin->SetRange32(CTextPedigreeImportOptions::kMinGenerations,
                         CTextPedigreeImportOptions::kMaxGenerations);
    DDX_Text(pDX, IDC_PEDIGREE_IMPORT_GENERATIONS, m_options.m_nGenerations);
    // The count matters only to automatic decoding.
    if (pDX->m_bSaveAndValidate && m_options.m_bAutomatic == 1)
        DDV_MinMaxInt(pDX, m_options.m_nGenerations, CTextPedigreeImportOptions::kMinGenerations,
                      CTextPedigreeImportOptions::kMaxGenerations);

    CString words = JoinIgnoreWords(m_options.m_ignoreWords);
    DDX_Text(pDX, IDC_PEDIGREE_IMPORT_IGNORE_WORDS, words);
    if (pDX->m_bSaveAndValidate) SplitIgnoreWords(words, m_options.m_ignoreWords);

    // Automatic decoding needs no format: none chosen, or one typed that the list lacks, is no fault.
    CDataFormatKind* formats = Formats();
    const int chooserFlags =
        m_options.m_bAutomatic == 1 ? CNamedItemChooser::kEmptyAccepted | CNamedItemChooser::kUnchecked : 0;
    if (formats)
        ExchangeListChooser(m_formatChooser, *formats, pDX, IDC_PEDIGREE_IMPORT_FORMAT,
                            IDC_PEDIGREE_IMPORT_FORMAT_BUTTON, m_options.m_strFormatName,
                            DocumentContext(&GetDocument()), chooserFlags);
    if (pDX->m_bSaveAndValidate && m_options.m_bAutomatic != 1) {
        CString text;
        if (!formats || !formats->m_items.Lookup(m_options.m_strFormatName, text) ||
            !m_format.FromText(text)) {
            pDX->PrepareCtrl(IDC_PEDIGREE_IMPORT_FORMAT);
            FailWithWarning(pDX, LoadedString(IDS_PEDIGREE_IMPORT_UNKNOWN_FORMAT),
                            LPCTSTR(m_options.m_strFormatName));
        }
    }

    BuildDateFormatLists();
    const CDateFormatLists& lists = GetDateFormatLists();
    DDX_DateFormatCombo(pDX, IDC_PEDIGREE_IMPORT_DATE_FORMAT, m_options.m_strDateFormat,
                        lists.m_importFormats, lists.m_importLabels);
}

void CTextPedigreeImportDlg::OnDecodeModeChanged()
{
    if (m_bGuard) return;
    m_bGuard = TRUE;
    const BOOL automatic = IsDlgButtonChecked(IDC_PEDIGREE_IMPORT_AUTOMATIC);
    const BOOL specific = IsDlgButtonChecked(IDC_PEDIGREE_IMPORT_SPECIFIC);
    for (const UINT id : {IDC_PEDIGREE_IMPORT_GENERATIONS, IDC_PEDIGREE_IMPORT_GENERATIONS_SPIN})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(automatic);
    m_formatChooser.Enable(specific);
    if (CWnd* button = GetDlgItem(IDC_PEDIGREE_IMPORT_EDIT_FORMATS))
        button->EnableWindow(CEditPedigreeFormatsCommand(this).IsEnabled());
    m_bGuard = FALSE;
}

void CTextPedigreeImportDlg::OnEditFormats()
{
    CEditPedigreeFormatsCommand(this).Run();
}

void CTextPedigreeImportDlg::OnUpdateEditFormats(CCmdUI* pCmdUI)
{
    CEditPedigreeFormatsCommand(this).UpdateUI(pCmdUI);
}

CImportOptionsDlg* CTextPedigreeImportDlg::CreateOptionsDialog()
{
    return new CTextPedigreeImportOptionsDlg(*this);
}

void CTextPedigreeImportDlg::PrepareImport()
{
    if (CDatabaseSettings* settings = GetDatabaseSettings())
        settings->SetRecentText(RecentText::TextPedigreeImport, m_options.ToText());
}

void CTextPedigreeImportDlg::CopyOptions(CImportOptions& destination, const CImportOptions& source)
{
    static_cast<CTextPedigreeImportOptions&>(destination)
        .CopyFrom(static_cast<const CTextPedigreeImportOptions&>(source));
}

CString CTextPedigreeImportDlg::OpenSource(LPCTSTR fileName)
{
    // The desktop's own letters, so that the import counts those it cannot keep.
    std::string clipboardUtf8;
    if (!fileName) GetClipboardUtf8Text(clipboardUtf8);
    const CString clipboard(clipboardUtf8.c_str());
    const CString message = m_source.Open(m_options, m_format.m_strDefinition, fileName, clipboard);
    if (!message.IsEmpty()) return message;
    CEditTextDlg verify(IDD_VERIFY_PEDIGREE, this);
    verify.m_bReadOnly = TRUE;
    verify.m_pFont = GetFixedWidthFont();
    verify.SetPlainText(m_source.GetVerifyText());
    if (verify.DoModal() != IDOK) return LoadedString(IDS_PEDIGREE_IMPORT_CANCELLED);
    return CString();
}

BOOL CTextPedigreeImportDlg::ReadNextRecord(BOOL& error)
{
    int cancel = 0;
    if (m_source.ReadRecord(*this, cancel)) return TRUE;
    error = cancel != 0;
    return FALSE;
}

CTextPedigreeImportOptionsDlg::CTextPedigreeImportOptionsDlg(CTextPedigreeImportDlg& importDlg)
    : CImportOptionsDlg(IDD_IMPORT_TEXT_PEDIGREE_OPTIONS, importDlg)
{
    m_pImportOptions = &m_options;
}

void InstallTextPedigreeImport()
{
    SetImportDialogRunner(ID_IMPORT_TEXT_PEDIGREE, [](CDatabaseDocument& document, int) {
        CTextPedigreeImportDlg dialog(document, nullptr);
        dialog.DoModal();
    });
}
