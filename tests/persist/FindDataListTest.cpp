#include "persist/FindDataList.h"

#include "persist/FileStatus.h"
#include "tests/support/ScratchFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

std::set<std::string> Names(const CFindDataList& list)
{
    std::set<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i)
        names.insert(list.GetAt(i).m_strName.Str());
    return names;
}

} // namespace

TEST(FindDataList, ListsVisibleEntriesWithTheirDetails)
{
    CScratchFolder scratch;
    scratch.Write("a.txt", "abc");
    scratch.Write("b.jpg", "");
    scratch.Write(".hidden", "");
    std::filesystem::create_directory(scratch.Path("sub").ToUtf8());

    CFindDataList all;
    ASSERT_TRUE(all.FindFiles(scratch.Path() + "/*.*"));
    EXPECT_EQ(Names(all), (std::set<std::string>{"a.txt", "b.jpg", "sub"}));
    for (int i = 0; i < all.GetCount(); ++i) {
        const CFindData& entry = all.GetAt(i);
        EXPECT_EQ(entry.m_dwAttributes, entry.m_strName == "sub" ? kFileFolder : 0u);
        if (entry.m_strName == "a.txt") {
            EXPECT_EQ(entry.m_nSize, 3u);
        }
    }

    CFindDataList pictures;
    ASSERT_TRUE(pictures.FindFiles(scratch.Path() + "\\*.jpg"));
    EXPECT_EQ(Names(pictures), (std::set<std::string>{"b.jpg"}));

    CFindDataList none;
    EXPECT_FALSE(none.FindFiles(scratch.Path() + "/*.png")); // nothing matches
    EXPECT_FALSE(none.FindFiles(scratch.Path("missing") + "/*.*"));
}

TEST(FindDataList, AFolderOfHiddenFilesListsNothingButStarts)
{
    CScratchFolder scratch;
    scratch.Write(".one", "");
    scratch.Write(".two", "");
    CFindDataList list;
    EXPECT_TRUE(list.FindFiles(scratch.Path() + "/*.*"));
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(FindDataList, GrowsBy32ThenDoubles)
{
    CFindDataList list;
    std::vector<int> capacities;
    for (int i = 0; i < 130; ++i) {
        list.Add(CFindData());
        if (capacities.empty() || capacities.back() != list.GetCapacity())
            capacities.push_back(list.GetCapacity());
    }
    EXPECT_EQ(capacities, (std::vector<int>{32, 64, 128, 256}));
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCapacity(), 0);
}

TEST(DeleteFolderTree, DeletesDepthFirstButNeverThroughALink)
{
    CScratchFolder scratch;
    std::filesystem::create_directories(scratch.Path("tree/a/b").ToUtf8());
    scratch.Write("tree/top.txt", "x");
    scratch.Write("tree/a/b/deep.txt", "x");
    // Someone else's files, reachable through links inside the tree.
    std::filesystem::create_directory(scratch.Path("outside").ToUtf8());
    const CString precious = scratch.Write("outside/precious.txt", "keep me");
    std::filesystem::create_directory_symlink(scratch.Path("outside").ToUtf8(),
                                              scratch.Path("tree/a/link").ToUtf8());
    std::filesystem::create_symlink(precious.ToUtf8(), scratch.Path("tree/file-link").ToUtf8());

    DeleteFolderTree(scratch.Path("tree"));
    EXPECT_FALSE(PathExists(scratch.Path("tree")));
    EXPECT_EQ(ReadBytes(precious), "keep me");

    // A tree that is itself a link is left alone.
    std::filesystem::create_directory_symlink(scratch.Path("outside").ToUtf8(),
                                              scratch.Path("alias").ToUtf8());
    DeleteFolderTree(scratch.Path("alias"));
    DeleteFolderTree(scratch.Path("alias") + "//");
    EXPECT_TRUE(PathExists(scratch.Path("alias")));
    EXPECT_EQ(ReadBytes(precious), "keep me");
}

TEST(DeleteFolderTree, HiddenEntriesStayAndSoDoTheirFolders)
{
    CScratchFolder scratch;
    std::filesystem::create_directories(scratch.Path("tree/a").ToUtf8());
    scratch.Write("tree/a/.keep", "");
    scratch.Write("tree/gone.txt", "");
    DeleteFolderTree(scratch.Path("tree"));
    EXPECT_TRUE(PathExists(scratch.Path("tree/a/.keep")));
    EXPECT_FALSE(PathExists(scratch.Path("tree/gone.txt")));
}
