/*
 * Lists, checks and changes files and folders for a tree view, with std::filesystem doing most of
 * the disk work and Qt supplying the trash, the home folder and the properties. Paths arrive as
 * the program's own text, become UTF-8 in FileTreeFsPath before they reach the disk, and return
 * through FileTreeText. The std::filesystem calls that reach the disk take an error_code, so a
 * failure ends in FALSE or a shorter list instead of an exception. Nothing is remembered between
 * calls: every answer comes from the disk as it is then.
 */
#include "ui/filetree/FileTreeOperations.h"

#include "platform/base/Codepage.h"
#include "platform/gui/QtText.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path FileTreeFsPath(const CString& path)
{
    return fs::path(path.ToUtf8());
}

CString FileTreeText(const fs::path& path)
{
    return CString(Utf8ToCp1252(path.string()).c_str());
}

// The texts of an item's properties.
constexpr const char* kPropertyKindLine = "Type: %s";
// The later lines bring their own line break, so leaving out the size of a folder leaves no blank
// line.
constexpr const char* kPropertySizeLine = "\nSize: %lld bytes";
constexpr const char* kPropertyModifiedLine = "\nModified: %s";
constexpr const char* kKindFile = "File";
constexpr const char* kKindFolder = "Folder";
constexpr const char* kKindLink = "Link";

bool IsHiddenName(const CString& name)
{
    return !name.IsEmpty() && name[0] == '.';
}

