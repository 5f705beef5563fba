/*
 * Checks which records a CRecordIterator visits and in what order. The constructor settles the
 * kind asked for against the tags and the index contents; First then fixes the direction and
 * starts the walk, Next continues it, and Count gives the size of the scope. A set or a list can
 * be attached in place of an index. FillRecordScopeChoices turns an iterator's situation into the
 * texts and kinds offered to the user. The tests share one register and one index, which Fill must
 * create before it is used.
 */
#include "IndexFixtures.h"

#include "store/indexes/RecordScope.h"
#include "store/records/RecordStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records 0 to count - 1 named "N0", "N1", ... in one index sorted by name.
class RecordScopeTest : public ::testing::Test
{
protected:
    // Records are added before Build, so the index lists them all. The names sort as text, which
    // agrees with the numbers as long as there are at most ten: "N10" would come before "N2". The
    // expected walks rely on this.
    void Fill(int count)
    {
        CIndexItemList keys;
        AddNameKey(keys, TRUE);
        CIndexConditionList conditions{TRUE};
        for (int r = 0; r < count; ++r) {
            CString name;
            name.Format("N%d", r);
            data.Add(r, name, r);
        }
        index = MakeIndex(data.reg, keys, conditions);
        index->Build();
    }

    // Collects a whole walk. Only First takes the direction, so the iterator has to remember it
    // for Next. Each call begins again with First, which lets a test walk the same iterator twice.
    static std::vector<int> Walk(CRecordIterator& iterator, BOOL backwards)
    {
        std::vector<int> numbers;
        for (int r = iterator.First(backwards); r != CRecordIterator::kNoRecord; r = iterator.Next())
            numbers.push_back(r);
        return numbers;
    }

    CIndexedRegister data;
    // Null until Fill has run; the test of given sets and lists does without it.
    CRecordIndex* index = nullptr;
};

TEST_F(RecordScopeTest, KindSettlesByWhatIsTaggedAndListed)
{
    // An empty register lists nothing and has no tags, so the automatic kind settles on the whole
    // register. No record is added here, so the next Fill can start at number 0 again.
    Fill(0);
    EXPECT_EQ(CRecordIterator(index, 0, CRecordIterator::kAutomatic).m_nKind,
              CRecordIterator::kAllInRegister);
    Fill(3);
    // Record 1 is both the selected record and the one whose tag changes. Asking for tagged
    // records when there are none settles on the selected record instead of an empty scope, in the
    // index and in the register alike.
    struct Case
    {
        int asked;
        BOOL tagged;
        int settled;
    } cases[] = {
        {CRecordIterator::kAutomatic, FALSE, CRecordIterator::kAllListed},
        {CRecordIterator::kAutomatic, TRUE, CRecordIterator::kTaggedListed},
        {CRecordIterator::kTaggedListed, FALSE, CRecordIterator::kSelectedRecord},
        {CRecordIterator::kTaggedInRegister, FALSE, CRecordIterator::kSelectedRecord},
        {CRecordIterator::kTaggedInRegister, TRUE, CRecordIterator::kTaggedInRegister},
        {CRecordIterator::kAsSelected, TRUE, CRecordIterator::kSelectedRecord},
    };
    for (const Case& c : cases) {
        // Sets or clears the tag on every pass, so no case depends on the one before it.
        data.reg.SetTag(1, c.tagged);
        EXPECT_EQ(CRecordIterator(index, 1, c.asked).m_nKind, c.settled) << c.asked << " " << c.tagged;
    }
}

TEST_F(RecordScopeTest, AutomaticPrefersRegisterTagsWhenTheIndexListsNoneTagged)
{
    Fill(2);
    data.Add(5, "N5", 5); // allocated and tagged, but not in the index
    data.reg.SetTag(5, TRUE);
    // The register has one tag and the index lists none of it, so a tagged scope limited to the
    // index would be empty; the register's tags are taken before the full listing.
    EXPECT_EQ(CRecordIterator(index, 0, CRecordIterator::kAutomatic).m_nKind,
              CRecordIterator::kTaggedInRegister);
}

TEST_F(RecordScopeTest, WalksEachScopeInItsOrder)
{
    Fill(3);
    data.reg.SetTag(0, TRUE);
    data.reg.SetTag(2, TRUE);

    CRecordIterator all(index, 1, CRecordIterator::kAllListed);
    EXPECT_EQ(all.Count(), 3);
    EXPECT_EQ(Walk(all, TRUE), (std::vector<int>{2, 1, 0}));
    // A finished walk stays finished until First is called again, here in the other direction.
    EXPECT_EQ(all.Next(), CRecordIterator::kNoRecord);
    EXPECT_EQ(Walk(all, FALSE), (std::vector<int>{0, 1, 2}));

    CRecordIterator tagged(index, 1, CRecordIterator::kTaggedListed);
    EXPECT_EQ(tagged.Count(), 2);
    // Selected record 1 is untagged and is passed over: in a tagged scope the selection plays no
    // part.
    EXPECT_EQ(Walk(tagged, FALSE), (std::vector<int>{0, 2}));
    EXPECT_EQ(Walk(tagged, TRUE), (std::vector<int>{2, 0}));

    // The register's scopes walk upwards whatever is asked.
    CRecordIterator taggedInRegister(index, 1, CRecordIterator::kTaggedInRegister);
    EXPECT_EQ(taggedInRegister.Count(), 2);
    EXPECT_EQ(Walk(taggedInRegister, TRUE), (std::vector<int>{0, 2}));
    CRecordIterator register_(index, 1, CRecordIterator::kAllInRegister);
    EXPECT_EQ(register_.Count(), 3);
    EXPECT_EQ(Walk(register_, TRUE), (std::vector<int>{0, 1, 2}));

    CRecordIterator selected(index, 1, CRecordIterator::kSelectedRecord);
    EXPECT_EQ(selected.Count(), 1);
    EXPECT_EQ(Walk(selected, FALSE), (std::vector<int>{1}));

    // Assignment carries over the settled kind and the index, even to an iterator made without
    // either.
    CRecordIterator copy;
    copy = all;
    EXPECT_EQ(copy.m_nKind, CRecordIterator::kAllListed);
    EXPECT_EQ(copy.m_pIndex, index);
}

