/*
 * Offers the standard genetics configurations found in a folder and installs the chosen one as the
 * current configuration. Opening the dialog scans the folder and parses each readable file,
 * keeping those that parse in parallel arrays and the messages of the rest for later. Depending on
 * what was found and whether the user asked for the dialog, it then ends at once, installs a
 * single file directly or fills the list. Installing replaces the current file, reloads the
 * configuration and shows the notes.
 */
#include "genetics/gui/StdGeneticsConfigDlg.h"

#include "genetics/engine/GeneticsConfigText.h"
#include "genetics/engine/LoadedGenetics.h"
#include "genetics/engine/UserGenetics.h"
#include "genetics/gui/GeneticsConfigDlg.h"
#include "persist/FileCopier.h"
#include "persist/FileErrorMessage.h"
#include "persist/FileStatus.h"
#include "persist/FileTypes.h"
#include "platform/gui/WaitCursor.h"
#include "resources/genetics_config.h"
#include "text/Path.h"
#include "text/TermTable.h"
#include "text/TextEdits.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/dialogs/MessageHelpers.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// Posted at the end of the scan, so that the errors show over the visible dialog.
constexpr UINT kShowErrorsMessage = WM_USER + 29;

// An empty setting means that no folder has been set and the default applies.
CString& StandardFolderSetting()
{
    static CString folder;
    return folder;
}

// The folder's regular files of the extension (any case), not hidden ones, in name order.
void ListFiles(const CString& folder, const char* extension, CStringArray& names)
{
    std::vector<std::string> found;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder.ToUtf8(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.' || !entry.is_regular_file(error)) continue;
        const CString text = CString::FromUtf8(name);
        const int dot = text.ReverseFind('.');
        if (dot >= 0 && text.Mid(dot + 1).CompareNoCase(extension) == 0) found.push_back(name);
    }
    // Directory order is unspecified, so sorting keeps the list the same from run to run. The
    // comparison is by bytes: "B.txt" comes before "a.txt".
    std::sort(found.begin(), found.end());
    for (const std::string& name : found)
        names.Add(CString::FromUtf8(name));
}

// The description as the rest of a sentence: an upper-case first letter lowered.
CString MidSentence(CString text)
{
    if (!text.IsEmpty() && text[0] >= 'A' && text[0] <= 'Z') text.SetAt(0, char(text[0] - 'A' + 'a'));
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CStdGeneticsConfigDlg, CMyDialog)
ON_LBN_SELCHANGE(IDC_SGC_LIST, &CStdGeneticsConfigDlg::OnSelChange)
ON_LBN_DBLCLK(IDC_SGC_LIST, &CStdGeneticsConfigDlg::OnDoubleClick)
ON_MESSAGE(kShowErrorsMessage, &CStdGeneticsConfigDlg::OnShowErrors)
END_MESSAGE_MAP()

void SetStandardGeneticsFolder(const CString& folder)
{
    StandardFolderSetting() = folder;
}

CString GetStandardGeneticsFolder()
{
    if (!StandardFolderSetting().IsEmpty()) return StandardFolderSetting();
    CString folder;
    SubstituteTerms("~InstDir~", folder);
    return JoinPath(folder, "StdGenetics");
}

CStdGeneticsConfigDlg::CStdGeneticsConfigDlg(CObject* pDocument, CWnd* pParentWnd)
    : CMyDialog(IDD_STD_GENETICS_CONFIG, pParentWnd), m_pDocument(pDocument)
{
}

void CStdGeneticsConfigDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SGC_LIST, m_list);
    // The font is set only when data goes to the controls, not again when it is read back.
    if (!pDX->m_bSaveAndValidate) m_list.SetFont(GetDialogFont());
}

