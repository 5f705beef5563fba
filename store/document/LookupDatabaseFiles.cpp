#include "store/document/LookupDatabaseFiles.h"

#include "text/Path.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace {

LookupDatabaseFiles& Installed()
{
    static LookupDatabaseFiles files;
    return files;
}

CString& FolderOverride()
{
    static CString folder;
    return folder;
}

// The folder as the environment names it, in its UTF-8 bytes.
std::string LookupDataFolderBytes()
{
    if (const char* own = std::getenv("PELLIDOR_DATA_HOME"); own && *own) return own;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/pellidor";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/pellidor";
}

} // namespace

CString GetLookupDataFolder()
{
    if (!FolderOverride().IsEmpty()) return FolderOverride();
    return CString::FromUtf8(LookupDataFolderBytes());
}

CString GetUnspellableLookupDataFolder()
{
    CString folder;
    if (!FolderOverride().IsEmpty() || CString::TryFromUtf8(LookupDataFolderBytes(), &folder))
        return CString();
    return GetLookupDataFolder();
}

void SetLookupDataFolderForTests(LPCTSTR folder)
{
    FolderOverride() = folder ? folder : "";
}

CString CLookupDatabaseFile::GetPath() const
{
    return JoinPath(m_strFolder, m_strName + kLookupDatabaseExtension);
}

LookupDatabaseFiles SetLookupDatabaseFiles(LookupDatabaseFiles files)
{
    return std::exchange(Installed(), std::move(files));
}

std::vector<CLookupDatabaseFile> GetLookupDatabaseFiles()
{
    return Installed() ? Installed()() : std::vector<CLookupDatabaseFile>();
}
