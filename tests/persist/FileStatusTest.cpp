#include "persist/FileStatus.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(FileStatus, OnlyPlainVisibleFilesExist)
{
    CScratchFolder scratch;
    const CString plain = scratch.Write("cavies.vdb", "12345");
    const CString hidden = scratch.Write(".cavies.vdb", "x");
    const CString pipe = scratch.Path("pipe");
    ASSERT_EQ(::mkfifo(pipe.ToUtf8().c_str(), 0600), 0);
    std::filesystem::create_symlink(plain.ToUtf8(), scratch.Path("link").ToUtf8());
    std::filesystem::create_symlink(scratch.Path("gone").ToUtf8(), scratch.Path("dangling").ToUtf8());

    EXPECT_TRUE(FileExists(plain));
    EXPECT_TRUE(FileExists(scratch.Path("link")));
    EXPECT_FALSE(FileExists(scratch.Path())); // a folder
    EXPECT_FALSE(FileExists(hidden));
    EXPECT_FALSE(FileExists(pipe)); // a system file
    EXPECT_FALSE(FileExists(scratch.Path("dangling")));
    EXPECT_FALSE(FileExists(scratch.Path("missing")));
    EXPECT_FALSE(FileExists(""));

    EXPECT_TRUE(FolderExists(scratch.Path()));
    EXPECT_FALSE(FolderExists(plain));
    EXPECT_FALSE(FolderExists(""));

    ULONGLONG size = 99;
    EXPECT_TRUE(QueryFileSize(plain, size));
    EXPECT_EQ(size, 5u);
    size = 99;
    EXPECT_FALSE(QueryFileSize(scratch.Path(), size));
    EXPECT_FALSE(QueryFileSize(scratch.Path("missing"), size));
    EXPECT_EQ(size, 99u);

    DWORD bits = 0;
    ASSERT_TRUE(GetFileStatusBits(scratch.Path("link"), bits));
    EXPECT_EQ(bits, kFileLink);
    ASSERT_TRUE(GetFileStatusBits(pipe, bits));
    EXPECT_EQ(bits, kFileSystem);
}
