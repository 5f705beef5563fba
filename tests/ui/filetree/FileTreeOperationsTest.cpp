// The file tree's file-system side: listing, expand marks, renaming, deleting and drop targets.

#include "ui/filetree/FileTreeOperations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

// A scratch folder with a few folders and files of its own.
struct TreeFolder
{
    // Declared before `root` because members are initialised in this order and `root` reads the
    // path of `dir`. The folder and all it holds are removed when the struct goes out of scope.
    QTemporaryDir dir;
    fs::path root{dir.path().toStdString()};

    // With no argument this gives `root` itself, since `root / ""` would add a trailing slash and
    // the result would no longer match a path compared as text.
    CString Path(const std::string& relative = "") const
    {
        return CString::FromUtf8((relative.empty() ? root : root / relative).string());
    }
    // Writes exactly one byte, which the properties test counts on for "Size: 1 bytes". The stream
    // makes no folders, so the parent has to be made with Folder first.
    void File(const std::string& relative) const { std::ofstream(root / relative) << "x"; }
    void Folder(const std::string& relative) const { fs::create_directories(root / relative); }
};

// Copies the array into a vector so that EXPECT_EQ compares length, order and text in one go and
// prints both lists when they differ.
std::vector<std::string> Texts(const CStringArray& texts)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        out.emplace_back(texts[i].GetString());
    return out;
}

TEST(FileTreeOperations, ListsFoldersWithHiddenOnesAndVisibleFilesSortedIgnoringCase)
{
    TreeFolder t;
    t.Folder("beta");
    t.Folder("Alpha");
    t.Folder(".config");
    t.File("zeta.png");
    t.File("Eta.png");
    t.File(".hidden");
    CStringArray folders;
    CStringArray files;
    ListFileTreeFolder(t.Path(), TRUE, folders, files);
    EXPECT_EQ((std::vector<std::string>{".config", "Alpha", "beta"}), Texts(folders));
    EXPECT_EQ((std::vector<std::string>{"Eta.png", "zeta.png"}), Texts(files));
    // The arrays still hold the names from the first call, so a count of 0 also shows that the
    // call empties what it is given. The same holds for the three folder names left over when the
    // missing folder is listed.
    ListFileTreeFolder(t.Path(), FALSE, folders, files);
    EXPECT_EQ(0, files.GetSize());
    ListFileTreeFolder(t.Path("missing"), TRUE, folders, files);
    EXPECT_EQ(0, folders.GetSize());
}

TEST(FileTreeOperations, FolderWithOnlyHiddenFilesHasNothingToExpand)
{
    TreeFolder t;
    t.Folder("hidden-only");
    t.File("hidden-only/.a");
    t.Folder("with-file");
    t.File("with-file/b.png");
    t.Folder("with-folder/sub");
    // The only entry is a dot file, so the answer has to be no whether or not files are shown;
    // otherwise the tree would offer an expand mark that opens onto nothing.
    for (BOOL showFiles : {FALSE, TRUE})
        EXPECT_FALSE(FileTreeFolderHasChildren(t.Path("hidden-only"), showFiles));
    EXPECT_FALSE(FileTreeFolderHasChildren(t.Path("with-file"), FALSE));
    EXPECT_TRUE(FileTreeFolderHasChildren(t.Path("with-file"), TRUE));
    // A subfolder counts even when files are not shown, unlike b.png above, whose folder changes
    // its answer with the flag.
    EXPECT_TRUE(FileTreeFolderHasChildren(t.Path("with-folder"), FALSE));
}

TEST(FileTreeOperations, RenameRefusesNamesThatWouldMoveTheItemOrReplaceAnother)
{
    TreeFolder t;
    t.Folder("pics");
    t.File("pics/a.png");
    t.File("pics/b.png");
    CString newPath;
    // The names with a slash would put the file in another folder, the empty and dot names are no
    // file names, and b.png is already taken by a neighbour.
    for (const char* bad : {"", ".", "..", "../a.png", "sub/a.png", "b.png"})
        EXPECT_FALSE(RenameFileTreeItem(t.Path("pics/a.png"), bad, newPath)) << bad;
    EXPECT_TRUE(fs::exists(t.root / "pics/a.png"));
    ASSERT_TRUE(RenameFileTreeItem(t.Path("pics/a.png"), "c.png", newPath));
    // The new path comes back in full, not just as the name that was typed.
    EXPECT_STREQ(t.Path("pics/c.png"), newPath);
    EXPECT_TRUE(fs::exists(t.root / "pics/c.png"));
    EXPECT_FALSE(fs::exists(t.root / "pics/a.png"));
}

