/*
 * Exercises the functions behind a record list: which indexes a chooser offers, which index counts
 * as active, the status text and the search by typed letters. Each test fills a CIndexedRegister,
 * hangs indexes on it through AddIndex, which builds them over the records present at that moment,
 * and passes register or index to the function under test. Records added after that are followed
 * by another Build before counts are compared. The QuickSearch tests share one set of six names.
 */
#include "IndexFixtures.h"

#include "store/indexes/RecordListIndex.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/TextField.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The document's side: keeps the active index name of the record type.
class CSettingsHost : public CTransactionHost
{
public:
    // The tests need a host just for its stored names, so the paging, commit and locking members
    // do nothing.
    CFile* GetPagingFile() override { return nullptr; }
    void DiscardPagingFile() override {}
    void NoteRecordCommitted() override {}
    void SetModified() override {}
    BOOL IsUpdateLocked() const override { return FALSE; }
    void ReleaseLoadedClusters(BOOL) override {}
    CString GetTypeSettingsName(int typeIndex, int kind) const override
    {
        const auto found = m_names.find({typeIndex, kind});
        // A pair with no stored name reads as empty, which is also the name of the default index,
        // so a new host starts out on the default.
        return found == m_names.end() ? CString() : found->second;
    }
    void SetTypeSettingsName(int typeIndex, int kind, LPCTSTR name) override
    {
        m_names[{typeIndex, kind}] = name;
    }
    std::map<std::pair<int, int>, CString> m_names;
};

CRecordIndex* AddIndex(CRegister& reg, LPCTSTR name, LPCTSTR description, BOOL ascending,
                       int kind = CRecordIndex::kOrdinary, BOOL selectAll = TRUE)
{
    CIndexItemList keys;
    AddNameKey(keys, ascending);
    CIndexConditionList conditions(selectAll);
    // The pointer goes to the register and back to the caller, who uses it without deleting it.
    auto* index = new CRecordIndex(name, description, &reg, keys, conditions, kind, nullptr, TRUE,
                                   CRecordIndex::kUserIndexImage);
    reg.AddIndex(index);
    index->Build();
    return index;
}

// Four indexes go in and two come out: "d-uniq" drops out as a picker although it has a
// description, "hidden" for want of a description. An empty name, as the first index has, does not
// exclude it.
TEST(RecordListIndex, ChooserOffersTitledNonPickerIndexesInOrder)
{
    CIndexedRegister data;
    CRecordIndex* all = AddIndex(data.reg, "", "All cavies", TRUE);
    AddIndex(data.reg, "d-uniq", "Unique names", TRUE, CRecordIndex::kPicker);
    AddIndex(data.reg, "hidden", "", TRUE);
    CRecordIndex* byName = AddIndex(data.reg, "desc", "Z to A", FALSE);
    EXPECT_EQ(GetOfferedIndexes(data.reg), (std::vector<CRecordIndex*>{all, byName}));
}

TEST(RecordListIndex, AStoredNameThatNoLongerExistsFallsBackToTheDefaultIndex)
{
    CSettingsHost host;
    CIndexedRegister data;
    data.table.SetTransactionHost(&host);
    CRecordIndex* byName = AddIndex(data.reg, "byname", "By name", TRUE);
    // The stored name is empty and no index with the empty name exists yet, so there is nothing to
    // fall back on.
    EXPECT_EQ(ResolveActiveIndex(data.reg), nullptr) << "no default index either";

    CRecordIndex* all = AddIndex(data.reg, "", "All cavies", TRUE);
    data.reg.SetActiveIndexName("BYNAME");
    EXPECT_EQ(ResolveActiveIndex(data.reg), byName) << "names compare without case";
    data.reg.SetActiveIndexName("deleted");
    EXPECT_EQ(ResolveActiveIndex(data.reg), all);
    // After the fallback the active name reads as empty, no longer as "deleted".
    EXPECT_EQ(data.reg.GetActiveIndexName(), "");
    // The host is detached while both objects still exist. The checks above are EXPECTs, which
    // carry on after a failure, so this line is reached whatever they find.
    data.table.SetTransactionHost(nullptr);
}

