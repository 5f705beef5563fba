/*
 * Checks the indexes of the appointment register: their names and order, which records each one
 * takes and how it sorts them, what a second creation changes, and how a record finds others with
 * the same animal or contact. The diary fixture has already created the indexes when a test
 * starts. Its Add stores an appointment and returns the record number, and the expected contents
 * are lists of those numbers. Times are minutes after midnight, so 600 is 10:00.
 */
#include "records/diary/AppointmentRecord.h"
#include "store/registers/IndexConditionList.h"
#include "text/TermTable.h"

#include "tests/records/diary/DiaryTestRegister.h"

#include <vector>

using namespace diary_fields;

namespace {

using CAppointmentIndexes = CDiaryDatabase;

// Keeps the order of the index, so comparing the result checks the selection and the sorting
// together.
std::vector<int> Entries(CRecordIndex& index)
{
    std::vector<int> out;
    for (int i = 0; i < index.GetCount(); ++i)
        out.push_back(index.GetAt(i));
    return out;
}

TEST_F(CAppointmentIndexes, TheFourteenIndexesComeInOrderAndASecondRunAddsNone)
{
    const std::vector<CString> expected = {"",
                                           "futurebytime",
                                           "byanimal",
                                           "bycontact",
                                           "donebytime",
                                           "notdonebytime",
                                           "subset",
                                           "s-ap-all-byappttime",
                                           "s-ap-all-byremindertime",
                                           "s-ap-all-byautodeletetime",
                                           "s-ap-all-byanimal",
                                           "s-ap-all-bycontact",
                                           "bycreationdate",
                                           "byupdatedate"};
    auto names = [this] {
        std::vector<CString> out;
        for (int i = 0; i < appointments.GetIndexCount(); ++i)
            out.push_back(appointments.GetIndex(i)->GetName());
        return out;
    };
    EXPECT_EQ(names(), expected);
    // The indexes exist already, so this call must find them by name and leave their number and
    // order alone.
    CreateAppointmentIndexes(appointments);
    EXPECT_EQ(names(), expected);
}

// The fixture's clock stands at 10 March 2026, so only the appointment of 1 March has taken place.
// It shares its reminder with the one of 1 April, yet only the latter is listed by reminder. It
// shares its deletion date with the one of 2 April, yet only the past one is listed for deletion.
TEST_F(CAppointmentIndexes, TheScanSelectionsHoldTheSetMomentsThatAreStillToHandle)
{
    auto reminder = [](CRecord& r) {
        r.SetFieldDate(kReminderDate, CPartialDate(2026, 3, 20));
        r.SetFieldTime(kReminderTime, 60);
    };
    auto deletion = [](CRecord& r) { r.SetFieldDate(kAutoDeleteDate, CPartialDate(2026, 5, 1)); };
    const int future = Add(CPartialDate(2026, 4, 1), 600, reminder);
    const int past = Add(CPartialDate(2026, 3, 1), 600, [&](CRecord& r) {
        reminder(r);
        deletion(r);
    });
    const int plain = Add(CPartialDate(2026, 4, 2), 600, deletion);
    // A reminder dated as the unset date of old files is still a set date here.
    const int oldDefault = Add(CPartialDate(2026, 4, 3), 600,
                               [](CRecord& r) { r.SetFieldDate(kReminderDate, CPartialDate(1899, 1, 3)); });
    // The reminder dated 1899 sorts before the one of 20 March 2026, although its appointment is
    // the later of the two.
    EXPECT_EQ(Entries(Index("s-ap-all-byremindertime")), (std::vector<int>{oldDefault, future}));
    EXPECT_EQ(Entries(Index("s-ap-all-byappttime")), (std::vector<int>{future, plain, oldDefault}));
    EXPECT_EQ(Entries(Index("s-ap-all-byautodeletetime")), (std::vector<int>{past}));
    EXPECT_EQ(Entries(Index("notdonebytime")).size(), 0u) << "Done is empty, not No, until saved";
    EXPECT_EQ(Entries(Index("")), (std::vector<int>{past, future, plain, oldDefault}));
}

// Creating the indexes again treats the descriptions differently: "byanimal" and "subset" get
// their own text back, while "bycreationdate" keeps what was written into it. The removed index is
// made anew.
TEST_F(CAppointmentIndexes, DescriptionsFollowTheTermsAgainAndADeletedIndexComesBack)
{
    Index("byanimal").m_strDescription = "Mine";
    Index("subset").m_strDescription = "Found";
    Index("bycreationdate").m_strDescription = "Kept";
    ASSERT_TRUE(appointments.RemoveIndex("s-ap-all-byremindertime", FALSE));
    CreateAppointmentIndexes(appointments);
    EXPECT_EQ(Index("byanimal").m_strDescription,
              SubstitutedTerms("All appointments/tasks, ordered by ~animal~"));
    EXPECT_EQ(Index("subset").m_strDescription, "Search Results");
    EXPECT_EQ(Index("bycreationdate").m_strDescription, "Kept");
    EXPECT_NE(appointments.FindIndex("s-ap-all-byremindertime"), nullptr);
}

TEST_F(CAppointmentIndexes, RelatedSelectionsFindTheSameAnimalOrContact)
{
    const int rex = Animal("Rex");
    const int tom = Animal("Tom");
    const int vet = Contact("Harris");
    const int mine = Add(CPartialDate(2026, 4, 1), 600, [&](CRecord& r) {
        r.SetFieldLink(kAnimal, rex);
        r.SetFieldLink(kContact, vet);
    });
    const int sameAnimal =
        Add(CPartialDate(2026, 4, 2), 600, [&](CRecord& r) { r.SetFieldLink(kAnimal, rex); });
    const int other = Add(CPartialDate(2026, 4, 3), 600, [&](CRecord& r) { r.SetFieldLink(kAnimal, tom); });
    const int alone = Add(CPartialDate(2026, 4, 4), 600);

    // Asks the record for the conditions of a selection and tests the appointments against them
    // one by one. An empty result means that the record offered no such selection, since one that
    // is offered matches at least the record that asked.
    auto found = [this](int from, int selection, CString* name = nullptr) {
        CIndexConditionList criteria(TRUE);
        CRecordIndex* index = nullptr;
        CString caption;
        std::vector<int> hits;
        CRecordPtr record(&appointments, from);
        if (!record->SearchRelatedRecords(selection, criteria, index, caption)) return hits;
        EXPECT_NE(index, nullptr);
        if (name) *name = caption;
        // Relies on the four appointments above being the only ones in the register, numbered 0 to
        // 3.
        for (int r : {0, 1, 2, 3})
            if (CRecordPtr(&appointments, r)->MatchesConditions(criteria.m_conditions, FALSE, 0))
                hits.push_back(r);
        return hits;
    };
    CString caption;
    EXPECT_EQ(found(mine, 0, &caption), (std::vector<int>{mine, sameAnimal}));
    EXPECT_EQ(caption, "Appointments/tasks concerning Rex");
    EXPECT_EQ(found(mine, 1), (std::vector<int>{mine}));
    EXPECT_EQ(found(other, 0), (std::vector<int>{other}));
    EXPECT_TRUE(found(alone, 0).empty()) << "no animal: no selection";
    EXPECT_TRUE(found(alone, 1).empty());
    // Selection 0 goes by animal and 1 by contact. There is no selection 2, even for a record that
    // has both.
    EXPECT_TRUE(found(mine, 2).empty());
}

} // namespace
