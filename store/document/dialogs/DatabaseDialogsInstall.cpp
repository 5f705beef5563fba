/*
 * Gives the document code its user interface at run time: each call in InstallDatabaseDialogs
 * registers a callback or installs a group of dialogs, so the document classes can ask questions
 * without knowing the dialogs.
 */
#include "store/document/dialogs/DatabaseDialogsInstall.h"

#include "persist/FileTypes.h"
#include "platform/gui/Messages.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseRepair.h"
#include "store/document/dialogs/BackupDialogs.h"
#include "store/document/dialogs/ConfigImportDialogs.h"
#include "ui/asks/ErrorListDlg.h"
#include "ui/asks/SampleDataQuestion.h"
#include "ui/files/FileDialogEx.h"

namespace {

// The path is both the name first offered and the answer; on Cancel it stays as the caller passed
// it.
BOOL AskDatabasePath(const CString& title, CString& path)
{
    CFileDialogEx dialog(FALSE, nullptr, path);
    dialog.BuildFilter(kFileTypeDatabase);
    dialog.m_strTitle = title;
    if (dialog.DoModal() != IDOK) return FALSE;
    path = dialog.GetPathName();
    return TRUE;
}

void ShowRepairLog(const CStringArray& lines, LPCTSTR title, UINT kind)
{
    ShowErrorList(nullptr, title, lines, kind, nullptr, nullptr);
}

} // namespace

void InstallDatabaseDialogs()
{
    CDatabaseDocument::SetSampleDataQuestion([] { return AskForSampleData(); });
    CDocument::SetSavePrompt(AskDatabasePath);
    SetRepairLogViewer(ShowRepairLog);
    InstallBackupDialogs();
    InstallConfigImportDialogs();
}