TEST(FileTreeOperations, DeletingALinkRemovesTheLinkNeverItsTarget)
{
    TreeFolder t;
    t.Folder("kept");
    t.File("kept/precious.png");
    t.Folder("gone");
    // One link lies inside a folder that is deleted with its contents and the other is deleted by
    // its own path, so both the recursive and the direct case meet a link to `kept`.
    fs::create_directory_symlink(t.root / "kept", t.root / "gone/link");
    fs::create_directory_symlink(t.root / "kept", t.root / "toplink");
    ASSERT_TRUE(DeleteFileTreeItem(t.Path("toplink"), TRUE));
    // symlink_status looks at the link itself. Plain fs::exists follows it, and would also say no
    // for a link left behind after its target had been deleted.
    EXPECT_FALSE(fs::exists(fs::symlink_status(t.root / "toplink")));
    ASSERT_TRUE(DeleteFileTreeItem(t.Path("gone"), TRUE));
    EXPECT_FALSE(fs::exists(t.root / "gone"));
    EXPECT_TRUE(fs::exists(t.root / "kept/precious.png"));
    EXPECT_FALSE(DeleteFileTreeItem(t.Path("gone"), TRUE));
    // This passes the real root folder, so the refusal has to come before any deleting starts.
    EXPECT_FALSE(DeleteFileTreeItem("/", TRUE));
}

TEST(FileTreeOperations, DeleteWithoutShiftGoesToTheTrash)
{
    // A trash of this test's own: the freedesktop trash lives under XDG_DATA_HOME. It lies in the
    // temporary folder, on the file system of the file it takes, so a move that fails is a fault.
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    TreeFolder t;
    t.File("old.png");
    const BOOL trashed = DeleteFileTreeItem(t.Path("old.png"), FALSE);
    // The variable is put back before the result is asserted, because a failing ASSERT returns
    // from the test at once and later tests would then run with a trash folder that is gone.
    qputenv("XDG_DATA_HOME", previous);
    ASSERT_TRUE(trashed);
    EXPECT_FALSE(fs::exists(t.root / "old.png"));
    // The trash is new and empty, so the file keeps its own name there and needs no number to
    // avoid a clash.
    EXPECT_TRUE(fs::exists(fs::path(data.path().toStdString()) / "Trash/files/old.png"));
}

TEST(FileTreeOperations, FolderIsNoDropTargetForItselfItsParentOrItsChildren)
{
    TreeFolder t;
    t.Folder("a/b/c");
    t.Folder("d");
    t.File("d/file.png");
    t.Folder("ab");
    const CString dragged = t.Path("a/b");
    EXPECT_FALSE(IsValidFileTreeDropTarget(dragged, t.Path("a/b/c")));
    EXPECT_FALSE(IsValidFileTreeDropTarget(dragged, t.Path("a/b")));
    // The direct parent is refused because the folder is in it already. The scratch folder, two
    // levels up, is accepted at the end: moving there does change something.
    EXPECT_FALSE(IsValidFileTreeDropTarget(dragged, t.Path("a")));
    EXPECT_FALSE(IsValidFileTreeDropTarget(dragged, t.Path("d/file.png")));
    EXPECT_TRUE(IsValidFileTreeDropTarget(dragged, t.Path("d")));
    // "ab" begins with the text "a" but does not lie inside it, so the check has to compare whole
    // path parts and not just leading characters.
    EXPECT_TRUE(IsValidFileTreeDropTarget(t.Path("a"), t.Path("ab")));
    EXPECT_TRUE(IsValidFileTreeDropTarget(dragged, t.Path()));
}