void SortIgnoringCase(std::vector<CString>& names, CStringArray& out)
{
    // Names that differ only in case, such as "Readme" and "README", compare equal here, and
    // std::sort promises no order between them.
    std::sort(names.begin(), names.end(),
              [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    out.RemoveAll();
    for (const CString& name : names)
        out.Add(name);
}

// The trailing "/" of a folder path taken off, the root kept.
CString WithoutTrailingSlash(CString path)
{
    while (path.GetLength() > 1 && path[path.GetLength() - 1] == '/')
        path = path.Left(path.GetLength() - 1);
    return path;
}

} // namespace

void GetFileTreeTopFolders(CStringArray& folders)
{
    folders.RemoveAll();
    folders.Add("/");
    // A home folder the program cannot spell is left out rather than shown as another folder.
    const QString home = QDir::homePath();
    CString spelled;
    // A home folder of "/" would only repeat the entry added above.
    if (!home.isEmpty() && home != "/" && PathFromQString(home, &spelled)) folders.Add(spelled);
}

void ListFileTreeFolder(const CString& folder, BOOL bShowFiles, CStringArray& folders, CStringArray& files)
{
    std::vector<CString> folderNames;
    std::vector<CString> fileNames;
    std::error_code error;
    for (fs::directory_iterator it(FileTreeFsPath(folder), error), end; !error && it != end;
         it.increment(error)) {
        // A name the program cannot spell is not shown: with '?' for its letter, opening, renaming or
        // removing it would act on another file.
        CString name;
        if (!CString::TryFromUtf8(it->path().filename().string(), &name)) continue;
        // A separate error code keeps one bad entry from ending the loop, which stops on error. A
        // link that points nowhere is no directory and so is listed among the files.
        std::error_code typeError;
        if (it->is_directory(typeError))
            folderNames.push_back(name);
        else if (bShowFiles && !IsHiddenName(name))
            fileNames.push_back(name);
    }
    SortIgnoringCase(folderNames, folders);
    SortIgnoringCase(fileNames, files);
}

// Stops at the first entry that counts. The tests must stay the same as in ListFileTreeFolder, or
// a folder could show an expand button and then open empty.
BOOL FileTreeFolderHasChildren(const CString& folder, BOOL bShowFiles)
{
    std::error_code error;
    for (fs::directory_iterator it(FileTreeFsPath(folder), error), end; !error && it != end;
         it.increment(error)) {
        CString name;
        if (!CString::TryFromUtf8(it->path().filename().string(), &name)) continue;
        std::error_code typeError;
        if (it->is_directory(typeError)) return TRUE;
        if (bShowFiles && !IsHiddenName(name)) return TRUE;
    }
    return FALSE;
}

BOOL IsAcceptableItemName(const CString& name)
{
    return !name.IsEmpty() && name != "." && name != ".." && name.Find('/') < 0 && name.Find('\0') < 0;
}

BOOL RenameFileTreeItem(const CString& path, const CString& newName, CString& newPath)
{
    if (!IsAcceptableItemName(newName)) return FALSE;
    // The slash has to go first: parent_path of "/a/b/" is "/a/b", so the new name would land
    // inside the item instead of beside it.
    const fs::path from = FileTreeFsPath(WithoutTrailingSlash(path));
    const fs::path to = from.parent_path() / FileTreeFsPath(newName);
    std::error_code error;
    // rename(2) would replace a file of that name without a word.
    if (fs::symlink_status(from, error).type() == fs::file_type::not_found) return FALSE;
    // symlink_status looks at the entry itself, so even a link that points nowhere keeps its name
    // taken. An unchanged name fails here too, as the item itself holds it.
    if (fs::symlink_status(to, error).type() != fs::file_type::not_found) return FALSE;
    fs::rename(from, to, error);
    if (error) return FALSE;
    newPath = FileTreeText(to);
    return TRUE;
}

BOOL DeleteFileTreeItem(const CString& path, BOOL bPermanent)
{
    const fs::path target = FileTreeFsPath(WithoutTrailingSlash(path));
    std::error_code error;
    // "/" equals its own root path and is refused, and so is an empty path, whose root path is
    // empty as well.
    if (target == target.root_path() || fs::symlink_status(target, error).type() == fs::file_type::not_found)
        return FALSE;
    if (!bPermanent) {
        // The trash moves the entry itself: a link goes, not what it points at.
        QString name = QString::fromStdString(target.string());
        return QFile::moveToTrash(name) ? TRUE : FALSE;
    }
    // remove_all removes a link itself and never follows links inside a folder.
    fs::remove_all(target, error);
    // After an error part of a folder may already be gone, so FALSE does not mean that nothing
    // changed.
    return error ? FALSE : TRUE;
}

BOOL IsValidFileTreeDropTarget(const CString& dragged, const CString& target)
{
    // Normalizing works on the text alone: "/a/./b" and "/a/b" become equal, but links are not
    // resolved.
    const fs::path from = FileTreeFsPath(WithoutTrailingSlash(dragged)).lexically_normal();
    const fs::path to = FileTreeFsPath(WithoutTrailingSlash(target)).lexically_normal();
    std::error_code error;
    if (!fs::is_directory(to, error)) return FALSE;
    if (to == from || to == from.parent_path()) return FALSE;
    // Below the dragged item: the target's path begins with every component of the dragged one.
    auto toIt = to.begin();
    // With "/a/b" dragged, "/a/b/c" matches both components and the loop runs out, giving FALSE.
    // "/a/bc" differs at the third component, counting the root, and gives TRUE, which a plain
    // text prefix test would get wrong.
    for (auto fromIt = from.begin(); fromIt != from.end(); ++fromIt, ++toIt) {
        if (toIt == to.end() || *toIt != *fromIt) return TRUE;
    }
    return FALSE;
}

BOOL MoveOrCopyFileTreeItem(const CString& path, const CString& folder, BOOL bCopy, CString& newPath)
{
    const fs::path from = FileTreeFsPath(WithoutTrailingSlash(path));
    // The target is the full new path, not the folder: "/a/b" into "/c" gives "/c/b". A trailing
    // slash would leave filename empty.
    const fs::path to = FileTreeFsPath(WithoutTrailingSlash(folder)) / from.filename();
    std::error_code error;
    if (from == from.root_path() || fs::symlink_status(from, error).type() == fs::file_type::not_found)
        return FALSE;
    if (fs::symlink_status(to, error).type() != fs::file_type::not_found) return FALSE;
    if (!bCopy) {
        fs::rename(from, to, error);
        if (!error) {
            newPath = FileTreeText(to);
            return TRUE;
        }
        // A rename cannot cross file systems; only that failure goes on to the copy below, any
        // other ends the move.
        if (error != std::errc::cross_device_link) return FALSE;
    }
    error.clear();
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (error) {
        // A part copy is no copy: what was made goes again.
        std::error_code ignored;
        fs::remove_all(to, ignored);
        return FALSE;
    }
    // The original goes only after the whole copy succeeded, so a failed copy leaves it in place.
    if (!bCopy) fs::remove_all(from, error);
    newPath = FileTreeText(to);
    return TRUE;
}

// The status follows links, so a link to a folder is not a file here. A missing path or a link
// that points nowhere gives FALSE too.
BOOL IsFileTreeFile(const CString& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(FileTreeFsPath(path), error);
    return !error && fs::exists(status) && !fs::is_directory(status);
}

CString DescribeFileTreeItem(const CString& path)
{
    const QFileInfo info(QString::fromStdString(FileTreeFsPath(WithoutTrailingSlash(path)).string()));
    // exists() follows links and is false for one that points nowhere; the second test still lets
    // such a link be described.
    if (!info.exists() && !info.isSymLink()) return CString();
    CString text;
    text.Format(kPropertyKindLine, info.isSymLink() ? kKindLink : info.isDir() ? kKindFolder : kKindFile);
    // isDir() follows links as well: a link to a folder reads "Link" without a size, and a link to
    // a file shows the size of that file.
    if (!info.isDir()) {
        CString size;
        size.Format(kPropertySizeLine, static_cast<long long>(info.size()));
        text += size;
    }
    const QString modified = QLocale().toString(info.lastModified(), QLocale::ShortFormat);
    CString when;
    when.Format(kPropertyModifiedLine, Utf8ToCp1252(modified.toStdString()).c_str());
    return text + when;
}