TEST_F(RecordScopeTest, GivenSetsAndListsAndUnknownKinds)
{
    CRecordStream3 list;
    CRecordIterator iterator;
    // The list is attached, not copied: it is empty now, and the three numbers inserted further
    // down are counted without attaching it again. It must therefore outlive the iterator's use of
    // it.
    iterator.CRecordIteratorList(&list);
    EXPECT_EQ(iterator.Count(), 0);
    EXPECT_EQ(iterator.First(FALSE), CRecordIterator::kNoRecord);

    for (DWORD r : {7u, 3u, 9u})
        list.InsertAt(list.GetCount(), r);
    EXPECT_EQ(iterator.Count(), 3);
    // A list is walked in its own order, neither sorted nor reversed, although backwards is asked
    // for.
    EXPECT_EQ(Walk(iterator, TRUE), (std::vector<int>{7, 3, 9}));

    CRecordSet set;
    set.Add(40);
    set.Add(4);
    iterator.CRecordIteratorSet(&set);
    EXPECT_EQ(iterator.Count(), 2);
    // A set comes out in ascending order, whichever number was added first.
    EXPECT_EQ(Walk(iterator, FALSE), (std::vector<int>{4, 40}));

    // No scope has this kind. The set is still attached, but the iterator yields nothing.
    iterator.m_nKind = 9;
    EXPECT_EQ(iterator.Count(), 0);
    EXPECT_EQ(iterator.First(FALSE), CRecordIterator::kNoRecord);
}

TEST_F(RecordScopeTest, ChoicesOfferTaggedScopesOnlyWhenTagged)
{
    Fill(3);
    index->m_strDescription = "Sows & boars";
    CRecordIterator iterator(index, 1, CRecordIterator::kAutomatic);
    FillRecordScopeChoices(iterator);
    ASSERT_EQ(iterator.m_choiceTexts.GetSize(), 3);
    // Compares the first 33 characters, the length of the expected words; the text may go on after
    // them.
    EXPECT_EQ(CString(iterator.m_choiceTexts[0]).Left(33), CString("The currently selected cavy, only"));
    EXPECT_EQ(CString(iterator.m_choiceTexts[1]),
              CString("All cavies currently listed (in the index 'Sows & boars' - 3)"));
    EXPECT_EQ(CString(iterator.m_choiceTexts[2]), CString("All cavies in the current database (3)"));
    // Texts and kinds run in parallel, so a chosen position leads to its kind: 2 is the selected
    // record, 4 all listed and 6 all in the register. The tagged kinds 3 and 5 slot in between
    // once a record is tagged.
    EXPECT_EQ(iterator.m_choiceKinds, (std::vector<int>{2, 4, 6}));

    data.reg.SetTag(2, TRUE);
    CRecordIterator tagged(index, 1, CRecordIterator::kAutomatic);
    FillRecordScopeChoices(tagged);
    ASSERT_EQ(tagged.m_choiceTexts.GetSize(), 5);
    EXPECT_EQ(CString(tagged.m_choiceTexts[1]),
              CString("Tagged cavies currently listed (in the index 'Sows & boars') (1)"));
    EXPECT_EQ(CString(tagged.m_choiceTexts[3]), CString("Tagged cavies in the current database (1)"));
    EXPECT_EQ(tagged.m_choiceKinds, (std::vector<int>{2, 3, 4, 5, 6}));

    // An index is named as the View box shows it, by its description; without one, by its name.
    index->m_strName = "bynameplusinbreeding";
    index->m_strDescription.Empty();
    CRecordIterator undescribed(index, 1, CRecordIterator::kAutomatic);
    FillRecordScopeChoices(undescribed);
    // Record 2 is still tagged, so this text stands at position 2 and not at 1 as in the first
    // list.
    EXPECT_EQ(CString(undescribed.m_choiceTexts[2]),
              CString("All cavies currently listed (in the index 'bynameplusinbreeding' - 3)"));

    // Without a selected record (an empty list) there is no selected record to offer.
    CRecordIterator none(index, CRecordIterator::kNoRecord, CRecordIterator::kAutomatic);
    FillRecordScopeChoices(none);
    EXPECT_EQ(none.m_choiceKinds, (std::vector<int>{3, 4, 5, 6}));
}

} // namespace
