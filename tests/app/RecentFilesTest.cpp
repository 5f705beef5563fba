#include "app/RecentFiles.h"

#include "platform/base/AppProfile.h"
#include "tests/platform/base/TempSettingsFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(RecentFiles, NewestFirstWithoutRepeatsAndAtMostTenKeptInTheProfile)
{
    CTempSettingsFolder folder;
    CRecentFiles files;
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
    EXPECT_TRUE(CRecentFiles().First().IsEmpty());
}

} // namespace