TEST(RecordListIndex, StatusTextCountsRecordsEntriesAndTags)
{
    CIndexedRegister data;
    EXPECT_EQ(FormatRecordListStatus(data.reg, nullptr), "");
    CRecordIndex* all = AddIndex(data.reg, "", "", TRUE);
    // The leading space belongs to the text, and zero takes the plural; one record gives "cavy"
    // further down.
    EXPECT_EQ(FormatRecordListStatus(data.reg, all), " 0 cavies");
    data.Add(0, "Amber", 1);
    all->Build();
    EXPECT_EQ(FormatRecordListStatus(data.reg, all), " 1 cavy");

    // Records 1 and 3 become Bramble and record 2 Cinnamon; with Amber as record 0 that makes four
    // records, two of them Brambles.
    for (int r = 1; r < 4; ++r)
        data.Add(r, r % 2 ? "Bramble" : "Cinnamon", 1);
    // FALSE starts from no records selected, so that the condition added below decides what the
    // index lists.
    CIndexConditionList none(FALSE);
    // The field type is a temporary that is gone after this statement, so the condition has to
    // stand on its own.
    CTextFieldCondition* condition =
        static_cast<CTextFieldCondition*>(CTextFieldType().CreateCondition(kIndexedName));
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_strPattern = "Bramble";
    none.m_conditions.Add(condition);
    CIndexItemList keys;
    AddNameKey(keys, TRUE);
    auto* brambles = new CRecordIndex("b", "Brambles", &data.reg, keys, none, CRecordIndex::kOrdinary,
                                      nullptr, TRUE, CRecordIndex::kUserIndexImage);
    data.reg.AddIndex(brambles);
    brambles->Build();
    all->Build();
    ASSERT_EQ(brambles->GetCount(), 2);
    data.reg.SetTag(1, TRUE);
    data.reg.SetTag(2, TRUE);
    data.reg.SetTag(0, TRUE);
    // This index lists the whole register, so one number is enough for the records and one for the
    // tags.
    EXPECT_EQ(FormatRecordListStatus(data.reg, all), " 4 cavies (3 tagged)");
    // Two of four records are listed. Of the tagged records 0, 1 and 2 only record 1 is a Bramble,
    // hence 1/3. The description follows the colon; the index above has none and its text ends
    // without one.
    EXPECT_EQ(FormatRecordListStatus(data.reg, brambles), " 2/4 cavies (1/3 tagged): Brambles");
}

class QuickSearch : public ::testing::Test
{
protected:
    // Adds the names in ascending order, with accented letters sorting as plain ones. The first
    // escape needs a literal of its own: a hex escape swallows every hex digit after it, and the
    // "b" that follows is one.
    QuickSearch()
    {
        // "Ébène" in the program's single-byte code page.
        const LPCTSTR names[] = {"Amber",
                                 "\xC9"
                                 "b\xE8"
                                 "ne",
                                 "Ebony",
                                 "Eclipse",
                                 "Fudge",
                                 "Zara"};
        for (int r = 0; r < int(std::size(names)); ++r)
            data.Add(r, names[r], 1);
    }
    CString NameAt(CRecordIndex& index, int position)
    {
        return data.reg.GetRecord(index.GetAt(position))->GetFieldText(kIndexedName, 0);
    }
    CIndexedRegister data;
};

// Both Ébène and Ebony match "eB", and the first in list order wins. Ascending, that is Ébène at
// 1, after Amber; descending, the order is Zara, Fudge, Eclipse, Ebony, Ébène, so it is Ebony at
// 3.
TEST_F(QuickSearch, FindsTheFirstEntryInListOrderWhateverCaseAndAccents)
{
    CRecordIndex* ascending = AddIndex(data.reg, "", "A to Z", TRUE);
    CRecordIndex* descending = AddIndex(data.reg, "za", "Z to A", FALSE);
    const int up = QuickSearchPosition(*ascending, "eB");
    ASSERT_GE(up, 0);
    EXPECT_EQ(up, 1);
    const int down = QuickSearchPosition(*descending, "eB");
    EXPECT_EQ(down, 3) << "Zara, Fudge and Eclipse come first";
    EXPECT_EQ(NameAt(*descending, down), "Ebony");
    // A hit on the first entry gives 0, so callers must test for -1 and not for zero.
    EXPECT_EQ(QuickSearchPosition(*descending, "zA"), 0);
    EXPECT_EQ(QuickSearchPosition(*ascending, "Fu"), 4);
}

TEST_F(QuickSearch, NothingForNoMatchAnEmptyTextOrAnIndexOfOneEntry)
{
    CRecordIndex* ascending = AddIndex(data.reg, "", "A to Z", TRUE);
    // "Bx" would sort between Amber and Ébène; the search reports no match instead of the
    // neighbour.
    EXPECT_EQ(QuickSearchPosition(*ascending, "Bx"), -1);
    EXPECT_EQ(QuickSearchPosition(*ascending, ""), -1);

    CIndexedRegister single;
    single.Add(0, "Amber", 1);
    CRecordIndex* one = AddIndex(single.reg, "", "One", TRUE);
    ASSERT_EQ(one->GetCount(), 1);
    // "Am" does begin the single entry, as the count above confirms, yet an index of one entry
    // gives -1.
    EXPECT_EQ(QuickSearchPosition(*one, "Am"), -1);
}

} // namespace
