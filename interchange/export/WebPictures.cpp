#include "interchange/export/WebPictures.h"

#include "persist/FileErrorMessage.h"
#include "persist/PathParts.h"
#include "persist/UiServices.h"
#include "pictures/PictureFolders.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/FileSave.h"
#include "platform/base/ReplacementFile.h"
#include "text/Path.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr UINT kCopyChunk = 1 << 16;
constexpr const char* kFolderSuffix = "_pictures";

bool IsWebSafe(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

// The name a picture file takes among the web files: only ASCII letters, digits, "-", "_" and "."
// (everything else "_"), never starting with "." and never empty, so that the address survives the
// line's character filter whole and means the same on every server.
CString WebSafeFileName(const CString& name)
{
    CString safe = name;
    for (int i = 0; i < safe.GetLength(); ++i)
        if (!IsWebSafe(safe[i])) safe.SetAt(i, '_');
    // A name starting with "." is hidden, and "." or ".." no file at all.
    if (!safe.IsEmpty() && safe[0] == '.') safe.SetAt(0, '_');
    return safe.IsEmpty() ? CString("picture") : safe;
}

bool IsWebAddress(const CString& name)
{
    CString start = name.Left(8);
    start.MakeLower();
    return start.Left(7) == "http://" || start == "https://";
}

bool IsRegularFile(const CString& path)
{
    struct stat info;
    return ::stat(path.ToUtf8().c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// "rex.jpg" and 2 give "rex_2.jpg": the number goes before the extension, so the kind stays plain.
CString NumberedName(const CString& name, int number)
{
    const int dot = name.ReverseFind('.');
    const CString stem = dot > 0 ? name.Left(dot) : name;
    const CString extension = dot > 0 ? name.Mid(dot) : CString();
    CString numbered;
    numbered.Format("%s_%d%s", LPCTSTR(stem), number, LPCTSTR(extension));
    return numbered;
}

CString Folded(CString name)
{
    name.MakeLower();
    return name;
}

// Whether the file at path is itself a regular file, never one a link leads to (a link is the
// breeder's, whatever it leads to), that holds exactly the bytes of the file at source.
bool HoldsSameBytes(const CString& path, const CString& source)
{
    struct stat entry;
    struct stat opened;
    if (::lstat(path.ToUtf8().c_str(), &entry) != 0 || !S_ISREG(entry.st_mode)) return false;
    try {
        CFile file(path, CFile::modeRead);
        // The file read must be the one looked at, not one put under the name in between.
        if (::fstat(file.m_hFile, &opened) != 0 || opened.st_dev != entry.st_dev ||
            opened.st_ino != entry.st_ino)
            return false;
        CFile original(source, CFile::modeRead);
        if (file.GetLength() != original.GetLength()) return false; // spares reading the bytes
        std::vector<char> held(kCopyChunk);
        std::vector<char> wanted(kCopyChunk);
        for (;;) {
            const UINT got = original.Read(wanted.data(), kCopyChunk);
            if (file.Read(held.data(), kCopyChunk) != got ||
                !std::equal(held.begin(), held.begin() + got, wanted.begin()))
                return false;
            if (got == 0) return true;
        }
    } catch (CFileException&) {
        // Either end unreadable: nothing that can be vouched for.
        return false;
    }
}

// Copies source to a new file at destination, which takes its name only while nothing has it, so that
// a file put there since the name was chosen stays.
void CopyFile(const CString& source, const CString& destination)
{
    CFile in(source, CFile::modeRead);
    std::vector<char> buffer(kCopyChunk);
    SaveNewFile(destination, [&](CFile& out) {
        for (UINT got; (got = in.Read(buffer.data(), kCopyChunk)) > 0;)
            out.Write(buffer.data(), got);
    });
}

} // namespace

CWebPictures::CWebPictures(const CString& mainFile)
{
    // The folder stands beside the main file and takes its name without the extension, as the other
    // files of the export do.
    const int slash = mainFile.ReverseFind('/');
    const int dot = mainFile.ReverseFind('.');
    const CString base = mainFile.Mid(slash + 1, (dot > slash ? dot : mainFile.GetLength()) - slash - 1);
    m_strFolderName = WebSafeFileName(base + kFolderSuffix);
    m_strFolder = mainFile.Left(slash + 1) + m_strFolderName;
}

CString CWebPictures::Publish(const CString& storedName)
{
    CString name = storedName;
    name.Trim();
    if (name.IsEmpty()) return name;
    if (IsWebAddress(name)) return name;
    CString source = FindFileInFolders(name, GetPictureSearchFolders());
    source.Replace('\\', '/');
    // A name no picture folder holds is no file of the program's, wherever the program was started.
    if (IsRelativePath(source) || !IsRegularFile(source)) return CString();
    const auto known = m_addresses.find(source);
    if (known != m_addresses.end()) return known->second;

    // The name is settled here, before the line that gives the address is written.
    if (!m_bFolderRead) ReadFolder();
    const CString wanted = WebSafeFileName(source.Mid(source.ReverseFind('/') + 1));
    CString copy = wanted;
    bool there = false;
    for (int number = 2; !MayTake(copy, source, there); ++number)
        copy = NumberedName(wanted, number);
    m_takenNames.insert(Folded(copy));
    m_copies.push_back({source, InFolder(copy), there});
    const CString address = m_strFolderName + "/" + copy;
    m_addresses[source] = address;
    return address;
}

void CWebPictures::ReadFolder()
{
    m_bFolderRead = true;
    for (const CString& name : GetNamesBeside(m_strFolder + "/"))
        if (name != "." && name != "..") m_folderNames.emplace(Folded(name), name);
}

bool CWebPictures::MayTake(const CString& name, const CString& source, bool& there) const
{
    const CString folded = Folded(name);
    if (m_takenNames.count(folded) != 0) return false;
    const auto [first, last] = m_folderNames.equal_range(folded);
    there = first != last;
    if (!there) return true;
    // Only a name one file has can name the copy, for a second that differs by case alone would stand
    // for it on a server that ignores case; and spelt as the copy's, for on a disk that ignores case
    // the copy's spelling opens that file too, but on the server names nothing.
    return std::next(first) == last && first->second == name && HoldsSameBytes(InFolder(name), source);
}

EExportOutcome CWebPictures::CopyAll(const std::function<BOOL()>& step)
{
    if (m_copies.empty()) return EExportOutcome::kDone;
    struct stat info;
    if (::mkdir(m_strFolder.ToUtf8().c_str(), 0777) != 0 &&
        !(errno == EEXIST && ::stat(m_strFolder.ToUtf8().c_str(), &info) == 0 && S_ISDIR(info.st_mode))) {
        ShowWarningText(GetFileErrorMessage(FileErrorFolderCreate, m_strFolder, 0));
        return EExportOutcome::kFailed;
    }
    for (const CCopy& copy : m_copies) {
        try {
            if (!copy.m_bThere) CopyFile(copy.m_strSource, copy.m_strDestination);
        } catch (CFileException& e) {
            // Whichever end failed is named: the picture that could not be read, or its copy.
            const bool reading = e.m_strFileName == copy.m_strSource;
            CString text = GetFileErrorMessage(reading ? FileErrorRead : FileErrorWrite,
                                               reading ? copy.m_strSource : copy.m_strDestination, 0);
            if (e.m_cause == CFileException::notRegularFile || e.m_lOsError == EEXIST)
                text += e.GetErrorMessage();
            ShowWarningText(text);
            return EExportOutcome::kFailed;
        }
        if (!step()) return EExportOutcome::kCancelled;
    }
    return EExportOutcome::kDone;
}
