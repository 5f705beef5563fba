#include "persist/FileTypes.h"

#include <gtest/gtest.h>

TEST(FileTypes, RecogniseExtensionsIgnoringCase)
{
    const std::pair<LPCTSTR, int> cases[] = {
        {"Photo.JPEG", 6},        {"notes.csv", 16}, {"archive.tar.gz", 0}, {"name.", 0},      {"name", 0},
        {"/a.b/pedigree.ged", 3}, {"x.CRC", 2},      {"tool.exe", 14},      {"page.html", 10},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(FindFileTypeByExtension(name), type) << name;
    EXPECT_TRUE(IsFileOfType("a.PNG", 7));
    EXPECT_TRUE(IsFileOfType("README", 0));
    EXPECT_FALSE(IsFileOfType("a.png", 22)); // groups have no extensions of their own
}

TEST(FileTypes, NamesExtensionsAndMembers)
{
    EXPECT_EQ(GetFileTypeExtensions(6, TRUE), "jpg");
    EXPECT_EQ(GetFileTypeExtensions(6, FALSE), "jpg,jpe,jpeg");
    EXPECT_EQ(GetFileTypeExtensions(21, FALSE), "");
    EXPECT_EQ(GetFileTypeExtensions(23, FALSE), "???");
    EXPECT_EQ(GetFileTypeExtensions(0, TRUE), "???");
    EXPECT_EQ(GetFileTypeName(16), "text");
    EXPECT_EQ(GetFileTypeName(2), "Compuped 4 animals"); // kept scrambled in the program
    EXPECT_EQ(GetFileTypeName(-1), "unknown");

    CUIntArray members;
    members.Add(99);
    GetFileTypeMembers(21, members);
    EXPECT_EQ(std::vector<UINT>(members.begin(), members.end()), (std::vector<UINT>{9, 6, 4, 5, 8, 11}));
    GetFileTypeMembers(20, members);
    EXPECT_EQ(std::vector<UINT>(members.begin(), members.end()), (std::vector<UINT>{15, 16}));
    GetFileTypeMembers(6, members);
    EXPECT_TRUE(members.IsEmpty());
}

TEST(FileTypes, CodesDecodeToTheirRowsExactly)
{
    for (int type = 1; type <= kFileTypeCount; ++type) {
        int parsed = 0;
        ASSERT_TRUE(ParseFileTypeCode(GetFileTypeCode(type), parsed)) << type;
        EXPECT_EQ(parsed, type);
    }
    int type = 42;
    EXPECT_FALSE(ParseFileTypeCode("XM", type));
    EXPECT_FALSE(ParseFileTypeCode("", type));
    EXPECT_FALSE(ParseFileTypeCode(nullptr, type));
    EXPECT_EQ(type, 42);
    EXPECT_EQ(GetFileTypeCode(0), "?");
}
