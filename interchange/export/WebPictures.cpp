#include "interchange/export/WebPictures.h"

#include "persist/FileErrorMessage.h"
#include "persist/PathParts.h"
#include "persist/UiServices.h"
#include "pictures/PictureFolders.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/FileSave.h"
#include "text/Path.h"

#include <cerrno>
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

void CopyFile(const CString& source, const CString& destination)
{
    CFile in(source, CFile::modeRead);
    std::vector<char> buffer(kCopyChunk);
    SaveFile(destination, [&](CFile& out) {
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

    const CString own = WebSafeFileName(source.Mid(source.ReverseFind('/') + 1));
    CString copy = own;
    for (int number = 2; m_takenNames.count(Folded(copy)) != 0; ++number)
        copy = NumberedName(own, number);
    m_takenNames.insert(Folded(copy));
    m_copies.push_back({source, m_strFolder + "/" + copy});
    const CString address = m_strFolderName + "/" + copy;
    m_addresses[source] = address;
    return address;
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
            CopyFile(copy.m_strSource, copy.m_strDestination);
        } catch (CFileException& e) {
            // Whichever end failed is named: the picture that could not be read, or its copy.
            const bool reading = e.m_strFileName == copy.m_strSource;
            CString text = GetFileErrorMessage(reading ? FileErrorRead : FileErrorWrite,
                                               reading ? copy.m_strSource : copy.m_strDestination, 0);
            if (e.m_cause == CFileException::notRegularFile) text += e.GetErrorMessage();
            ShowWarningText(text);
            return EExportOutcome::kFailed;
        }
        if (!step()) return EExportOutcome::kCancelled;
    }
    return EExportOutcome::kDone;
}
