#include "store/document/NavigationHistory.h"

#include "persist/FileFormatException.h"
#include "resources/resource.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace archive_hex;

namespace {

// A record list in front of two registers: showing a place makes it current and notes it, as the list
// does when its record changes.
class CFakePlaces : public CNavigationPlaces
{
public:
    BOOL GetCurrentPlace(CRecordPosition& place) override
    {
        place = m_current;
        return m_current.m_nRegister >= 0;
    }
    BOOL IsRegisterValid(int registerNumber) override { return registerNumber == 0 || registerNumber == 1; }
    BOOL IsRecordAllocated(const CRecordPosition& place) override
    {
        return !m_deleted.count({place.m_nRegister, place.m_nRecord});
    }
    void ShowPlace(const CRecordPosition& place) override
    {
        ++m_nShown;
        Move(place);
    }
    int ChoosePlace(const std::vector<const CRecordPosition*>& places) override
    {
        m_offered.clear();
        for (const CRecordPosition* place : places)
            m_offered.push_back(place->m_nRecord);
        return m_nChoice;
    }
    void Beep() override { ++m_nBeeps; }

    void Move(const CRecordPosition& place)
    {
        m_current = place;
        m_pHistory->NotePosition();
    }

    CNavigationHistory* m_pHistory = nullptr;
    CRecordPosition m_current;
    std::set<std::pair<int, int>> m_deleted;
    std::vector<int> m_offered;
    int m_nChoice = -1;
    int m_nShown = 0;
    int m_nBeeps = 0;
};

class NavigationHistory : public ::testing::Test
{
protected:
    NavigationHistory() { places.m_pHistory = &history; }

    void Visit(int record, LPCTSTR index = "") { places.Move(CRecordPosition(0, index, record)); }
    std::vector<int> Records() const
    {
        std::vector<int> records;
        for (const CRecordPosition& entry : history.GetEntries())
            records.push_back(entry.m_nRecord);
        return records;
    }

