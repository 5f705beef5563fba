#include "interchange/export/WebPictures.h"

#include "persist/Crc32.h"
#include "persist/FileErrorMessage.h"
#include "persist/PathParts.h"
#include "persist/UiServices.h"
#include "pictures/PictureFolders.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/FileSave.h"
#include "platform/base/ReplacementFile.h"
#include "text/Path.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr UINT kCopyChunk = 1 << 16;
constexpr const char* kFolderSuffix = "_pictures";
// A list longer than this is no list of the export's: ten thousand copies take less than a megabyte.
constexpr ULONGLONG kMaxCopyListBytes = 16 << 20;
constexpr int kCrcDigits = 8;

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

// A copy's name as the export makes them, and no other: web-safe, not hidden and not empty.
bool IsCopyName(const CString& name)
{
    return WebSafeFileName(name) == name;
}

// A line of the copy list, "name|length|check value"; false for anything else.
bool ReadCopyListLine(const std::string& line, CString& name, ULONGLONG& length, DWORD& crc)
{
    const size_t bar = line.find('|');
    const size_t secondBar = bar == std::string::npos ? bar : line.find('|', bar + 1);
    if (secondBar == std::string::npos) return false;
    name = CString(line.substr(0, bar).c_str());
    const std::string lengthText = line.substr(bar + 1, secondBar - bar - 1);
    const std::string crcText = line.substr(secondBar + 1);
    if (!IsCopyName(name) || lengthText.empty() || crcText.size() != size_t(kCrcDigits)) return false;
    if (lengthText.find_first_not_of("0123456789") != std::string::npos ||
        crcText.find_first_not_of("0123456789abcdef") != std::string::npos)
        return false;
    length = std::strtoull(lengthText.c_str(), nullptr, 10);
    crc = DWORD(std::strtoul(crcText.c_str(), nullptr, 16));
    return true;
}