void CStdGeneticsConfigDlg::Scan()
{
    CWaitCursor wait;
    const CString folder = GetStandardGeneticsFolder();
    CStringArray names;
    // Each extension is sorted on its own, so all txt files come before the gen files.
    for (const char* extension : {"txt", "gen"})
        ListFiles(folder, extension, names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        const CString path = JoinPath(folder, names[i]);
        const int kind = FindFileTypeByExtension(names[i]);
        CStringArray lines;
        // A file that cannot be read is passed over without an entry in m_errors.
        if (!ReadGeneticsConfigText(path, kind, lines, TRUE)) continue;
        std::vector<int> numbers;
        // The parser gets one number for each line, counted from 1: three lines give 1, 2, 3.
        for (INT_PTR n = 0; n < lines.GetSize(); ++n)
            numbers.push_back(int(n) + 1);
        // This configuration serves only to check the file and read its description, notes and
        // version; installing loads the copied file anew.
        CUserGenetics config;
        const CString error = config.Parse(lines, numbers);
        if (error.IsEmpty()) {
            // These four arrays must grow together, as one index selects the same file in all of
            // them.
            m_fileNames.Add(names[i]);
            m_descriptions.Add(config.GetDescription());
            m_notes.Add(config.GetNotes());
            m_versions.Add(config.GetVersion());
            continue;
        }
        CString message;
        message.Format(LoadedString(IDS_SGC_PARSE_ERROR), LPCTSTR(names[i]), LPCTSTR(error));
        if (kind == kStandardGeneticsFileKind) message += LoadedString(IDS_SGC_REPORT_ERROR);
        m_errors.Add(message);
    }
}

BOOL CStdGeneticsConfigDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    Scan();
    if (m_fileNames.IsEmpty()) {
        // The errors are shown directly here, because the dialog ends before the list is set up
        // and the message that would show them is posted.
        if (m_bExplicitRequest) {
            for (INT_PTR i = 0; i < m_errors.GetSize(); ++i)
                ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(m_errors[i]));
            ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(LoadedString(IDS_SGC_NONE_FOUND)));
        }
        EndDialog(int(kEndedItself));
        return TRUE;
    }
    // A lone configuration the user did not ask to choose is announced and installed without
    // showing the list. The dialog ends whether or not the installation succeeds.
    if (m_fileNames.GetSize() == 1 && !m_bExplicitRequest) {
        CString message;
        message.Format(LoadedString(IDS_SGC_ABOUT_TO_SET), LPCTSTR(MidSentence(m_descriptions[0])));
        FinishSentence(message);
        ShowInfoMsg(nullptr, 0, "%s", LPCTSTR(message));
        InstallStandardConfiguration(*this, m_fileNames[0], m_notes[0]);
        EndDialog(int(kEndedItself));
        return TRUE;
    }
    // Keeps OnSelChange from acting while the list is being filled and its item data is not yet
    // complete.
    ++m_nSuppress;
    for (INT_PTR i = 0; i < m_fileNames.GetSize(); ++i) {
        // The name less its dot and three-letter extension.
        const int row = m_list.AddString(m_fileNames[i].Left(m_fileNames[i].GetLength() - 4));
        // The row carries its index into the arrays, so the lookup does not depend on the order of
        // rows in the list box.
        m_list.SetItemData(row, DWORD_PTR(i));
    }
    m_list.SetCurSel(0);
    m_list.SetFocus();
    --m_nSuppress;
    PostMessage(kShowErrorsMessage);
    // Selecting a row in code sends no selection notification, so the comments and version of the
    // first row are filled in here.
    OnSelChange();
    // FALSE tells the framework that the focus has already been set, so it does not move it to the
    // first control.
    return FALSE;
}

LRESULT CStdGeneticsConfigDlg::OnShowErrors(WPARAM, LPARAM)
{
    // When the dialog opened without being asked for, files that failed to parse are not
    // mentioned.
    if (m_bExplicitRequest)
        for (INT_PTR i = 0; i < m_errors.GetSize(); ++i)
            ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(m_errors[i]));
    return 0;
}