TEST(FileTreeOperations, TopLevelIsTheRootAndTheHomeFolder)
{
    CStringArray folders;
    GetFileTreeTopFolders(folders);
    ASSERT_GE(folders.GetSize(), 1);
    EXPECT_STREQ("/", folders[0]);
    // When the home folder is the root itself, a second entry is not required. Otherwise the size
    // is asserted first, so that folders[1] is there to read.
    if (QDir::homePath() != "/") {
        ASSERT_EQ(2, folders.GetSize());
        EXPECT_EQ(CString::FromUtf8(QDir::homePath().toStdString()), folders[1]);
    }
}

TEST(FileTreeOperations, MovingAndCopyingIntoAFolderNeverReplaceAnything)
{
    TreeFolder f;
    f.Folder("Cavies/Agouti");
    f.File("Cavies/Agouti/Sow.png");
    fs::create_symlink(f.root / "Cavies/Agouti/Sow.png", f.root / "Cavies/Agouti/Latest.png");
    // An empty folder that shares its name with the one moved later, so that a replacement or a
    // merge would show as contents in it.
    f.Folder("Shows/Cavies");
    f.Folder("Archive");
    CString newPath;

    EXPECT_TRUE(MoveOrCopyFileTreeItem(f.Path("Cavies/Agouti"), f.Path("Archive"), TRUE, newPath));
    EXPECT_STREQ(newPath, f.Path("Archive/Agouti"));
    EXPECT_TRUE(fs::exists(f.root / "Cavies/Agouti/Sow.png")) << "a copy leaves the original";
    EXPECT_TRUE(fs::exists(f.root / "Archive/Agouti/Sow.png"));
    EXPECT_TRUE(fs::is_symlink(f.root / "Archive/Agouti/Latest.png")) << "links are copied as links";

    // The folder holds that name already: nothing moves and nothing is replaced.
    EXPECT_FALSE(MoveOrCopyFileTreeItem(f.Path("Cavies"), f.Path("Shows"), FALSE, newPath));
    EXPECT_TRUE(fs::exists(f.root / "Cavies/Agouti"));
    EXPECT_TRUE(fs::is_empty(f.root / "Shows/Cavies"));

    // The same target now accepts the item, since Shows holds Cavies but no Agouti.
    EXPECT_TRUE(MoveOrCopyFileTreeItem(f.Path("Cavies/Agouti"), f.Path("Shows"), FALSE, newPath));
    EXPECT_FALSE(fs::exists(f.root / "Cavies/Agouti"));
    EXPECT_TRUE(fs::exists(f.root / "Shows/Agouti/Sow.png"));
    EXPECT_FALSE(MoveOrCopyFileTreeItem(f.Path("Missing"), f.Path("Shows"), FALSE, newPath));
}

TEST(FileTreeOperations, PropertiesTellTheKindSizeAndChangeTime)
{
    TreeFolder f;
    f.Folder("Shows");
    f.File("Blaze.png");
    const CString folder = DescribeFileTreeItem(f.Path("Shows"));
    // Find gives the position of the text, or a negative number when it is absent: 0 means the
    // description starts with it, and above 0 means it comes later.
    EXPECT_EQ(folder.Find("Type: Folder"), 0);
    EXPECT_LT(folder.Find("Size:"), 0) << "a folder has no size of its own";
    EXPECT_GT(folder.Find("\nModified: "), 0);
    const CString file = DescribeFileTreeItem(f.Path("Blaze.png"));
    // The match stops after "Modified: " because the time differs from run to run.
    EXPECT_EQ(file.Find("Type: File\nSize: 1 bytes\nModified: "), 0);
    EXPECT_TRUE(DescribeFileTreeItem(f.Path("Missing")).IsEmpty());
    EXPECT_TRUE(IsFileTreeFile(f.Path("Blaze.png")));
    EXPECT_FALSE(IsFileTreeFile(f.Path("Shows")));
    EXPECT_FALSE(IsFileTreeFile(f.Path("Missing")));
}

} // namespace
