#include "store/document/VersionRotation.h"

#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/FileSave.h"
#include "platform/base/HiddenName.h"
#include "platform/base/ReplacementFile.h"

#include <algorithm>
#include <cerrno>
#include <set>
#include <string>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The rotation file: "." and the database's name, this and a generation number, "." and one mark
// per version slot of the rotation, newest first, telling whether the slot held a version.
constexpr const char* kRotationInfix = ".rotation";
constexpr char kSlotHeld = '1';
constexpr char kSlotEmpty = '0';
// The hidden files of the rotations under way in this process. Each is its own rotation's to finish or
// undo, whoever else puts the database's versions right meanwhile (a restore opens the database it
// put in place before its rotation stands).
std::set<std::string>& LiveRotationFiles()
{
    static std::set<std::string> files;
    return files;
}

// Read at a time where version 1 is compared with the database byte by byte.
constexpr UINT kCompareChunk = 65536;

bool PathExists(const CString& path)
{
    struct stat info;
    return ::lstat(path.ToUtf8().c_str(), &info) == 0;
}

int FolderEnd(const CString& path)
{
    return path.ReverseFind('/') + 1;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The versions of path that a rotation keeping count versions uses, newest first.
std::vector<CString> VersionSlots(const CString& path, int count)
{
    std::vector<CString> slots;
    for (int k = 1; k <= count && k <= kMaxDatabaseVersions; ++k)
        slots.push_back(GetDatabaseVersionPath(path, k));
    return slots;
}

// A rotation file of the database, read from its name.
struct CRotationFile
{
    CString m_strPath;
    int m_nGeneration = 0;
    CString m_strSlots; // a mark per slot
};

// Read from the end, where the rotation's own part of the name stands whatever the database's name.
bool ReadRotationFileName(const CString& database, const CString& name, CRotationFile& file)
{
    const int marksAt = name.ReverseFind('.') + 1;
    const int marks = name.GetLength() - marksAt;
    if (marksAt == 0 || marks < 1 || marks > kMaxDatabaseVersions) return false;
    for (int i = marksAt; i < name.GetLength(); ++i)
        if (name[i] != kSlotHeld && name[i] != kSlotEmpty) return false;
    // Generations stay far below this: one more than the highest left, and few are ever left.
    constexpr int kGenerationDigits = 6;
    int digitsAt = marksAt - 1;
    while (digitsAt > 0 && IsDigit(name[digitsAt - 1]) && marksAt - 1 - digitsAt < kGenerationDigits)
        --digitsAt;
    const int infix = int(std::char_traits<char>::length(kRotationInfix));
    if (digitsAt == marksAt - 1 || digitsAt < infix || name.Mid(digitsAt - infix, infix) != kRotationInfix)
        return false;
    const int suffixAt = digitsAt - infix;
    if (!IsHiddenNameOf(database.Mid(FolderEnd(database)), name, name.GetLength() - suffixAt)) return false;
    int generation = 0;
    for (int i = digitsAt; i < marksAt - 1; ++i)
        generation = generation * 10 + (name[i] - '0');
    file = {database.Left(FolderEnd(database)) + name, generation, name.Mid(marksAt)};
    return true;
}

// Earlier saves kept the rotation file of a name too long for it under the name's first 64 characters
// with "~" at its end, and never read it back: such a file may hold a version, and is named.
bool IsRotationFileOfEarlierSaves(const CString& database, const CString& name)
{
    constexpr int kEarlierStemLength = 64;
    const CString own = database.Mid(FolderEnd(database));
    if (own.GetLength() <= kEarlierStemLength || name.IsEmpty() || name[name.GetLength() - 1] != '~')
        return false;
    CRotationFile file;
    return ReadRotationFileName(database.Left(FolderEnd(database)) + own.Left(kEarlierStemLength),
                                name.Left(name.GetLength() - 1), file);
}

// The database's rotation files, the newest first; those of earlier saves into *earlier, when given.
std::vector<CRotationFile> FindRotationFiles(const CString& database, std::vector<CString>* earlier = nullptr)
{
    std::vector<CRotationFile> files;
    CRotationFile file;
    for (const CString& name : GetNamesBeside(database)) {
        if (ReadRotationFileName(database, name, file))
            files.push_back(file);
        else if (earlier && IsRotationFileOfEarlierSaves(database, name))
            earlier->push_back(database.Left(FolderEnd(database)) + name);
    }
    std::sort(files.begin(), files.end(), [](const CRotationFile& a, const CRotationFile& b) {
        return a.m_nGeneration > b.m_nGeneration;
    });
    return files;
}

// A fresh rotation file's path for the slots, of a generation above every one left.
CString NewRotationPath(const CString& database, const CString& slots)
{
    const std::vector<CRotationFile> left = FindRotationFiles(database);
    const CString folder = database.Left(FolderEnd(database));
    const CString name = database.Mid(FolderEnd(database));
    for (int generation = left.empty() ? 1 : left.front().m_nGeneration + 1;; ++generation) {
        CString suffix;
        suffix.Format("%s%d.%s", kRotationInfix, generation, LPCTSTR(slots));
        const CString path = folder + GetHiddenNameOf(name, suffix);
        if (!PathExists(path)) return path;
    }
}

// Whether version 1 is the database itself, as a rotation makes it before the database is replaced:
// the same file, or where the file system has no links a copy of the same bytes.
bool IsTheDatabase(const CString& version, const CString& database)
{
    struct stat one, other;
    if (::stat(version.ToUtf8().c_str(), &one) != 0 || ::stat(database.ToUtf8().c_str(), &other) != 0)
        return false;
    if (one.st_dev == other.st_dev && one.st_ino == other.st_ino) return true;
    if (one.st_size != other.st_size) return false;
    CFile first(version, CFile::modeRead), second(database, CFile::modeRead);
    std::vector<char> a(kCompareChunk), b(kCompareChunk);
    for (;;) {
        const UINT got = first.Read(a.data(), kCompareChunk);
        if (second.Read(b.data(), kCompareChunk) != got || !std::equal(a.begin(), a.begin() + got, b.begin()))
            return false;
        if (got == 0) return true;
    }
}

enum class EResolved
{
    done,
    leftBehind, // the rotation stands, but its file could not be removed
    unfit,      // the versions are in no state that the rotation passes through
};

// Undoes or completes one interrupted rotation. Raises CFileException when a step of the undoing
// fails: what is left is a state the rotation passes through, which the next save takes up again.
EResolved ResolveRotation(const CString& database, const CRotationFile& rotation)
{
    const int count = rotation.m_strSlots.GetLength();
    const std::vector<CString> slots = VersionSlots(database, count);
    std::vector<bool> held(size_t(count), false), present(size_t(count), false);
    for (int i = 0; i < count; ++i) {
        held[size_t(i)] = rotation.m_strSlots[i] == kSlotHeld;
        present[size_t(i)] = PathExists(slots[size_t(i)]);
    }
    // Every version moved up by one and version 1 made: the database was replaced, and the rotation
    // stands, unless version 1 is still the database itself.
    bool movedUp = present[0];
    for (int i = 1; i < count; ++i)
        movedUp = movedUp && present[size_t(i)] == held[size_t(i - 1)];
    // The slot the moving up had reached: the versions above it moved, those below it not yet.
    int reached = -1;
    if (movedUp) {
        if (!IsTheDatabase(slots[0], database)) {
            try {
                CFile::Remove(rotation.m_strPath);
            } catch (CFileException&) {
                return EResolved::leftBehind;
            }
            return EResolved::done;
        }
        CFile::Remove(slots[0]);
        reached = 0;
    } else {
        for (int p = 0; p < count && reached < 0; ++p) {
            bool fits = !present[size_t(p)];
            for (int i = 0; i < count - 1 && fits; ++i)
                fits =
                    i < p ? present[size_t(i)] == held[size_t(i)] : present[size_t(i + 1)] == held[size_t(i)];
            if (fits) reached = p;
        }
        if (reached < 0) return EResolved::unfit;
    }
    for (int i = reached + 1; i < count; ++i)
        if (present[size_t(i)]) CFile::Rename(slots[size_t(i)], slots[size_t(i - 1)]);
    if (held[size_t(count - 1)])
        CFile::Rename(rotation.m_strPath, slots[size_t(count - 1)]);
    else
        CFile::Remove(rotation.m_strPath);
    return EResolved::done;
}

} // namespace

