/*
 * Checks saved searches: how they are written and read in two versions, how they are compared and
 * copied, and how a register stores them. Fill makes a favourite with something in each part, and
 * Head writes the bytes up to the columns so that a test can append a good or damaged column
 * section. Version 0 ends in a bare array of field ids and version 1 in full column definitions;
 * writing yields version 1 whichever was read. The title functions at the end depend on a global
 * spelling switch.
 */
#include "IndexFixtures.h"

#include "persist/FileFormatException.h"
#include "persist/IdArray.h"
#include "resources/resource.h"
#include "store/indexes/FavouriteSearch.h"
#include "store/schema/TextField.h"
#include "tests/persist/ArchiveHex.h"
#include "text/ShellValues.h"

#include <gtest/gtest.h>

using namespace archive_hex;

namespace {

void AddNamePattern(CIndexConditionList& conditions, LPCTSTR pattern)
{
    // The cast is unchecked and relies on the text field type creating a CTextFieldCondition. The
    // mode is set along with the pattern so that the condition looks for that text.
    auto* condition = static_cast<CTextFieldCondition*>(CTextFieldType().CreateCondition(kIndexedName));
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_strPattern = pattern;
    conditions.m_conditions.Add(condition);
}

// A favourite with one condition, one sort key and two columns.
void Fill(CFavouriteSearch& favourite)
{
    favourite.m_strName = "Roans";
    AddNamePattern(favourite.m_conditions, "Roan");
    AddNameKey(favourite.m_sortKeys, TRUE);
    BuildColumnList(favourite.m_columns, {kIndexedName, kIndexedCount});
    // A label on one column gives the equality test something to clear, and makes the round trip
    // carry a text inside a column.
    favourite.m_columns.GetColumn(1)->m_strLabel = "Litters";
}

// The bytes of a favourite of the given version up to its columns, with an empty name and lists.
std::string Head(WORD version)
{
    // The order is that of the stored form: version, name, conditions, sort keys. A column section
    // must follow before the bytes can be read as a whole favourite.
    return Stored([&](CArchive& ar) {
        ar << version << CString();
        CIndexConditionList(FALSE).Serialize(ar);
        CIndexItemList().Serialize(ar);
    });
}

TEST(FavouriteSearch, WrittenAndReadBackAsVersionOne)
{
    CFavouriteSearch favourite;
    Fill(favourite);
    const std::string bytes = Stored([&](CArchive& ar) { favourite.Serialize(ar); });
    // The version is a 16-bit number stored low byte first, so 1 appears as 0100.
    EXPECT_EQ(bytes.substr(0, 4), "0100");
    CFavouriteSearch read;
    read.m_strName = "old";
    Loaded(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_TRUE(read.IsEqual(&favourite));
    // Writing the copy again must give identical bytes, which would also show a difference that
    // IsEqual does not look at.
    EXPECT_EQ(Stored([&](CArchive& ar) { read.Serialize(ar); }), bytes);
}

TEST(FavouriteSearch, VersionZeroFieldIdsBecomeFieldColumnsAndAreWrittenAsVersionOne)
{
    // The old form holds ids alone. Ids 2 and 3 turn into field columns whose label and template
    // are empty, as there was nothing stored to fill them.
    const std::string stored = Head(0) + Stored([](CArchive& ar) { CIdArray({2, 3}).Serialize(ar); });
    CFavouriteSearch read;
    Loaded(stored, [&](CArchive& ar) { read.Serialize(ar); });
    ASSERT_EQ(read.m_columns.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(read.m_columns.GetColumn(i)->m_nFieldId, 2 + i);
        EXPECT_TRUE(read.m_columns.GetColumn(i)->m_strLabel.IsEmpty());
        EXPECT_TRUE(read.m_columns.GetColumn(i)->m_strTemplate.IsEmpty());
    }
    // The expected bytes are assembled by hand: the version 1 head, a 32-bit count of 2, then each
    // column in full.
    EXPECT_EQ(Stored([&](CArchive& ar) { read.Serialize(ar); }),
              Head(1) + Stored([&](CArchive& ar) {
                  ar << DWORD(2);
                  read.m_columns.GetColumn(0)->Serialize(ar);
                  read.m_columns.GetColumn(1)->Serialize(ar);
              }));
}

TEST(FavouriteSearch, DamagedFavouritesAreCorruptFileErrors)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        int messageId;
        int subCode;
    };
    // FFFFFF7F is a count of 2147483647, which has to be refused as a count. In the version 0 row
    // the id 2 is valid and 481 is not. The last row announces one column and then supplies one
    // with id 481, so the error comes from the column's own reading and carries its sub-code 2,
    // where the version 0 id gives 4.
    const Case cases[] = {
        {"version 2", Head(2), IDS_FILE_UNSUPPORTED_SAVED_SEARCH_FORMAT, 1},
        {"a column count no list holds", Head(1) + "FFFFFF7F", IDS_FILE_INDEX_COLUMN_DEFINITION_CORRUPTED, 3},
        {"a field id outside the field table", Head(0) + Stored([](CArchive& ar) {
                                                   CIdArray({2, 481}).Serialize(ar);
                                               }),
         IDS_FILE_INDEX_COLUMN_DEFINITION_CORRUPTED, 4},
        {"a damaged column", Head(1) + "01000000" + WithoutSpaces("17FD 0000 E1010000 00 00"),
         IDS_FILE_INDEX_COLUMN_DEFINITION_CORRUPTED, 2},
    };
    for (const Case& c : cases) {
        CFavouriteSearch read;
        try {
            Loaded(c.bytes, [&](CArchive& ar) { read.Serialize(ar); });
            ADD_FAILURE() << c.what;
        } catch (CFileFormatException& e) {
            EXPECT_EQ(e.m_nMessageId, c.messageId) << c.what;
            EXPECT_EQ(e.m_nSubCode, c.subCode) << c.what;
        }
    }
}

