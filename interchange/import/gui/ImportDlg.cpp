// The import dialogs' common part: the notice, the source, the mode, the options and the run.

#include "interchange/import/gui/ImportDlg.h"

#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportOptions.h"
#include "interchange/import/ImportPass.h"
#include "interchange/import/gui/ImportOptionsDlg.h"
#include "interchange/import/gui/ImportProgressDlg.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"
#include "resources/imports.h"
#include "store/document/DatabaseSettings.h"
#include "store/document/RegistersDocument.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/exchange/PathExchange.h"

#include <memory>

BEGIN_MESSAGE_MAP(CImportDlg, CMyDialog)
ON_BN_CLICKED(IDC_IMPORT_FROM_CLIPBOARD, &CImportDlg::UpdateSourceControls)
ON_BN_CLICKED(IDC_IMPORT_FROM_FILE, &CImportDlg::UpdateSourceControls)
ON_BN_CLICKED(IDC_IMPORT_OPTIONS, &CImportDlg::OnOptions)
END_MESSAGE_MAP()

namespace {

constexpr const char* kImportNoticePrompt = "ImportLegalWarning";
// The file dialog wants an existing file and hides the read-only box.
constexpr DWORD kImportBrowseFlags = 0x1804;

// A group of two radio buttons whose first means 1: the group's index inverted.
void ExchangeInvertedRadio(CDataExchange* pDX, int firstId, int& flag)
{
    // A flag of 1 selects index 0, the first button, and a flag of 0 selects index 1. On saving,
    // index 0 turns back into 1 and anything else into 0.
    int index = flag ? 0 : 1;
    DDX_Radio(pDX, firstId, index);
    if (pDX->m_bSaveAndValidate) flag = index == 0;
}

} // namespace

CImportDlg::CImportDlg(CRegistersDocument& document, CImportOptions& options, int recordType,
                       UINT nIDTemplate, CWnd* pParentWnd)
    : CMyDialog(nIDTemplate, pParentWnd), CImportSession(document, options, recordType)
{
}

INT_PTR CImportDlg::DoModal()
{
    CString notice;
    SubstituteTerms(LoadedString(IDS_IMPORT_LEGAL_NOTICE), notice);
    // The notice's result is not looked at: the dialog follows however the message is closed.
    ShowWarningMsg(kImportNoticePrompt, 0, "%s", LPCTSTR(notice));
    return CMyDialog::DoModal();
}

BOOL CImportDlg::OnInitDialog()
{
    // The base call fills the controls. While the flag is set UpdateSourceControls returns at
    // once, and the call afterwards enables the file controls from the radio buttons' final state.
    m_bInitialising = TRUE;
    const BOOL result = CMyDialog::OnInitDialog();
    m_bInitialising = FALSE;
    UpdateSourceControls();
    return result;
}

void CImportDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    CImportOptions& options = GetOptions();
    // Must come before the path exchange, whose checks read m_bFromClipboard. With the clipboard
    // chosen the flag is 1, checks becomes 0 and an empty file name passes.
    if (m_bOffersClipboard) ExchangeInvertedRadio(pDX, IDC_IMPORT_FROM_CLIPBOARD, options.m_bFromClipboard);
    DDX_BrowseButtonTypes(pDX, IDC_IMPORT_FILE_NAME, m_fileBrowse, LoadedString(IDS_IMPORT_FILE_HINT), TRUE,
                          LoadedString(IDS_IMPORT_FILE_TITLE), options.m_strFileName, nullptr, m_fileKinds,
                          nullptr, kImportBrowseFlags);
    // The name is checked only when a file is to be read.
    const DWORD checks = pDX->m_bSaveAndValidate && !options.m_bFromClipboard
                             ? DDX_PATH_REQUIRED | DDX_PATH_MUST_EXIST | DDX_PATH_PLAIN_FILE
                             : 0;
    DdxPath(pDX, IDC_IMPORT_FILE_NAME, options.m_strFileName, 0, nullptr, checks, nullptr);
    // A template without this group leaves m_bAutomaticMode as it was, for instance as a derived
    // constructor set it.
    if (GetDlgItem(IDC_IMPORT_AUTOMATIC)) ExchangeInvertedRadio(pDX, IDC_IMPORT_AUTOMATIC, m_bAutomaticMode);
}

void CImportDlg::UpdateSourceControls()
{
    if (!m_bOffersClipboard || m_bInitialising) return;
    const BOOL fromFile = IsDlgButtonChecked(IDC_IMPORT_FROM_FILE);
    if (CWnd* edit = GetDlgItem(IDC_IMPORT_FILE_NAME)) edit->EnableWindow(fromFile);
    if (m_fileBrowse.GetSafeHwnd()) m_fileBrowse.EnableWindow(fromFile);
}

CDatabaseSettings* CImportDlg::GetDatabaseSettings() const
{
    return dynamic_cast<CDatabaseSettings*>(GetDocument().GetSettings());
}

void CImportDlg::OnOptions()
{
    // The unique_ptr takes over the dialog that CreateOptionsDialog allocates. Null means the
    // importer has no options dialog, and the button then does nothing.
    std::unique_ptr<CImportOptionsDlg> dialog(CreateOptionsDialog());
    if (!dialog || !dialog->m_pImportOptions) return;
    // The dialog works on its own copy, which is copied back on OK, so Cancel leaves the session's
    // options untouched.
    CopyOptions(*dialog->m_pImportOptions, GetOptions());
    if (dialog->DoModal() == IDOK) CopyOptions(GetOptions(), *dialog->m_pImportOptions);
}

void CImportDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // The base OnOK is not called, since it would close the dialog whatever the outcome. Closing
    // is left to OnRunCommitted, so after a run that does not commit the user can change something
    // and try again.
    RunImport(*this);
}

void CImportDlg::RunPass(CImportPass& pass)
{
    EnableWindow(FALSE);
    CImportProgressDlg progress(*this, pass);
    // If the window cannot be opened the pass still runs, through the session's own
    // implementation. The progress hooks below then find m_pProgressDlg null and do nothing.
    if (progress.Open())
        progress.Run();
    else
        CImportSession::RunPass(pass);
    // Needed after both ways of running the pass; a dialog left disabled would take no more input.
    EnableWindow(TRUE);
}

void CImportDlg::PumpMessages()
{
    if (m_pProgressDlg) m_pProgressDlg->FollowAddAll();
}

void CImportDlg::OnRunStarted()
{
    // Nothing in this class puts the former text back, so the button keeps it if the dialog stays
    // open after the run.
    SetDlgItemText(IDCANCEL, LoadedString(IDS_IMPORT_CLOSE));
}

void CImportDlg::OnRunCommitted()
{
    // EndDialog only asks the modal loop to finish; the window still exists while the calls
    // already under way return.
    EndDialog(IDOK);
}

void CImportDlg::OnCountsChanged()
{
    if (m_pProgressDlg) m_pProgressDlg->ShowCounts();
}

void CImportDlg::ShowRecordBeingRead()
{
    if (m_pProgressDlg) m_pProgressDlg->ShowRecordBeingRead();
}