CString GetDatabaseVersionPath(LPCTSTR path, int k)
{
    CString version = path;
    if (!version.IsEmpty()) version.SetAt(version.GetLength() - 1, char('0' + k));
    return version;
}

BOOL DatabaseNameKeepsVersions(LPCTSTR path)
{
    const CString database = path;
    const CString name = database.Mid(FolderEnd(database));
    return !name.IsEmpty() && !IsDigit(name[name.GetLength() - 1]);
}

BOOL IsVersionRotationFile(LPCTSTR path, const CString& name)
{
    CRotationFile file;
    return ReadRotationFileName(CString(path), name, file);
}

void CVersionRotation::Recover(LPCTSTR path)
{
    const CString database = path;
    // A rotation is judged by what stands at the database's name, and no state of one leaves the name
    // empty: a save or a restore replaces the database in one rename, and nothing else of a rotation
    // moves it. Nothing there is a database moved or deleted since (a recent file opened after the
    // breeder moved the herd): whether its save had replaced it is known only to the file that went,
    // so its versions and the rotation's file wait as they are, for the database to come back.
    struct stat info;
    const bool there = ::stat(database.ToUtf8().c_str(), &info) == 0;
    if (!there && (errno == ENOENT || errno == ENOTDIR)) return;
    // A name that keeps no versions had them rotate only under an older program, which took names
    // that may be other databases' for them: what such a rotation left is named, never moved. So is
    // what a rotation left beside a name that cannot be looked at.
    bool unfit = !there || !DatabaseNameKeepsVersions(path);
    std::vector<CString> earlier;
    for (const CRotationFile& rotation : FindRotationFiles(database, &earlier)) {
        // Older rotations were put right, or named, before this one began.
        if (LiveRotationFiles().count(rotation.m_strPath.ToUtf8())) break;
        // An older rotation went before the newer ones began: it is judged only once they are put
        // right, and not at all once one of them fits nothing.
        const EResolved resolved = unfit ? EResolved::unfit : ResolveRotation(database, rotation);
        if (resolved == EResolved::done) continue;
        unfit = unfit || resolved == EResolved::unfit;
        m_unresolved.push_back(rotation.m_strPath);
    }
    m_unresolved.insert(m_unresolved.end(), earlier.begin(), earlier.end());
}

