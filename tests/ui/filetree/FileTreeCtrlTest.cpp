// The file tree control: selecting paths, refreshing, expand buttons and the item operations.

#include "ui/filetree/FileTreeCtrl.h"

#include "platform/gui/FrameWnd.h"
#include "platform/gui/Keys.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A frame with a file tree over a scratch folder of pictures.
struct FileTreeFixture
{
    // The order of the members matters: root is computed from dir, and dir is destroyed after the
    // tree, so the files are there as long as the control is.
    QTemporaryDir dir;
    fs::path root{dir.path().toStdString()};
    CFrameWnd* frame = new CFrameWnd;
    CFileTreeCtrl tree;

    FileTreeFixture()
    {
        fs::create_directories(root / "Pictures/Cavies/Agouti");
        fs::create_directories(root / "Pictures/Shows");
        // This folder's one file begins with a dot, which makes it hidden. The folder is not empty
        // on disk but has nothing to show.
        fs::create_directories(root / "Hidden only");
        std::ofstream(root / "Hidden only/.thumbs") << "x";
        std::ofstream(root / "Pictures/Cavies/Blaze.png") << "x";
        frame->Create(nullptr, "Files", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 400));
        const DWORD style =
            WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
        tree.Create(nullptr, nullptr, style, CRect(0, 0, 380, 380), frame, 1);
    }
    ~FileTreeFixture()
    {
        // The child window goes before the frame that holds it. The frame came from new and is
        // ended by DestroyWindow, without a delete.
        tree.DestroyWindow();
        frame->DestroyWindow();
    }
    CString Path(const std::string& relative) const { return CString::FromUtf8((root / relative).string()); }
    // Sets the path and fills nothing; a test then calls Refresh or waits for the tree's own first
    // fill.
    void Root() { tree.m_strRoot = CString::FromUtf8(root.string()); }
};

TEST(FileTreeCtrl, FirstFillWaitsForTheOwnersSetUp)
{
    FileTreeFixture f;
    // Set after the window exists, as a dialog's initialisation does.
    f.Root();
    // Before the first fill there are no items, so the path is merely kept, and it is selected
    // once the tree has been read.
    f.tree.SetSelectedPath(f.Path("Pictures/Shows"), FALSE);
    EXPECT_EQ(nullptr, f.tree.GetRootItem());
    // The fill comes from the event loop, which has to run here. That delay is what lets an owner
    // set the root and the options after Create.
    ASSERT_TRUE(PumpUntil([&] { return f.tree.m_bFilled != FALSE; }));
    EXPECT_STREQ(f.Path("Pictures/Shows"), f.tree.GetSelectedPath());
}

TEST(FileTreeCtrl, WithARootAPathOutsideSelectsNothing)
{
    FileTreeFixture f;
    f.Root();
    f.tree.SetSelectedPath(f.Path("Pictures/Cavies"), FALSE);
    f.tree.Refresh();
    EXPECT_STREQ(f.Path("Pictures/Cavies"), f.tree.GetSelectedPath());

    EXPECT_EQ(nullptr, f.tree.SelectPath("/usr/share", FALSE));
    // Path("") is the root with a slash at its end. The root folder is not an item of its own
    // tree, so there is nothing to select, and the earlier selection stays.
    EXPECT_EQ(nullptr, f.tree.SelectPath(f.Path(""), FALSE));
    EXPECT_STREQ(f.Path("Pictures/Cavies"), f.tree.GetSelectedPath());

    // A missing component leaves the deepest folder found selected.
    EXPECT_EQ(nullptr, f.tree.SelectPath(f.Path("Pictures/Shows/2026"), FALSE));
    EXPECT_STREQ(f.Path("Pictures/Shows"), f.tree.GetSelectedPath());
}

TEST(FileTreeCtrl, NamesMatchExactlyFirstThenIgnoringCase)
{
    FileTreeFixture f;
    // Differs from "Pictures" in case alone, so the test needs a file system that tells the two
    // apart.
    fs::create_directories(f.root / "pictures");
    f.Root();
    f.tree.Refresh();
    EXPECT_NE(nullptr, f.tree.SelectPath(f.Path("pictures"), FALSE));
    EXPECT_STREQ(f.Path("pictures"), f.tree.GetSelectedPath());
    // "Pictures" matches exactly, while "CAVIES" and "agouti" match when case is ignored. The path
    // read back has the spelling on disk, not the one asked for.
    EXPECT_NE(nullptr, f.tree.SelectPath(f.Path("Pictures/CAVIES/agouti"), FALSE));
    EXPECT_STREQ(f.Path("Pictures/Cavies/Agouti"), f.tree.GetSelectedPath());
}

TEST(FileTreeCtrl, WithoutARootTheTopLevelIsTheFileSystemRoot)
{
    FileTreeFixture f;
    f.tree.m_bShowFiles = FALSE;
    f.tree.Refresh();
    ASSERT_NE(nullptr, f.tree.GetRootItem());
    EXPECT_STREQ("/", f.tree.GetItemText(f.tree.GetRootItem()));
    // Starting from "/", the folders on the way down are read as the path is followed.
    ASSERT_NE(nullptr, f.tree.SelectPath(f.Path("Pictures/Shows"), FALSE));
    EXPECT_STREQ(f.Path("Pictures/Shows"), f.tree.GetSelectedPath());
}

