#include "records/genetics/gui/StdGeneticsConfigDlg.h"

#include "records/genetics/engine/GeneticsConfigText.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/genetics/engine/UserGenetics.h"
#include "records/genetics/gui/GeneticsConfigDlg.h"
#include "persist/FileCopier.h"
#include "persist/FileErrorMessage.h"
#include "persist/FileStatus.h"
#include "persist/FileTypes.h"
#include "persist/UiServices.h"
#include "platform/gui/WaitCursor.h"
#include "resources/progress.h"
#include "ui/dialogs/ProgressWnd.h"
#include "resources/genetics_config.h"
#include "text/Path.h"
#include "text/TermTable.h"
#include "text/TextEdits.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/dialogs/MessageHelpers.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace {

// Posted at the end of the scan, so that the errors show over the visible dialog.
constexpr UINT kShowErrorsMessage = WM_USER + 29;
// From this many files on, the scan shows a progress window with Cancel instead of a wait cursor.
constexpr INT_PTR kFilesForProgressWindow = 3;

// The folder's regular files of the extension (any case), not hidden ones, in name order.
void ListFiles(const CString& folder, const char* extension, CStringArray& names)
{
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.ToUtf8(), error)) {
        const std::string name = entry.path().filename().string();
        // A name the program cannot spell would name another file: passed over.
        CString text;
        if (name.empty() || name[0] == '.' || !entry.is_regular_file(error) ||
            !CString::TryFromUtf8(name, &text))
            continue;
        const int dot = text.ReverseFind('.');
        if (dot >= 0 && text.Mid(dot + 1).CompareNoCase(extension) == 0) found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    for (const std::string& name : found)
        names.Add(CString::FromUtf8(name));
}

// The file name up to its last dot.
CString NameWithoutExtension(const CString& name)
{
    const int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}

// The description as the rest of a sentence: an upper-case first letter lowered.
CString MidSentence(CString text)
{
    if (!text.IsEmpty() && text[0] >= 'A' && text[0] <= 'Z') text.SetAt(0, char(text[0] - 'A' + 'a'));
    return text;
}

// A stored-form configuration installed while "Genetics.Txt" exists would stay hidden behind it, as
// the editable file is read first: the old file goes once the new one is in place.
void RemoveShadowingConfiguration(const CString& current, const CString& installed)
{
    if (current.IsEmpty() || !FileExists(current) || NormalisePath(current) == NormalisePath(installed))
        return;
    std::error_code error;
    if (!std::filesystem::remove(current.ToUtf8(), error) || error)
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(GetFileErrorMessage(FileErrorDelete, current, 0)));
}

} // namespace

BEGIN_MESSAGE_MAP(CStdGeneticsConfigDlg, CMyDialog)
ON_LBN_SELCHANGE(IDC_SGC_LIST, &CStdGeneticsConfigDlg::OnSelChange)
ON_LBN_DBLCLK(IDC_SGC_LIST, &CStdGeneticsConfigDlg::OnDoubleClick)
ON_MESSAGE(kShowErrorsMessage, &CStdGeneticsConfigDlg::OnShowErrors)
END_MESSAGE_MAP()

CStdGeneticsConfigDlg::CStdGeneticsConfigDlg(CObject* pDocument, CWnd* pParentWnd)
    : CMyDialog(IDD_STD_GENETICS_CONFIG, pParentWnd), m_pDocument(pDocument)
{
}

void CStdGeneticsConfigDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SGC_LIST, m_list);
    if (!pDX->m_bSaveAndValidate) m_list.SetFont(GetDialogFont());
}