void CVersionRotation::Rotate(LPCTSTR path, int backupCount)
{
    const CString database = path;
    Recover(path);
    const std::vector<CString> slots = VersionSlots(database, backupCount);
    if (slots.empty() || !DatabaseNameKeepsVersions(path)) return;
    CString marks;
    for (const CString& slot : slots)
        marks += PathExists(slot) ? kSlotHeld : kSlotEmpty;
    // The oldest kept version waits in the rotation file until the save stands, so that a failed
    // save can give it back.
    const CString rotationFile = NewRotationPath(database, marks);
    if (marks[marks.GetLength() - 1] == kSlotHeld) {
        CFile::Rename(slots.back(), rotationFile);
        m_strDroppedFrom = slots.back();
    } else {
        CFile(rotationFile, CFile::modeCreateNew | CFile::modeWrite).Close();
    }
    m_strRotationFile = rotationFile;
    LiveRotationFiles().insert(rotationFile.ToUtf8());
    for (size_t k = slots.size() - 1; k-- > 0;) {
        if (marks[int(k)] != kSlotHeld) continue;
        CFile::Rename(slots[k], slots[k + 1]);
        m_moved.emplace_back(slots[k], slots[k + 1]);
    }
    // Version 1 shares the current file's bytes; where the file system has no hard links it is a
    // flushed copy, so that a failure leaves no half copy.
    LinkOrCopyFile(database, slots.front());
    m_strMadeFirst = slots.front();
}

void CVersionRotation::Undo()
{
    if (!m_strMadeFirst.IsEmpty()) ::unlink(m_strMadeFirst.ToUtf8().c_str());
    m_strMadeFirst.Empty();
    for (auto it = m_moved.rbegin(); it != m_moved.rend(); ++it)
        ::rename(it->second.ToUtf8().c_str(), it->first.ToUtf8().c_str());
    m_moved.clear();
    if (!m_strRotationFile.IsEmpty()) {
        if (!m_strDroppedFrom.IsEmpty())
            ::rename(m_strRotationFile.ToUtf8().c_str(), m_strDroppedFrom.ToUtf8().c_str());
        else
            ::unlink(m_strRotationFile.ToUtf8().c_str());
    }
    LiveRotationFiles().erase(m_strRotationFile.ToUtf8());
    m_strRotationFile.Empty();
    m_strDroppedFrom.Empty();
}

BOOL CVersionRotation::PutBack(LPCTSTR path)
{
    if (m_strMadeFirst.IsEmpty()) {
        Undo();
        return FALSE;
    }
    try {
        CFile::Rename(m_strMadeFirst, path);
    } catch (CFileException&) {
        // The rotation stands, version 1 holding the file: what it leaves is named as unresolved.
        for (const CString& left : Finish())
            m_unresolved.push_back(left);
        throw;
    }
    m_strMadeFirst.Empty();
    Undo();
    return TRUE;
}

std::vector<CString> CVersionRotation::Finish()
{
    m_strMadeFirst.Empty();
    m_moved.clear();
    std::vector<CString> left;
    if (!m_strRotationFile.IsEmpty()) {
        try {
            CFile::Remove(m_strRotationFile);
        } catch (CFileException&) {
            // The next rotation removes it too, but until then the user sees a file nobody explained.
            left.push_back(m_strRotationFile);
        }
    }
    LiveRotationFiles().erase(m_strRotationFile.ToUtf8());
    m_strRotationFile.Empty();
    m_strDroppedFrom.Empty();
    return left;
}

std::vector<CString> CVersionRotation::TakeUnresolved()
{
    return std::exchange(m_unresolved, {});
}