TEST(FavouriteSearch, EveryPartCountsInEquality)
{
    CFavouriteSearch base;
    Fill(base);
    // Each entry alters a single part. The first differs from "Roans" only in its capital, so
    // names are compared with regard to case.
    const std::function<void(CFavouriteSearch&)> changes[] = {
        [](CFavouriteSearch& f) { f.m_strName = "roans"; },
        [](CFavouriteSearch& f) { f.m_conditions.m_bMatchAny = TRUE; },
        [](CFavouriteSearch& f) { AddNamePattern(f.m_conditions, "Dutch"); },
        [](CFavouriteSearch& f) { static_cast<CFieldItem*>(f.m_sortKeys.GetItem(0))->SetAscending(FALSE); },
        [](CFavouriteSearch& f) { f.m_columns.GetColumn(1)->m_strLabel.Empty(); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        // A fresh clone for every entry keeps the changes from adding up. It is first found equal,
        // which shows that the clone is complete and that the later difference comes from the
        // change alone.
        std::unique_ptr<CConfigObject> copy(base.Clone());
        auto& changed = static_cast<CFavouriteSearch&>(*copy);
        EXPECT_TRUE(changed.IsEqual(&base)) << i;
        changes[i](changed);
        EXPECT_FALSE(changed.IsEqual(&base)) << i;
        // Asked from both sides, since a comparison that walks only one object's lists could miss
        // an extra condition in the other.
        EXPECT_FALSE(base.IsEqual(&changed)) << i;
    }
    // An assignment that cleared the target before copying would lose the source here, because
    // both are the same object.
    base.Assign(base);
    EXPECT_EQ(base.m_columns.GetSize(), 2) << "assigning to itself keeps everything";
    base.Reset();
    const CFavouriteSearch fresh;
    EXPECT_TRUE(base.IsEqual(&fresh));
}

TEST(FavouriteSearch, KindWordsFollowTheSpellingPreference)
{
    // The switch is global, so its value is kept and put back at the end. The checks in between
    // are non-fatal, so a failed one does not skip the restore.
    const BOOL saved = AmericanEnglish;
    AmericanEnglish = FALSE;
    EXPECT_EQ(GetFavouriteTitle(FALSE), "Favourite Search");
    EXPECT_EQ(GetFavouritesTitle(TRUE), "Favourite Tag Searches");
    AmericanEnglish = TRUE;
    EXPECT_EQ(GetFavouriteTitle(TRUE), "Favorite Tag Search");
    EXPECT_EQ(GetFavouritesTitle(FALSE), "Favorite Searches");
    EXPECT_EQ(GetSearchNoun(TRUE), "Tag Search");
    EXPECT_EQ(GetSearchNoun(FALSE), "Search");
    EXPECT_TRUE(GetFavouriteExtraText(TRUE).IsEmpty());
    AmericanEnglish = saved;
}

} // namespace

namespace {

TEST(FavouriteSearch, TheRegisterKeepsBothListsInItsRecord)
{
    InstallRecordIndexes();
    CIndexedRegister data;
    data.Add(0, "Apple", 1);
    auto* search = new CFavouriteSearch;
    Fill(*search);
    data.reg.m_favouriteSearches.Add(search);
    auto* tagSearch = new CFavouriteSearch;
    // It has a name and nothing else, so the two favourites differ and would fail the comparisons
    // below if the lists were swapped.
    tagSearch->m_strName = "Sows";
    data.reg.m_favouriteTagSearches.Add(tagSearch);
    const std::string bytes = Stored([&](CArchive& ar) { data.reg.Serialize(ar); });

    CIndexedRegister read;
    Loaded(bytes, [&](CArchive& ar) {
        // The flag is set on the loading archive before the register reads from it.
        ar.m_bNewFormat = TRUE;
        read.reg.Serialize(ar);
    });
    // Fatal, because the first element of each list is used right after.
    ASSERT_EQ(read.reg.m_favouriteSearches.GetSize(), 1);
    ASSERT_EQ(read.reg.m_favouriteTagSearches.GetSize(), 1);
    // The comparison goes back to the objects added to the first register, so that register must
    // still be holding them at this point.
    EXPECT_TRUE(static_cast<CFavouriteSearch*>(read.reg.m_favouriteSearches[0])->IsEqual(search));
    EXPECT_TRUE(static_cast<CFavouriteSearch*>(read.reg.m_favouriteTagSearches[0])->IsEqual(tagSearch));
    // Clearing comes after the comparisons, since they use the favourites that this removes.
    read.reg.DeleteContents();
    EXPECT_EQ(read.reg.m_favouriteSearches.GetSize(), 0);
}

} // namespace