void CStdGeneticsConfigDlg::OnSelChange()
{
    if (m_nSuppress > 0) return;
    const int row = m_list.GetCurSel();
    // GetCurSel gives a negative value when nothing is selected.
    if (row < 0) return;
    const INT_PTR index = INT_PTR(m_list.GetItemData(row));
    if (index < 0 || index >= m_fileNames.GetSize()) return;
    CString comments = m_descriptions[index];
    FinishSentence(comments);
    SetDlgItemText(IDC_SGC_COMMENTS, comments);
    SetDlgItemText(IDC_SGC_VERSION, m_versions[index]);
}

void CStdGeneticsConfigDlg::OnDoubleClick()
{
    OnOK();
}

void CStdGeneticsConfigDlg::OnOK()
{
    const int row = m_list.GetCurSel();
    if (row < 0) return;
    const INT_PTR index = INT_PTR(m_list.GetItemData(row));
    if (index < 0 || index >= m_fileNames.GetSize()) return;
    // The dialog stays open when the user declines the overwrite or the copy fails, so another
    // file can be chosen.
    if (InstallStandardConfiguration(*this, m_fileNames[index], m_notes[index])) EndDialog(IDOK);
}

// Replaces the current configuration file with the named standard one and returns whether the copy
// succeeded. FALSE also covers a missing source and a declined question; in both cases the current
// file is left alone.
BOOL InstallStandardConfiguration(CStdGeneticsConfigDlg& dialog, const CString& fileName,
                                  const CString& notes)
{
    const CString source = JoinPath(GetStandardGeneticsFolder(), fileName);
    // Checked before anything is removed, so a missing source does not cost the user the current
    // configuration.
    if (!FileExists(source)) {
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(GetFileErrorMessage(20, source, 0)));
        return FALSE;
    }
    CString current;
    int currentKind = 0;
    GetGeneticsFileNames(&current, nullptr, &currentKind);
    if (FileExists(current)) {
        CString question = LoadedString(IDS_SGC_OVERWRITE);
        // A text configuration may hold the user's own changes, so the question warns of their
        // loss and defaults to No.
        const bool editable = currentKind == kGeneticsTextFileKind;
        if (editable) question += SubstitutedTerms(LoadedString(IDS_SGC_LOSE_CUSTOMISATIONS));
        question += LoadedString(IDS_SGC_CONTINUE);
        const BOOL yes = editable ? AskYesNoDefaultNo(nullptr, 0, "%s", LPCTSTR(question))
                                  : AskYesNo(nullptr, 0, "%s", LPCTSTR(question));
        if (!yes) return FALSE;
        std::error_code error;
        // The new file may get a different name from the old one, so copying alone would not
        // always replace it. The error code keeps a failed removal from throwing.
        std::filesystem::remove(current.ToUtf8(), error);
    }
    const int sourceKind = FindFileTypeByExtension(fileName);
    // The target name follows the kind of the source, so a standard file and a text file are
    // stored under their own names.
    const char* target =
        sourceKind == kStandardGeneticsFileKind ? kStandardGeneticsFileName : kGeneticsTextFileName;
    CFileCopier copier;
    // The user has already agreed to the replacement above, so the copier must not ask again.
    copier.m_bConfirmOverwrite = FALSE;
    copier.AddPair(source, JoinPath(GetGeneticsFolder(), target));
    const BOOL copied = copier.Execute(nullptr, nullptr, 0);
    // Runs even after a failed copy, because the old file may be gone and the loaded configuration
    // must match what is on disk.
    LoadGeneticsConfiguration(TRUE, TRUE);
    if (copied) {
        // The caption takes the name up to its first dot: "Coat.v2.gen" gives "Coat".
        const int dot = fileName.Find('.');
        CString caption;
        caption.Format(LoadedString(IDS_SGC_NOTES_CAPTION),
                       LPCTSTR(dot >= 0 ? fileName.Left(dot) : fileName));
        ShowGeneticsNotes(dialog.m_pDocument, &dialog, caption, BuildGeneticsNotesText(notes, sourceKind));
    }
    return copied;
}
