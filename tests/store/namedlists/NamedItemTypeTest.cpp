#include "store/namedlists/NamedItemType.h"

#include "persist/FileFormatException.h"
#include "tests/persist/ArchiveHex.h"
#include "store/namedlists/DocumentNamedLists.h"

#include <gtest/gtest.h>

using namespace archive_hex;

namespace {

void LoadNamed(CNamedItemType& list, std::string_view hex, BOOL pictures)
{
    Loaded(hex, [&](CArchive& ar) {
        ar.m_bNewFormat = pictures;
        list.Serialize(ar);
    });
}

TEST(NamedItemType, StoredFormHoldsEmptyPairListVersionPicturesAndPackedTexts)
{
    CNamedItemType list;
    list.SetItem("A", "a1,1,a", -1);
    EXPECT_EQ(Stored([&](CArchive& ar) { list.Serialize(ar); }),
              WithoutSpaces("0000 0100 0100 0141 ffffffff 0100 0141 07 75 61312c312c61"));
}

TEST(NamedItemType, ItemsReadBackWithTextsPicturesAndCase)
{
    CNamedItemType list;
    list.SetItem("Short", CString('y', 99), 4);
    list.SetItem("short", CString('x', 150), -1);
    const std::string hex = Stored([&](CArchive& ar) { list.Serialize(ar); });
    // A 99-byte text is written plainly behind "u".
    const std::string plain = "u" + std::string(99, 'y');
    EXPECT_NE(hex.find(Hex(reinterpret_cast<const BYTE*>(plain.data()), plain.size())), std::string::npos);

    CNamedItemType read;
    LoadNamed(read, hex, TRUE);
    ASSERT_EQ(read.GetCount(), 2);
    CString text;
    EXPECT_TRUE(read.m_items.Lookup("Short", text));
    EXPECT_EQ(text, CString('y', 99));
    EXPECT_EQ(read.GetPicture("Short"), 4);
    EXPECT_TRUE(read.m_items.Lookup("short", text));
    EXPECT_EQ(text, CString('x', 150));
    EXPECT_EQ(read.GetPicture("short"), -1);
    EXPECT_EQ(Stored([&](CArchive& ar) { read.Serialize(ar); }), hex);
}

TEST(NamedItemType, AListSharingBucketsSavesAgainToTheBytesItWasReadFrom)
{
    // Three buckets for twenty names: every bucket holds several.
    CNamedItemType list(3);
    for (int i = 0; i < 20; ++i) {
        CString name;
        name.Format("Form %d", i);
        list.SetItem(name, i % 2 ? "" : "text", i);
    }
    const std::string hex = Stored([&](CArchive& ar) { list.Serialize(ar); });
    CNamedItemType read(3);
    LoadNamed(read, hex, TRUE);
    EXPECT_EQ(read.GetCount(), 20);
    EXPECT_EQ(Stored([&](CArchive& ar) { read.Serialize(ar); }), hex);
}

TEST(NamedItemType, EntriesWithOnlyAPictureOrOnlyATextAreDropped)
{
    // Pictures {A: 1, B: 2}, texts {A: "ua", C: "uc"}.
    CNamedItemType list;
    LoadNamed(list, "0000 0100 0200 0141 01000000 0142 02000000 0200 0141 02 7561 0143 02 7563", TRUE);
    ASSERT_EQ(list.GetCount(), 1);
    CString text;
    EXPECT_TRUE(list.m_items.Lookup("A", text));
    EXPECT_STREQ(text, "a");
    EXPECT_EQ(list.m_pictures.GetCount(), 1);
}

TEST(NamedItemType, WithoutThePictureFlagItemsComeFromThePairsWithoutPictures)
{
    CNamedItemType list;
    LoadNamed(list, "0100 0141 06 61312c312c61", FALSE);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetPicture("A"), CNamedItemType::kNoPicture);
    EXPECT_TRUE(list.m_pictures.PLookup("A"));
}

TEST(NamedItemType, LayoutVersionZeroTakesTheTextsOfThePairList)
{
    CNamedItemType list;
    LoadNamed(list, "0100 0141 06 61312c312c61 0000 0100 0141 07000000", TRUE);
    CString text;
    ASSERT_TRUE(list.m_items.Lookup("A", text));
    EXPECT_STREQ(text, "a1,1,a");
    EXPECT_EQ(list.GetPicture("A"), 7);
}

TEST(NamedItemType, AnUnreadablePackedTextReadsAsEmpty)
{
    CNamedItemType list;
    LoadNamed(list, "0000 0100 0100 0141 01000000 0100 0141 03 637a7a", TRUE);
    CString text = "x";
    ASSERT_TRUE(list.m_items.Lookup("A", text));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(NamedItemType, DamagedListsEndInTheCorruptFileErrorAndLeaveTheListEmpty)
{
    const char* const damaged[] = {
        "ffff ffffff7f 0141",            // a huge pair count cut short
        "0000 0100 ffff ffffffff",       // a huge picture count with nothing behind it
        "0000 0100 0000 0500 0141 ffff", // a text length past the end
        "0000 0200 0000 0000",           // a layout this program does not know
    };
    for (const char* hex : damaged) {
        SCOPED_TRACE(hex);
        CNamedItemType list;
        list.SetItem("Kept", "a1,1,a", -1);
        EXPECT_THROW(LoadNamed(list, hex, TRUE), CFileFormatException);
        EXPECT_EQ(list.GetCount(), 0);
        EXPECT_EQ(list.m_pictures.GetCount(), 0);
    }
}

TEST(DocumentNamedLists, RegistrationOrderPutsTheLookupListsFirst)
{
    for (int i = 0; i < kDocumentNamedListCount; ++i)
        EXPECT_EQ(kDocumentNamedLists[i].list, i);
    for (int i = 0; i < kDocumentNamedListCount; ++i)
        EXPECT_EQ(kDocumentNamedLists[i].databaseOnly, i >= kRegistersNamedListCount) << i;
    EXPECT_STREQ(kDocumentNamedLists[kTextStylesList].plural, "Text Styles");
    EXPECT_EQ(kDocumentNamedLists[kTextStylesList].hashSize, 1009u);
    EXPECT_STREQ(kDocumentNamedLists[kFormat0DatabaseNamedListCount - 1].singular, "Registering Body");
}

} // namespace
