/*
 * Checks the list of recently used files: its order and limit, its way through the profile, and
 * the short names the menu shows. The list test writes with one object and reads with another, so
 * only the stored profile can carry the entries across. The menu test is a table of paths with the
 * names expected for them.
 */
#include "app/RecentFiles.h"

#include "platform/base/AppProfile.h"
#include "tests/platform/base/TempSettingsFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RecentFiles, NewestFirstWithoutRepeatsAndAtMostTenKeptInTheProfile)
{
    CTempSettingsFolder folder;
    CRecentFiles files;
    // Twelve paths leave herd11 down to herd2. Adding herd5 again moves it to the front instead of
    // pushing another out, so herd11 comes second and herd2 is still the tenth; the empty path is
    // ignored.
    for (int n = 0; n < 12; ++n) {
        CString path;
        path.Format("/home/b/herd%d.vdb", n);
        files.Add(path);
    }
    files.Add("/home/b/herd5.vdb");
    files.Add("");
    ASSERT_EQ(files.Files().GetSize(), CRecentFiles::kMaxFiles);
    EXPECT_EQ(files.First(), CString("/home/b/herd5.vdb"));
    EXPECT_EQ(files.Files()[1], CString("/home/b/herd11.vdb"));
    EXPECT_EQ(files.Files()[9], CString("/home/b/herd2.vdb"));
    files.Save();

    CRecentFiles loaded;
    loaded.Load();
    ASSERT_EQ(loaded.Files().GetSize(), CRecentFiles::kMaxFiles);
    for (INT_PTR i = 0; i < loaded.Files().GetSize(); ++i)
        EXPECT_EQ(loaded.Files()[i], files.Files()[i]) << i;
    // The first entry of an empty list is an empty string, not an error.
    EXPECT_TRUE(CRecentFiles().First().IsEmpty());
}

// Each case: the recent paths, newest first, and what the menu shows of each.
struct SMenuNamesCase
{
    // Printed when a case fails. The paths and names below belong together by position.
    const char* what;
    std::vector<const char*> paths;
    std::vector<const char*> names;
};

TEST(RecentFiles, MenuShowsAsMuchOfTheFolderAsTellsEntriesOfOneNameApart)
{
    // A folder is shown only when two entries share a file name, and it grows from its last part
    // upwards: "Club" does not separate the first two herds of the third case, so "2024/Club" is
    // shown, while the third herd needs just "b". A leading slash marks a whole folder path.
    // Over-long texts lose their middle, but not the part that tells the entries apart.
    const SMenuNamesCase cases[] = {
        {"names alone where they differ",
         {"/home/b/herd.vdb", "/home/b/Club/show.vdb"},
         {"herd.vdb", "show.vdb"}},
        {"two herds of one name in two folders",
         {"/home/b/Club/herd.vdb", "/home/b/herd.vdb", "/home/b/old.vdb"},
         {"herd.vdb (Club)", "herd.vdb (b)", "old.vdb"}},
        {"folders of one name: as far up as they differ, each entry no further than it needs",
         {"/srv/2024/Club/herd.vdb", "/srv/2025/Club/herd.vdb", "/home/b/herd.vdb"},
         {"herd.vdb (2024/Club)", "herd.vdb (2025/Club)", "herd.vdb (b)"}},
        {"a folder that is the end of the other's: the whole folder",
         {"/Club/herd.vdb", "/srv/Club/herd.vdb", "/herd.vdb"},
         {"herd.vdb (/Club)", "herd.vdb (/srv/Club)", "herd.vdb (/)"}},
        {"names differ in case only: two names", {"/a/Herd.vdb", "/b/herd.vdb"}, {"Herd.vdb", "herd.vdb"}},
        {"a long folder keeps the name that differs",
         {"/srv/Breeders Club of the North 2024/shows/autumn/herd.vdb",
          "/srv/Breeders Club of the North 2025/shows/autumn/herd.vdb"},
         {"herd.vdb (Breeders Club...e North 2024/...)", "herd.vdb (Breeders Club...e North 2025/...)"}},
        {"a long folder of short names keeps its first and last",
         {"/a/Club/shows/spring/autumn/winter/herd.vdb", "/b/Club/shows/spring/autumn/winter/herd.vdb"},
         {"herd.vdb (/a/.../winter)", "herd.vdb (/b/.../winter)"}},
        {"a long name is shortened in the middle, its ending kept",
         {"/home/b/the herd of the Breeders Club of the North.vdb"},
         {"the herd of the Bre...b of the North.vdb"}},
    };
    for (const SMenuNamesCase& c : cases) {
        SCOPED_TRACE(c.what);
        CStringArray paths;
        for (const char* path : c.paths)
            paths.Add(path);
        const CStringArray names = RecentFileMenuNames(paths);
        // Checked before the loop, which reads both lists by the same index.
        ASSERT_EQ(size_t(names.GetSize()), c.names.size());
        for (size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(std::string(names[INT_PTR(i)]), c.names[i]) << i;
    }
}

} // namespace
