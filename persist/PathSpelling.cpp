/*
 * Converts UTF-8 paths from the environment, the system or a caller into the program's text, and
 * reports failure when the conversion is not exact. The lossy CString::FromUtf8 text is made just
 * for showing the refused name, so it goes into the warning or the optional second output, not
 * into the path.
 */
#include "persist/PathSpelling.h"

#include "persist/UiServices.h"
#include "resources/path_names.h"

#include <cstdlib>
#include <memory>
#include <unistd.h>

CString GetUnspellableNameText(const CString& shown)
{
    CString text;
    text.Format(LoadedString(IDS_PATH_UNSPELLABLE), (LPCTSTR)shown);
    return text;
}

void ShowUnspellableName(const CString& shown)
{
    ShowWarningText(GetUnspellableNameText(shown));
}

bool GetEnvironmentPath(const char* variable, CString* path, CString* unspellable)
{
    const char* value = std::getenv(variable);
    // An unset and an empty variable both leave the two outputs untouched.
    if (!value || !*value) return false;
    if (CString::TryFromUtf8(value, path)) return true;
    if (unspellable) *unspellable = CString::FromUtf8(value);
    return false;
}

bool PathFromUtf8OrWarn(std::string_view utf8, CString* path)
{
    if (CString::TryFromUtf8(utf8, path)) return true;
    ShowUnspellableName(CString::FromUtf8(utf8));
    return false;
}

bool GetCurrentFolderPath(CString* folder, CString* unspellable)
{
    // Asked at whatever length it has: a folder cut short would be another.
    const std::unique_ptr<char, decltype(&std::free)> current(::getcwd(nullptr, 0), &std::free);
    // Here the system could not tell the folder; the output for an unspellable name stays
    // untouched, which lets a caller distinguish the two failures.
    if (!current) return false;
    if (CString::TryFromUtf8(current.get(), folder)) return true;
    if (unspellable) *unspellable = CString::FromUtf8(current.get());
    return false;
}