TEST(FileTreeCtrl, F5KeepsTheSelectedFolder)
{
    FileTreeFixture f;
    f.Root();
    f.tree.Refresh();
    ASSERT_NE(nullptr, f.tree.SelectPath(f.Path("Pictures/Cavies/Agouti"), FALSE));
    // Made after the tree has read Pictures, so finding it later shows that F5 read the disk
    // again.
    fs::create_directories(f.root / "Pictures/New");
    MSG key{};
    key.hwnd = f.tree.m_hWnd;
    key.message = WM_KEYDOWN;
    key.wParam = VK_F5;
    // TRUE means that the tree used the key itself and it goes no further.
    EXPECT_TRUE(f.tree.PreTranslateMessage(&key));
    EXPECT_STREQ(f.Path("Pictures/Cavies/Agouti"), f.tree.GetSelectedPath());
    EXPECT_NE(nullptr, f.tree.SelectPath(f.Path("Pictures/New"), FALSE));
    SaveShot(&f.tree, "file_tree");
}

TEST(FileTreeCtrl, FolderHoldingOnlyHiddenFilesShowsNoExpandButton)
{
    // Tried with files shown as well, because a hidden file must not earn its folder a button in
    // that mode either.
    for (BOOL showFiles : {FALSE, TRUE}) {
        FileTreeFixture f;
        f.Root();
        f.tree.m_bShowFiles = showFiles;
        f.tree.Refresh();
        const HTREEITEM hidden = f.tree.SelectPath(f.Path("Hidden only"), FALSE);
        const HTREEITEM pictures = f.tree.SelectPath(f.Path("Pictures"), FALSE);
        ASSERT_TRUE(hidden && pictures);
        EXPECT_FALSE(f.tree.ItemHasChildren(hidden)) << showFiles;
        // A folder not read yet shows its button all the same.
        EXPECT_EQ(nullptr, f.tree.GetChildItem(pictures));
        EXPECT_TRUE(f.tree.ItemHasChildren(pictures));
    }
}

// A home folder named "jürgen" and a folder "Zürich" in it: letters the program spells, so each folder
// shows its expand button and what it holds, at the top level and under a root alike.
TEST(FileTreeCtrl, FoldersNamedWithTheProgramsLettersShowTheirButtonsAndContents)
{
    FileTreeFixture f;
    const fs::path home = f.root / "j\xC3\xBCrgen";
    fs::create_directories(home / "Z\xC3\xBCrich/Agouti");
    std::ofstream(home / "Z\xC3\xBCrich/Caf\xC3\xA9.png") << "x";
    const CString jurgen = CString::FromUtf8(home.string());
    // The program's strings hold one byte for each letter, \xFC here, where the path on disk has
    // the two UTF-8 bytes \xC3\xBC.
    const CString zurich = jurgen + "/Z\xFCrich";

    const char* const oldHome = std::getenv("HOME");
    // Copied at once, since the pointer from getenv may no longer be good after setenv.
    const std::string keptHome = oldHome ? oldHome : "";
    ::setenv("HOME", home.c_str(), 1);
    // Without a root the top level holds "/" and then the home folder, which is taken from HOME
    // during this call. The variable is changed just around it.
    f.tree.Refresh();
    ::setenv("HOME", keptHome.c_str(), 1);
    const HTREEITEM top = f.tree.GetNextSiblingItem(f.tree.GetRootItem());
    ASSERT_NE(nullptr, top) << "the home folder beside the root";
    EXPECT_STREQ(jurgen, f.tree.GetItemText(top));
    EXPECT_TRUE(f.tree.ItemHasChildren(top));

    // The second half uses the same folder as the root, now with files shown, so the accented
    // names are also followed as parts of a path.
    f.tree.m_strRoot = jurgen;
    f.tree.m_bShowFiles = TRUE;
    f.tree.Refresh();
    const HTREEITEM folder = f.tree.SelectPath(zurich, FALSE);
    ASSERT_NE(nullptr, folder);
    EXPECT_STREQ(zurich, f.tree.GetSelectedPath());
    EXPECT_TRUE(f.tree.ItemHasChildren(folder));
    EXPECT_NE(nullptr, f.tree.SelectPath(zurich + "/Agouti", FALSE));
    EXPECT_NE(nullptr, f.tree.SelectPath(zurich + "/Caf\xE9.png", FALSE));
}

TEST(FileTreeCtrl, OperationsNeedTheirPermissionAndRefuseUnsafeNames)
{
    FileTreeFixture f;
    f.Root();
    f.tree.Refresh();
    ASSERT_NE(nullptr, f.tree.SelectPath(f.Path("Pictures/Shows"), FALSE));
    // Both permissions are off by default, and the operations then return FALSE without touching
    // the disk.
    EXPECT_FALSE(f.tree.Rename("Events"));
    EXPECT_FALSE(f.tree.Delete(TRUE));
    f.tree.m_bAllowRename = TRUE;
    f.tree.m_bAllowDelete = TRUE;
    // None of these is a plain name for the folder: the first three point to a place by way of its
    // parent or itself, and the last is empty.
    for (const char* unsafe : {"..", ".", "../Shows", ""})
        EXPECT_FALSE(f.tree.Rename(unsafe)) << unsafe;
    ASSERT_TRUE(f.tree.Rename("Events"));
    // The selected item follows the rename, which lets Delete below act on the folder under its
    // new name.
    EXPECT_STREQ(f.Path("Pictures/Events"), f.tree.GetSelectedPath());
    EXPECT_TRUE(fs::is_directory(f.root / "Pictures/Events"));
    ASSERT_TRUE(f.tree.Delete(TRUE));
    EXPECT_FALSE(fs::exists(f.root / "Pictures/Events"));
    EXPECT_EQ(nullptr, f.tree.SelectPath(f.Path("Pictures/Events"), FALSE));
}

} // namespace