BOOL CStdGeneticsConfigDlg::Scan()
{
    const CString folder = GetStandardGeneticsFolder();
    CStringArray names;
    for (const char* extension : {"txt", "gen"})
        ListFiles(folder, extension, names);
    // A few files read in a moment; more get a window that tells how far the scan is and can stop it.
    std::unique_ptr<CWaitCursor> wait;
    std::unique_ptr<CProgressDisplay> progress;
    if (names.GetSize() >= kFilesForProgressWindow) progress = GetUiServices().CreateProgressDisplay();
    if (progress && progress->Show(GetParent(), IDR_CHECK_ANIMATION, nullptr, LoadedString(IDS_SGC_SCANNING),
                                   PW_BUTTON | PW_PROGRESS)) {
        progress->SetRange(0, names.GetSize());
    } else {
        progress.reset();
        wait = std::make_unique<CWaitCursor>();
    }
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        if (progress) {
            progress->SetMessage(NameWithoutExtension(names[i]));
            progress->SetRange(i, names.GetSize());
            progress->PumpMessages();
            if (progress->IsCancelled()) return FALSE;
        }
        const CString path = JoinPath(folder, names[i]);
        const int kind = FindFileTypeByExtension(names[i]);
        CStringArray lines;
        if (!ReadGeneticsConfigText(path, kind, lines, TRUE)) continue;
        std::vector<int> numbers;
        for (INT_PTR n = 0; n < lines.GetSize(); ++n)
            numbers.push_back(int(n) + 1);
        CUserGenetics config;
        const CString error = config.Parse(lines, numbers);
        if (error.IsEmpty()) {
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
    return TRUE;
}

BOOL CStdGeneticsConfigDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    if (!Scan()) {
        // Cancelled: nothing is installed, and an automatic run opens nothing further.
        EndDialog(IDCANCEL);
        return TRUE;
    }
    if (m_fileNames.IsEmpty()) {
        if (m_bExplicitRequest) {
            for (INT_PTR i = 0; i < m_errors.GetSize(); ++i)
                ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(m_errors[i]));
            ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(LoadedString(IDS_SGC_NONE_FOUND)));
        }
        EndDialog(int(kEndedItself));
        return TRUE;
    }
    if (m_fileNames.GetSize() == 1 && !m_bExplicitRequest) {
        CString message;
        message.Format(LoadedString(IDS_SGC_ABOUT_TO_SET), LPCTSTR(MidSentence(m_descriptions[0])));
        FinishSentence(message);
        ShowInfoMsg(nullptr, 0, "%s", LPCTSTR(message));
        InstallStandardConfiguration(*this, m_fileNames[0], m_notes[0]);
        EndDialog(int(kEndedItself));
        return TRUE;
    }
    ++m_nSuppress;
    for (INT_PTR i = 0; i < m_fileNames.GetSize(); ++i) {
        // The name less its dot and three-letter extension.
        const int row = m_list.AddString(m_fileNames[i].Left(m_fileNames[i].GetLength() - 4));
        m_list.SetItemData(row, DWORD_PTR(i));
    }
    m_list.SetCurSel(0);
    m_list.SetFocus();
    --m_nSuppress;
    PostMessage(kShowErrorsMessage);
    OnSelChange();
    return FALSE;
}

LRESULT CStdGeneticsConfigDlg::OnShowErrors(WPARAM, LPARAM)
{
    if (m_bExplicitRequest)
        for (INT_PTR i = 0; i < m_errors.GetSize(); ++i)
            ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(m_errors[i]));
    return 0;
}

void CStdGeneticsConfigDlg::OnSelChange()
{
    if (m_nSuppress > 0) return;
    const int row = m_list.GetCurSel();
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
    if (InstallStandardConfiguration(*this, m_fileNames[index], m_notes[index])) EndDialog(IDOK);
}

BOOL InstallStandardConfiguration(CStdGeneticsConfigDlg& dialog, const CString& fileName,
                                  const CString& notes)
{
    const CString source = JoinPath(GetStandardGeneticsFolder(), fileName);
    if (!FileExists(source)) {
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(GetFileErrorMessage(20, source, 0)));
        return FALSE;
    }
    CString current;
    int currentKind = 0;
    GetGeneticsFileNames(&current, nullptr, &currentKind);
    if (FileExists(current)) {
        CString question = LoadedString(IDS_SGC_OVERWRITE);
        const bool editable = currentKind == kGeneticsTextFileKind;
        if (editable) question += SubstitutedTerms(LoadedString(IDS_SGC_LOSE_CUSTOMISATIONS));
        question += LoadedString(IDS_SGC_CONTINUE);
        const BOOL yes = editable ? AskYesNoDefaultNo(nullptr, 0, "%s", LPCTSTR(question))
                                  : AskYesNo(nullptr, 0, "%s", LPCTSTR(question));
        if (!yes) return FALSE;
    }
    const int sourceKind = FindFileTypeByExtension(fileName);
    const char* targetName =
        sourceKind == kStandardGeneticsFileKind ? kStandardGeneticsFileName : kGeneticsTextFileName;
    const CString target = JoinPath(GetGeneticsFolder(), targetName);
    // The copier writes beside the target and renames over it only once the copy is whole, so the
    // configuration in use is touched only after the new one is in place: a failed copy keeps it.
    CFileCopier copier;
    copier.m_bConfirmOverwrite = FALSE;
    copier.AddPair(source, target);
    const BOOL copied = copier.Execute(nullptr, nullptr, 0);
    if (copied) RemoveShadowingConfiguration(current, target);
    LoadGeneticsConfiguration(TRUE, TRUE);
    if (copied) {
        const int dot = fileName.Find('.');
        CString caption;
        caption.Format(LoadedString(IDS_SGC_NOTES_CAPTION),
                       LPCTSTR(dot >= 0 ? fileName.Left(dot) : fileName));
        ShowGeneticsNotes(dialog.m_pDocument, &dialog, caption, BuildGeneticsNotesText(notes, sourceKind));
    }
    return copied;
}
