/*
 * Checks how a list of named items is written to and read from an archive. Each item has a text
 * and a picture number, held in two maps under the same name. The tests store a list or spell out
 * its bytes in hex, then load them through LoadList, whose flag chooses between the format with
 * pictures and the older pair list.
 */
#include "store/registers/ConfigListType.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

using namespace archive_hex;

namespace {

void LoadList(CConfigListType& list, const std::string& hex, BOOL pictures)
{
    std::vector<BYTE> bytes = FromHex(hex);
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    // Has to be set before Serialize, which picks the format to read by it.
    ar.m_bNewFormat = pictures;
    list.Serialize(ar);
}

TEST(ConfigListType, ItemsReadBackWithTextsAndPictures)
{
    CConfigListType list;
    // The two names differ only in case and stay separate items.
    list.SetItem("Short", "a1,1,a", 4);
    list.SetItem("short", CString('x', 150), -1);
    const std::string hex = Stored([&](CArchive& ar) { list.Serialize(ar); });

    CConfigListType read;
    LoadList(read, hex, TRUE);
    ASSERT_EQ(read.GetCount(), 2);
    CString text;
    int picture = 0;
    EXPECT_TRUE(read.m_items.Lookup("Short", text));
    EXPECT_STREQ(text, "a1,1,a");
    EXPECT_TRUE(read.m_pictures.Lookup("Short", picture));
    EXPECT_EQ(picture, 4);
    EXPECT_TRUE(read.m_items.Lookup("short", text));
    EXPECT_EQ(text, CString('x', 150));
    EXPECT_EQ(Stored([&](CArchive& ar) { read.Serialize(ar); }), hex);
}

TEST(ConfigListType, EntriesWithoutTextOrPictureAreDropped)
{
    // Legacy list empty, version 1, pictures {A: 1, B: 2}, texts {A: "ua", C: "uc"}.
    const std::string hex = "0000"
                            "0100"
                            "0200"
                            "0141"
                            "01000000"
                            "0142"
                            "02000000"
                            "0200"
                            "0141"
                            "02"
                            "7561"
                            "0143"
                            "02"
                            "7563";
    CConfigListType list;
    LoadList(list, hex, TRUE);
    // Only A is in both maps: B has a picture but no text, and C a text but no picture.
    ASSERT_EQ(list.GetCount(), 1);
    CString text;
    EXPECT_TRUE(list.m_items.Lookup("A", text));
    // The stored text is "ua"; its first character is not part of the item's text.
    EXPECT_STREQ(text, "a");
    EXPECT_EQ(list.m_pictures.GetCount(), 1);
}

TEST(ConfigListType, ADatabaseWithoutPicturesKeepsThePairList)
{
    // One legacy pair "A" -> "a1,1,a"; nothing follows.
    CConfigListType list;
    // 0100 is the count 1 with its low byte first, 0141 the one-character name, and 06 the length
    // of the text. This text has no extra character in front.
    LoadList(list,
             "0100"
             "0141"
             "06"
             "61312c312c61",
             FALSE);
    int picture = 0;
    ASSERT_TRUE(list.m_pictures.Lookup("A", picture));
    EXPECT_EQ(picture, CConfigListType::kNoPicture);
    CString text;
    EXPECT_TRUE(list.m_items.Lookup("A", text));
    EXPECT_STREQ(text, "a1,1,a");
}

} // namespace
