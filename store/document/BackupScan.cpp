#include "store/document/BackupScan.h"

#include "persist/PathParts.h"
#include "persist/UiServices.h"
#include "resources/backups.h"
#include "store/document/DatabaseBackup.h"
#include "store/document/LookupDatabaseFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

RestoreDialog& InstalledRestoreDialog()
{
    static RestoreDialog dialog;
    return dialog;
}

SelectBackupDialog& InstalledSelectDialog()
{
    static SelectBackupDialog dialog;
    return dialog;
}

void WarnAboutFolder(UINT id, LPCTSTR folder)
{
    CString text;
    text.Format(LoadedString(id), folder);
    ShowWarningText(text);
}

// The names of the plain, not hidden files of the folder; FALSE when it cannot be listed.
BOOL ListFiles(LPCTSTR folder, std::vector<CString>& names)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(CString(folder).ToUtf8(), error);
    if (error) return FALSE;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        std::error_code kindError;
        // A name the program cannot spell is passed over rather than taken for the file of its '?' name.
        CString spelled;
        if (name.empty() || name[0] == '.' || !entry.is_regular_file(kindError) ||
            !CString::TryFromUtf8(name, &spelled))
            continue;
        names.push_back(spelled);
    }
    return TRUE;
}

} // namespace

RestoreDialog SetRestoreDialog(RestoreDialog dialog)
{
    return std::exchange(InstalledRestoreDialog(), std::move(dialog));
}

BOOL RunRestoreDialog(CRestoreChoice& choice)
{
    return InstalledRestoreDialog() && InstalledRestoreDialog()(choice);
}

SelectBackupDialog SetSelectBackupDialog(SelectBackupDialog dialog)
{
    return std::exchange(InstalledSelectDialog(), std::move(dialog));
}

BOOL ScanBackups(LPCTSTR folder, CBackupScan& scan)
{
    std::vector<CString> files;
    if (!ListFiles(folder, files)) {
        WarnAboutFolder(IDS_RESTORE_NO_FILES, folder);
        return FALSE;
    }
    const std::vector<CLookupDatabaseFile> lookups = GetLookupDatabaseFiles();
    scan.m_lookupPresent.assign(lookups.size(), false);
    std::vector<CString> candidates;
    for (const CString& file : files) {
        CString name, extension;
        if (!SplitExtension(file, &name, &extension) || extension.CompareNoCase(kBackupExtension) != 0)
            continue;
        const auto lookup =
            std::find_if(lookups.begin(), lookups.end(), [&name](const CLookupDatabaseFile& l) {
                return name.CompareNoCase(l.m_strName) == 0;
            });
        if (lookup != lookups.end())
            scan.m_lookupPresent[size_t(lookup - lookups.begin())] = true;
        else
            candidates.push_back(name);
    }
    if (candidates.empty()) {
        WarnAboutFolder(IDS_RESTORE_NO_BACKUPS, folder);
        return FALSE;
    }
    if (candidates.size() == 1) {
        scan.m_strName = candidates[0];
        return TRUE;
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    CStringArray names;
    for (const CString& name : candidates)
        names.Add(name);
    CString chosen = candidates[0];
    if (!InstalledSelectDialog() || !InstalledSelectDialog()(names, chosen)) return FALSE;
    scan.m_strName = chosen;
    return TRUE;
}