// A regular file itself, never through a link: only such a file is taken for a copy of the export's.
bool IsPlainFile(const CString& path, ULONGLONG* length = nullptr)
{
    struct stat info;
    if (::lstat(path.ToUtf8().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (length) *length = ULONGLONG(info.st_size);
    return true;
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
    bool overOwn = false;
    for (int number = 2; !MayTake(copy, overOwn); ++number)
        copy = NumberedName(wanted, number);
    m_takenNames.insert(Folded(copy));
    m_copies.push_back({source, copy, overOwn});
    const CString address = m_strFolderName + "/" + copy;
    m_addresses[source] = address;
    return address;
}

void CWebPictures::ReadFolder()
{
    m_bFolderRead = true;
    std::set<CString> present;
    for (const CString& name : GetNamesBeside(InFolder(kCopyListName)))
        if (name != "." && name != "..") present.insert(name);
    ReadCopyList(present);
    for (const CString& name : present) {
        const auto own = m_ownCopies.find(Folded(name));
        if (own == m_ownCopies.end() || own->second.m_strName != name) m_otherNames.insert(Folded(name));
    }
}

void CWebPictures::ReadCopyList(const std::set<CString>& present)
{
    if (present.count(kCopyListName) == 0) return;
    const CString path = InFolder(kCopyListName);
    ULONGLONG length = 0;
    if (!IsPlainFile(path, &length) || length > kMaxCopyListBytes) {
        m_bCopyListOurs = false;
        return;
    }
    std::string text;
    try {
        CFile in(path, CFile::modeRead);
        text.resize(size_t(length));
        text.resize(in.Read(text.data(), UINT(length)));
    } catch (CFileException&) {
        m_bCopyListOurs = false;
        return;
    }
    const std::string firstLine = std::string(kCopyListFirstLine) + "\n";
    if (text.compare(0, firstLine.size(), firstLine) != 0) {
        m_bCopyListOurs = false;
        return;
    }
    m_bCopyListThere = true;
    // A line that does not read, or names a file that is gone, is left out.
    for (size_t at = firstLine.size(), end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        if (end == std::string::npos) break; // a line cut short
        COwnCopy own;
        if (ReadCopyListLine(text.substr(at, end - at), own.m_strName, own.m_written.m_nLength,
                             own.m_written.m_nCrc) &&
            present.count(own.m_strName) != 0)
            m_ownCopies.emplace(Folded(own.m_strName), own);
    }
}

bool CWebPictures::MayTake(const CString& name, bool& overOwn)
{
    const CString folded = Folded(name);
    if (m_takenNames.count(folded) != 0 || m_otherNames.count(folded) != 0) return false;
    const auto own = m_ownCopies.find(folded);
    overOwn = own != m_ownCopies.end();
    if (!overOwn) return true;
    if (own->second.m_strName == name && IsAsWritten(own->second)) return true;
    // Changed since the export wrote it, or named apart by case only: another's from now on.
    m_ownCopies.erase(own);
    m_otherNames.insert(folded);
    return false;
}

bool CWebPictures::IsAsWritten(const COwnCopy& own) const
{
    const CString path = InFolder(own.m_strName);
    ULONGLONG length = 0;
    if (!IsPlainFile(path, &length) || length != own.m_written.m_nLength) return false;
    try {
        CFile in(path, CFile::modeRead);
        std::vector<char> buffer(kCopyChunk);
        DWORD crc = 0;
        for (UINT got; (got = in.Read(buffer.data(), kCopyChunk)) > 0;)
            crc = ComputeCrc32(buffer.data(), got, crc);
        return crc == own.m_written.m_nCrc;
    } catch (CFileException&) {
        return false;
    }
}

CWebPictures::CWritten CWebPictures::CopyPicture(const CCopy& copy) const
{
    CFile in(copy.m_strSource, CFile::modeRead);
    std::vector<char> buffer(kCopyChunk);
    CWritten written;
    const auto write = [&](CFile& out) {
        written = CWritten();
        for (UINT got; (got = in.Read(buffer.data(), kCopyChunk)) > 0;) {
            out.Write(buffer.data(), got);
            written.m_nLength += got;
            written.m_nCrc = ComputeCrc32(buffer.data(), got, written.m_nCrc);
        }
    };
    const CString destination = InFolder(copy.m_strName);
    if (copy.m_bOverOwn)
        SaveFile(destination, write);
    else
        SaveNewFile(destination, write); // a file put there since the name was chosen stays
    return written;
}

void CWebPictures::SaveCopyList() const
{
    std::string text = std::string(kCopyListFirstLine) + "\n";
    for (const auto& [folded, own] : m_ownCopies) {
        CString line;
        line.Format("%s|%llu|%08lx\n", LPCTSTR(own.m_strName), (unsigned long long)own.m_written.m_nLength,
                    (unsigned long)own.m_written.m_nCrc);
        text += line.Str();
    }
    const auto write = [&text](CFile& out) { out.Write(text.data(), UINT(text.size())); };
    if (m_bCopyListThere)
        SaveFile(InFolder(kCopyListName), write);
    else
        SaveNewFile(InFolder(kCopyListName), write);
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
    EExportOutcome outcome = EExportOutcome::kDone;
    for (const CCopy& copy : m_copies) {
        try {
            m_ownCopies[Folded(copy.m_strName)] = {copy.m_strName, CopyPicture(copy)};
        } catch (CFileException& e) {
            // Whichever end failed is named: the picture that could not be read, or its copy.
            const bool reading = e.m_strFileName == copy.m_strSource;
            const CString failed = reading ? copy.m_strSource : InFolder(copy.m_strName);
            CString text = GetFileErrorMessage(reading ? FileErrorRead : FileErrorWrite, failed, 0);
            if (e.m_cause == CFileException::notRegularFile || e.m_lOsError == EEXIST)
                text += e.GetErrorMessage();
            ShowWarningText(text);
            outcome = EExportOutcome::kFailed;
            break;
        }
        if (!step()) {
            outcome = EExportOutcome::kCancelled;
            break;
        }
    }
    // Listed whatever the outcome, so that the next export knows the copies made for its own. Where a
    // file of another's has the list's name, nothing is listed: the copies are then the breeder's.
    if (!m_bCopyListOurs) return outcome;
    try {
        SaveCopyList();
    } catch (CFileException&) {
        if (outcome != EExportOutcome::kDone) return outcome; // the user was told of the failure already
        ShowWarningText(GetFileErrorMessage(FileErrorWrite, InFolder(kCopyListName), 0));
        return EExportOutcome::kFailed;
    }
    return outcome;
}
