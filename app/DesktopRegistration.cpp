#include "app/DesktopRegistration.h"

#include "persist/PathSpelling.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/FileSave.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

constexpr char kDesktopEntryPath[] = "applications/pellidor.desktop";
constexpr char kMimePackagePath[] = "mime/packages/pellidor-database.xml";
constexpr char kMimeType[] = "application/x-pellidor-database";

// TRUE when the file was written because it held something else or nothing.
BOOL WriteWhenDifferent(const std::filesystem::path& path, const std::string& contents)
{
    std::ifstream in(path, std::ios::binary);
    if (in) {
        const std::string current((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (current == contents) return FALSE;
    }
    in.close();
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // Through the save road, so that the desktop never reads half an entry. A folder that could not be
    // flushed goes unsaid: the next start writes the entry again should it be lost.
    try {
        SaveFile(CString::FromUtf8(path.string()),
                 [&](CFile& file) { file.Write(contents.data(), UINT(contents.size())); });
    } catch (CException&) {
        return FALSE;
    }
    return TRUE;
}

} // namespace

CString UserDataFolder()
{
    // A folder the program cannot spell gives none, so nothing is registered: another folder of its '?'
    // name is no place of the desktop's.
    CString folder, unspellable;
    if (GetEnvironmentPath("XDG_DATA_HOME", &folder, &unspellable)) return folder;
    if (!unspellable.IsEmpty()) return CString();
    return GetEnvironmentPath("HOME", &folder) ? folder + "/.local/share" : CString();
}

CString DesktopEntryText(LPCTSTR executablePath, LPCTSTR title, LPCTSTR extension)
{
    CString text;
    text.Format("[Desktop Entry]\nType=Application\nName=%s\nComment=Records and pedigrees for breeders\n"
                "Exec=\"%s\" %%f\nMimeType=%s;\nCategories=Office;Database;\nTerminal=false\n"
                "X-Pellidor-Extension=%s\n",
                title, executablePath, kMimeType, extension);
    return text;
}

CString MimePackageText(LPCTSTR description, LPCTSTR extension)
{
    CString text;
    text.Format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                "  <mime-type type=\"%s\">\n"
                "    <comment>%s</comment>\n"
                "    <glob pattern=\"*.%s\"/>\n"
                "  </mime-type>\n"
                "</mime-info>\n",
                kMimeType, description, extension);
    return text;
}

BOOL RegisterDatabaseFileType(LPCTSTR dataFolder, LPCTSTR executablePath, LPCTSTR title, LPCTSTR description,
                              LPCTSTR extension)
{
    const CString folder(dataFolder);
    if (folder.IsEmpty()) return FALSE;
    const std::filesystem::path root(folder.ToUtf8());
    const BOOL entry = WriteWhenDifferent(root / kDesktopEntryPath,
                                          DesktopEntryText(executablePath, title, extension).ToUtf8());
    const BOOL mime =
        WriteWhenDifferent(root / kMimePackagePath, MimePackageText(description, extension).ToUtf8());
    return entry || mime;
}