    CFakePlaces places;
    CNavigationHistory history{places};
};

TEST_F(NavigationHistory, BackAndForwardThroughThreeRecords)
{
    for (int r : {1, 2, 3})
        Visit(r);
    EXPECT_EQ(Records(), (std::vector<int>{1, 2}));
    EXPECT_EQ(history.GetCursor(), 2);
    EXPECT_FALSE(history.CanGoForward());

    history.GoBack();
    EXPECT_EQ(Records(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(places.m_current.m_nRecord, 2);
    EXPECT_EQ(history.GetCursor(), 1);
    EXPECT_TRUE(history.CanGoForward());

    history.GoForward();
    EXPECT_EQ(places.m_current.m_nRecord, 3);
    EXPECT_EQ(history.GetCursor(), 2);
    EXPECT_FALSE(history.CanGoForward());
    EXPECT_EQ(Records(), (std::vector<int>{1, 2, 3})) << "moving through the history records nothing";
}

TEST_F(NavigationHistory, NewPlaceInsideTheHistoryDropsTheForwardEntries)
{
    for (int r : {1, 2, 3, 4})
        Visit(r);
    history.GoBack();
    history.GoBack();
    ASSERT_EQ(places.m_current.m_nRecord, 2);
    Visit(7);
    EXPECT_EQ(Records(), (std::vector<int>{1, 2}));
    EXPECT_EQ(history.GetCursor(), 2);
    EXPECT_FALSE(history.CanGoForward());
}

TEST_F(NavigationHistory, KeepsTheSixteenNewestEarlierPlaces)
{
    for (int r = 0; r <= 20; ++r)
        Visit(r);
    ASSERT_EQ(history.GetEntries().size(), size_t(CNavigationHistory::kMaxEntries));
    EXPECT_EQ(Records().front(), 4);
    EXPECT_EQ(Records().back(), 19);
    history.GoBack();
    EXPECT_EQ(places.m_current.m_nRecord, 19);
    EXPECT_EQ(Records().front(), 5) << "recording the current place trimmed the oldest again";
    int backs = 1;
    while (history.CanGoBack()) {
        history.GoBack();
        ++backs;
    }
    EXPECT_EQ(backs, 15);
    EXPECT_EQ(places.m_current.m_nRecord, 5);
}

TEST_F(NavigationHistory, SamePlaceOrASuspendedSwitchRecordsNothing)
{
    Visit(1);
    Visit(1);
    EXPECT_TRUE(history.GetEntries().empty());
    Visit(1, "by date");
    EXPECT_EQ(history.GetEntries().size(), 1u) << "another index is another place";
    history.SetSuspended(TRUE);
    places.Move(CRecordPosition(1, "", 5));
    history.SetSuspended(FALSE);
    EXPECT_EQ(history.GetEntries().size(), 1u);
    EXPECT_EQ(history.GetLastPlace().m_nRegister, 0) << "the switch was not noted";
}

TEST_F(NavigationHistory, EntriesWithoutAnAllocatedRecordAreDroppedAtTheNextNote)
{
    for (int r : {1, 2, 3, 4})
        Visit(r);
    history.GoBack();
    ASSERT_EQ(history.GetCursor(), 2);
    places.m_deleted.insert({0, 1});
    places.m_deleted.insert({0, 2});
    history.NotePosition();
    EXPECT_EQ(Records(), (std::vector<int>{3, 4}));
    EXPECT_EQ(history.GetCursor(), 0) << "lowered once for each entry dropped before it";

    Visit(CRecordPosition::kNoRecord, "empty");
    Visit(5);
    for (int r : Records())
        EXPECT_NE(r, CRecordPosition::kNoRecord);
}

TEST_F(NavigationHistory, AnEntryOfAnInvalidRegisterBeepsAndShowsNothing)
{
    places.Move(CRecordPosition(7, "", 1));
    Visit(2);
    ASSERT_EQ(history.GetEntries().size(), 1u);
    history.GoBack();
    EXPECT_EQ(places.m_nBeeps, 1);
    EXPECT_EQ(places.m_nShown, 0);
    EXPECT_EQ(places.m_current.m_nRecord, 2);
}

TEST_F(NavigationHistory, ListsOfferTheNearestPlacesFirst)
{
    for (int r : {1, 2, 3, 4})
        Visit(r);
    places.m_nChoice = 1;
    history.GoBackList();
    EXPECT_EQ(places.m_offered, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(places.m_current.m_nRecord, 2);
    EXPECT_EQ(history.GetCursor(), 1);

    places.m_nChoice = 0;
    history.GoForwardList();
    EXPECT_EQ(places.m_offered, (std::vector<int>{3, 4}));
    EXPECT_EQ(places.m_current.m_nRecord, 3);
    EXPECT_EQ(history.GetCursor(), 2);

    places.m_nChoice = -1;
    const int shown = places.m_nShown;
    history.GoBackList();
    EXPECT_EQ(places.m_nShown, shown) << "nothing chosen, nothing shown";
}

TEST_F(NavigationHistory, ForgettingSubsetRecordOrRegisterLowersTheCursor)
{
    Visit(1, "subset");
    Visit(2);
    places.Move(CRecordPosition(1, "", 2));
    Visit(3, "subset");
    Visit(4);
    ASSERT_EQ(history.GetEntries().size(), 4u);
    history.ForgetSubset(0);
    EXPECT_EQ(Records(), (std::vector<int>{2, 2}));
    EXPECT_EQ(history.GetCursor(), 2);
    history.ForgetRecord(1, 2);
    EXPECT_EQ(Records(), (std::vector<int>{2}));
    history.ForgetRegister(0);
    EXPECT_TRUE(history.GetEntries().empty());
    EXPECT_EQ(history.GetCursor(), 0);
    history.Clear();
    EXPECT_EQ(history.GetLastPlace().m_nRegister, -1);
}

TEST(RecordPosition, StoredFormAndRefusals)
{
    const CRecordPosition place(3, "Name", 9);
    CRecordPosition written = place;
    const std::string bytes = Stored([&](CArchive& ar) { written.Serialize(ar); });
    EXPECT_EQ(bytes, WithoutSpaces("15fd 0000 03000000 09000000 04 4e616d65"));
    CRecordPosition read;
    Loaded(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_TRUE(read.IsSame(place));

    const std::pair<const char*, int> refused[] = {{"16FD 0000 03000000 09000000 00", 1},
                                                   {"15FD 0100 03000000 09000000 00", 2}};
    for (const auto& [hex, subCode] : refused) {
        read = place;
        try {
            Loaded(WithoutSpaces(hex), [&](CArchive& ar) { read.Serialize(ar); });
            ADD_FAILURE() << hex;
        } catch (CFileFormatException& e) {
            EXPECT_EQ(e.m_nMessageId, subCode == 1 ? IDS_FILE_RECORD_HISTORY_ELEMENT
                                                   : IDS_FILE_UNSUPPORTED_RECORD_HISTORY_ELEMENT_FORMAT);
            EXPECT_EQ(e.m_nSubCode, subCode);
        }
        EXPECT_EQ(read.m_nRegister, -1) << hex;
        EXPECT_FALSE(read.HasRecord()) << hex;
    }
}

} // namespace
