/*
 * Exercises the value that describes one show: its order in a list, its search, validation and
 * identity, and its transfer to presets, records and match conditions. Most tests build values
 * with the Show helper and need no register; the CShowRegister fixture commits them as records and
 * loads them again by number. Three kinds of equality are kept apart: list order, which ignores
 * accents, sameness, which takes the exact name and the date, and full identity, which also
 * compares other fields.
 */
#include "persist/PreferenceValues.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowInfo.h"
#include "records/shows/ShowRecordsEditing.h"
#include "records/shows/ShowRecord.h"
#include "records/shows/ShowSchema.h"
#include "store/registers/Cluster.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/FieldType.h"

#include <gtest/gtest.h>

#include <vector>

using namespace show_fields;

namespace {

// A month or day of 0 leaves that part of the date unknown; with the year 0 as well, the show
// counts as having no date.
CShowInfo Show(LPCTSTR name, int year, int month = 6, int day = 1)
{
    CShowInfo show;
    show.name = name;
    show.date = CPartialDate(year, month, day);
    return show;
}

TEST(ShowInfo, ListOrderIsTheLaterDateFirstThenTheFoldedName)
{
    const struct
    {
        CShowInfo a, b;
        // Negative means that a is listed before b. A date with an unknown part goes after a
        // fuller one: March 2005 without a day against 2 March 2005 gives 1. An accent makes no
        // difference, so that pair gives 0, but case still separates two names, with the capital
        // first.
        int order;
    } cases[] = {
        {Show("Alpha", 2004), Show("Alpha", 2003), -1},
        {Show("Alpha", 2005, 0, 0), Show("Alpha", 2005, 1, 0), 1},
        {Show("Alpha", 2005, 3, 0), Show("Alpha", 2005, 3, 2), 1},
        {Show("\xC9te", 2005), Show("Ete", 2005), 0},
        {Show("Summer", 2005), Show("summer", 2005), -1},
        {Show("Beta", 2005), Show("Alpha", 2005), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.CompareForList(c.b), c.order) << c.a.name << " " << c.b.name;
        // Swapping the two sides has to negate the result, or a sorted list would depend on which
        // way round a pair was compared.
        EXPECT_EQ(c.b.CompareForList(c.a), -c.order) << c.a.name << " " << c.b.name;
    }
}

TEST(ShowInfo, ListTextAndSearchFollowTheListOrder)
{
    // The date format is a global, so it is kept and put back for the tests that follow. The
    // checks in between are EXPECT, which go on after a failure, so the restoring line is still
    // reached.
    const CString keptFormat = OutputDateFormat;
    OutputDateFormat = "dd/mm/yyyy";
    EXPECT_EQ(Show("Summer", 2005, 6, 4).GetListText(), "Summer\t04/06/2005");
    EXPECT_EQ(Show("Summer", 2005, 6, 4).GetDescription(), "Summer, 04/06/2005");
    OutputDateFormat = keptFormat;
    // The list must already be in list order for the search: 2006 first, then the two shows of
    // 2005 by name.
    const std::vector<CShowInfo> list = {Show("Summer", 2006), Show("Alpha", 2005), Show("Summer", 2005)};
    const struct
    {
        CShowInfo key;
        // A hit gives the position, a miss the complement of the place where the show would be
        // inserted. Beta 2005 belongs between Alpha at 1 and Summer at 2, which gives ~2; Summer
        // 2004 belongs at the end, ~3. The complement keeps a miss at place 0 distinct from a hit
        // there.
        int found;
    } cases[] = {
        {Show("Summer", 2005), 2}, {Show("\xC5lpha", 2005), 1}, {Show("Winter", 2007), ~0},
        {Show("Beta", 2005), ~2},  {Show("Summer", 2004), ~3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindShowInList(list, c.key), c.found) << c.key.name;
}

TEST(ShowInfo, IdentityIsNameWithCaseAndDate)
{
    EXPECT_TRUE(Show("Summer", 2005).IsSameShow(Show("Summer", 2005)));
    EXPECT_FALSE(Show("Summer", 2005).IsSameShow(Show("summer", 2005)));
    EXPECT_FALSE(Show("Summer", 2005).IsSameShow(Show("Summer", 2005, 6, 2)));
    CShowInfo other = Show("Summer", 2005);
    // The judge is a detail of the show: it breaks full identity but does not make it another
    // show.
    other.bisJudge = 3;
    EXPECT_TRUE(other.IsSameShow(Show("Summer", 2005)));
    EXPECT_FALSE(other.IsIdentical(Show("Summer", 2005)));
}

TEST(ShowInfo, ValidationNamesTheMissingNameBeforeTheDate)
{
    // Starting with a text shows that a failure replaces the message and that a success empties
    // it.
    CString message = "old";
    EXPECT_FALSE(CShowInfo().Validate(&message));
    EXPECT_EQ(message, "Show name must be given.");
    EXPECT_FALSE(Show("Summer", 0, 0, 0).Validate(&message));
    EXPECT_EQ(message, "Show date must be given.");
    // A year alone is enough of a date.
    EXPECT_TRUE(Show("Summer", 2005, 0, 0).Validate(&message));
    EXPECT_EQ(message, "");
    // The message pointer may be left out.
    EXPECT_FALSE(CShowInfo().Validate());
}

TEST(ShowInfo, PresetsAreTheNameAndDateThenOnlyTheSetFields)
{
    CShowInfo show = Show("Summer", 2005);
    show.kind = "Open";
    show.location = "Fenby";
    show.organisingBody = 4;
    show.bisJudge = 5;
    // CObArray does not own its elements, so the loop below deletes each preset after reading its
    // field number.
    CObArray presets;
    show.AddPresetValues(presets);
    std::vector<int> ids;
    for (INT_PTR i = 0; i < presets.GetSize(); ++i) {
        ids.push_back(static_cast<CFieldType*>(presets[i])->m_nFieldId);
        delete presets[i];
    }
    // Status, closing date and show manager were not set and therefore give no preset.
    EXPECT_EQ(ids,
              (std::vector<int>{kShowName, kShowDate, kKind, kShowLocation, kOrganisingBody, kBISJudge}));
}

struct CShowRegister : ::testing::Test
{
    CShowRegister() { shows.Attach(table, ShowSchema()); }
    int Add(const CShowInfo& show, bool packed = true)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = shows.CreateRecord(nullptr, nullptr, 0, nullptr);
        show.StoreToRecord(*record);
        const int r = record->m_nRecordNumber;
        shows.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        // Packed as a saved database holds it: the show information is read from the stored values.
        if (packed) shows.GetCluster(0)->Pack(shows.m_allocated.GetWord(0));
        return r;
    }
    CRegisterTable table;
    CRegister shows;
};

TEST_F(CShowRegister, ARecordAddedSinceTheLastPackReadsItsCurrentValues)
{
    CShowInfo show = Show("Autumn", 2006);
    show.location = "Fenby";
    // Passing false skips the packing, so the values have to come from the record as it stands in
    // memory.
    const int r = Add(show, false);
    CShowInfo read;
    ASSERT_TRUE(read.LoadFromRecord(shows, r));
    EXPECT_TRUE(read.IsIdentical(show));
    EXPECT_EQ(read.location, "Fenby");
}

TEST_F(CShowRegister, AStoredShowReadsBackAndOneWithoutDateLeavesTheRestEmpty)
{
    CShowInfo full = Show("Summer", 2005);
    full.status = "Championship";
    full.kind = "Open";
    // The line break inside the location has to survive storing and packing.
    full.location = "Fenby\r\nLincs";
    full.closingDate = CPartialDate(2005, 5, 1);
    full.showManager = 1;
    full.organisingBody = 2;
    full.bisJudge = 3;
    const int r = Add(full);
    CShowInfo read;
    ASSERT_TRUE(read.LoadFromRecord(shows, r));
    EXPECT_TRUE(read.IsIdentical(full));

    CShowInfo undated = full;
    undated.date = CPartialDate();
    const int u = Add(undated);
    // The variable still holds the full show from the load above. A load that fails for want of a
    // date must therefore clear the remaining fields and not leave the old ones, though the name
    // is still read.
    EXPECT_FALSE(read.LoadFromRecord(shows, u));
    EXPECT_EQ(read.name, "Summer");
    EXPECT_TRUE(read.status.IsEmpty() && read.kind.IsEmpty() && read.location.IsEmpty());
    EXPECT_TRUE(read.closingDate.IsEmpty());
    EXPECT_EQ(read.showManager, CShowInfo::kNoContact);
    EXPECT_EQ(read.bisJudge, CShowInfo::kNoContact);
}

TEST(ShowInfo, StoringEmptiesSetFieldsLeavesEmptyOnesAndKeepsTheEarlierValueOnce)
{
    CShowRecord record;
    CShowInfo first = Show("Summer", 2005);
    first.kind = "Open";
    first.showManager = 2;
    first.StoreToRecord(record);
    EXPECT_TRUE(record.IsFieldEmpty(kStatus, 0)) << "an empty field stays empty";
    // Up to here nothing was tracked. From now on a change keeps the earlier value, which is read
    // with the last argument 1, while 0 reads the current one.
    record.SetTracking(TRUE);
    // This show has no kind and no manager, so storing it must empty the fields that the first one
    // filled.
    CShowInfo second = Show("Winter", 2006);
    second.StoreToRecord(record);
    EXPECT_EQ(record.GetFieldText(kShowName, 0), "Winter");
    EXPECT_TRUE(record.IsFieldEmpty(kKind, 0));
    EXPECT_TRUE(record.IsFieldEmpty(kShowManager, 0));
    EXPECT_EQ(record.GetFieldText(kKind, 1), "Open");
    EXPECT_EQ(record.GetFieldInt(kShowManager, -1, 1), 2);
    const INT_PTR saved = record.GetPreEditCopyCount();
    Show("Autumn", 2007).StoreToRecord(record);
    EXPECT_EQ(record.GetPreEditCopyCount(), saved) << "each earlier value is saved once";
    // After Summer, Winter and Autumn the earlier value is still Summer, the one from before
    // tracking began, not the intermediate Winter.
    EXPECT_EQ(record.GetFieldText(kShowName, 1), "Summer");
}

// Rewriting or deleting one show must not touch another whose name differs only in case.
TEST(ShowInfo, MatchConditionsSelectTheShowWithItsCaseOnly)
{
    CShowRecord upper, lower, otherDay;
    Show("Summer", 2005).StoreToRecord(upper);
    Show("summer", 2005).StoreToRecord(lower);
    Show("Summer", 2005, 6, 2).StoreToRecord(otherDay);
    CIndexConditionList conditions(TRUE);
    Show("Summer", 2005).AddMatchConditions(conditions);
    // Name and date have to hold together. If either were enough, otherDay would match by its name
    // alone.
    EXPECT_FALSE(conditions.m_bMatchAny);
    ASSERT_EQ(conditions.m_conditions.GetSize(), 2);
    EXPECT_TRUE(upper.MatchesConditions(conditions.m_conditions, FALSE, 0));
    EXPECT_FALSE(lower.MatchesConditions(conditions.m_conditions, FALSE, 0));
    EXPECT_FALSE(otherDay.MatchesConditions(conditions.m_conditions, FALSE, 0));
}

} // namespace
