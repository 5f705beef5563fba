/*
 * Checks the rules of a single appointment: the flags it starts with, when it counts as having
 * taken place, how its repeat period reads, the colour of its row and how it is marked complete,
 * both directly and as a routed menu command. The diary fixture supplies the register, a fixed
 * clock and short helpers that add a record and read its fields. Where a test edits a record
 * itself, it opens a table transaction, takes a copy with BeginUpdate, and commits or cancels that
 * copy before the transaction ends.
 */
#include "persist/CmdUIRecorder.h"
#include "persist/PreferenceValues.h"
#include "platform/base/MessageMap.h"
#include "records/diary/AppointmentMoments.h"
#include "records/diary/AppointmentRecord.h"
#include "records/diary/AppointmentUpdates.h"
#include "resources/diary.h"

#include "tests/records/diary/DiaryTestRegister.h"

using namespace diary_fields;

namespace {

using CAppointmentRecordTest = CDiaryDatabase;

TEST_F(CAppointmentRecordTest, ANewAppointmentOnlyRemindsWhenNotDoneAndHasNoOtherFlag)
{
    BeginTableTransaction(table, 0);
    CRecord* record = appointments.CreateRecord(nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(record->GetFieldInt(kOnlyRemindWhenNotDone, -1, 0), 1);
    for (int id : {kDone, kOnlyAutoDeleteWhenDone, kTakenPlace})
        EXPECT_TRUE(record->IsFieldEmpty(id, 0)) << id;
    // The new record was never placed in the register. It is discarded before the transaction
    // ends, so nothing of it remains.
    appointments.DiscardNewRecord(record);
    EndTableTransaction(table, FALSE, 0, FALSE);
}

// Now is 10 March 2026, 12:00.
TEST_F(CAppointmentRecordTest, TakenPlaceFollowsTheMomentToTheMinuteAndWaitsForBothFields)
{
    // The last column is the expected flag. Its -1 is the fallback handed to Int, so it stands for
    // a field that was never set.
    const struct
    {
        CPartialDate date;
        int time;
        int takenPlace;
    } cases[] = {
        {CPartialDate(2026, 3, 10), 12 * 60, 1},     // this very minute counts
        {CPartialDate(2026, 3, 10), 12 * 60 + 1, 0}, // a minute ahead
        {CPartialDate(2026, 3, 9), 23 * 60, 1},      {CPartialDate(2026, 3, 11), 0, 0},
        {CPartialDate(2026, 3, 10), NO_TIME, -1}, // no time: left unset
    };
    for (const auto& c : cases) {
        const int r = Add(c.date, c.time);
        EXPECT_EQ(Int(r, kTakenPlace, -1), c.takenPlace) << c.date.m_nDay << " " << c.time;
    }
    // Unchanged through every later save while the time is unset.
    const int r = Add(CPartialDate(2026, 3, 12), 9 * 60);
    ASSERT_EQ(Int(r, kTakenPlace), 0);
    BeginTableTransaction(table, 0);
    CRecord* copy = appointments.BeginUpdate(r);
    copy->SetFieldTime(kTime, NO_TIME);
    // This date is years in the past, so a flag worked out from the date alone would turn to 1. It
    // stays 0 because the time is missing.
    copy->SetFieldDate(kDate, CPartialDate(2020, 1, 1));
    appointments.CommitUpdate(copy);
    EndTableTransaction(table, TRUE, 0, FALSE);
    EXPECT_EQ(Int(r, kTakenPlace), 0);
}

// The largest unit that divides the minutes exactly is used. 10080 is 7 times 1440 and reads as
// days; 1500 is no whole number of days but 25 times 60, so hours; 1510 fits neither and stays in
// minutes. Zero and negative values read the same as an empty field.
TEST(AppointmentRepeatPeriod, IsDescribedInWholeDaysHoursOrMinutes)
{
    const struct
    {
        int minutes;
        const char* text;
    } cases[] = {{-5, "not set"},    {0, "not set"},      {90, "90 minute(s)"}, {120, "2 hour(s)"},
                 {1440, "1 day(s)"}, {10080, "7 day(s)"}, {1500, "25 hour(s)"}, {1510, "1510 minute(s)"}};
    for (const auto& c : cases) {
        CAppointmentRecord record;
        record.SetFieldNumber(kRepeatPeriod, c.minutes);
        EXPECT_EQ(record.GetComputedFieldValue("prettyrepeatperiod", "", 0), c.text) << c.minutes;
    }
    CAppointmentRecord unset;
    // The name is written in lower case above and in mixed case here; both find the same computed
    // field.
    EXPECT_EQ(unset.GetComputedFieldValue("PrettyRepeatPeriod", "", 0), "not set");
}

TEST_F(CAppointmentRecordTest, RecordsNotDoneTakeTheirColourUnlessItIsSwitchedOff)
{
    const COLORREF saved = NotDoneApptEntColour;
    const int open = Add(CPartialDate(2026, 4, 1), 600);
    const int done = Add(CPartialDate(2026, 4, 1), 600, [](CRecord& r) { r.SetFieldFlag(kDone, TRUE); });
    // Starts from two arbitrary colours, so a text colour that comes back unchanged shows that the
    // record did not set it. The background must come back unchanged in every call.
    auto colour = [this](int r, BOOL selected = FALSE) {
        COLORREF text = 0x123456, back = 0x654321;
        appointments.GetPrototype()->GetEntryColours(appointments, r, selected, text, back);
        EXPECT_EQ(back, COLORREF(0x654321));
        return text;
    };
    NotDoneApptEntColour = 0x00FF0000;
    EXPECT_EQ(colour(open), COLORREF(0x00FF0000));
    EXPECT_EQ(colour(open, TRUE), COLORREF(0x123456)) << "the selection bar keeps its own text colour";
    EXPECT_EQ(colour(done), COLORREF(0x123456));
    EXPECT_EQ(colour(CRegister::kNoRecord), COLORREF(0x123456));
    // With this value the preference gives no colour, and an open appointment keeps the text
    // colour of the list.
    NotDoneApptEntColour = 0xFF000000;
    EXPECT_EQ(colour(open), COLORREF(0x123456));
    // The colour is a program-wide preference. The checks above do not end the test when they
    // fail, so this line is still reached.
    NotDoneApptEntColour = saved;
}

TEST_F(CAppointmentRecordTest, MarkingCompleteSetsDoneOnlyAndOnlyOnce)
{
    const int r = Add(CPartialDate(2026, 4, 1), 600, [](CRecord& record) {
        record.SetFieldDate(kReminderDate, CPartialDate(2026, 3, 31));
        record.SetFieldTime(kReminderTime, 600);
    });
    EXPECT_FALSE(CanMarkAppointmentComplete(appointments, CRegister::kNoRecord));
    ASSERT_TRUE(CanMarkAppointmentComplete(appointments, r));
    EXPECT_TRUE(MarkAppointmentComplete(appointments, r));
    EXPECT_EQ(Int(r, kDone), 1);
    // Done and taken place are separate facts: the appointment of 1 April is still ahead of the
    // clock, so marking it complete leaves this flag at 0. The reminder date is kept as well.
    EXPECT_EQ(Int(r, kTakenPlace), 0);
    EXPECT_EQ(Date(r, kReminderDate), CPartialDate(2026, 3, 31));
    EXPECT_FALSE(CanMarkAppointmentComplete(appointments, r));

    // A record open for editing in a window is refused and stays as it is.
    const int other = Add(CPartialDate(2026, 4, 2), 600);
    BeginTableTransaction(table, 0);
    CRecord* open = appointments.BeginUpdate(other);
    EXPECT_FALSE(MarkAppointmentComplete(appointments, other));
    appointments.CancelUpdate(open);
    EndTableTransaction(table, FALSE, 0, FALSE);
    EXPECT_TRUE(Empty(other, kDone));
}

} // namespace

namespace {

// What the menus and the list see: the command routed to the record by its register.
TEST_F(CAppointmentRecordTest, MarkCompleteIsRoutedToTheRecordAndEnabledWhileNotDone)
{
    const int r = Add(CPartialDate(2026, 4, 1), 600);
    // Sends the update notification, which only asks for the state of the command. The recorder
    // stands in for the menu item and keeps what the handler sets.
    auto enabled = [this](int record) {
        CCmdUIRecorder update;
        update.m_nID = ID_APPOINTMENT_MARK_COMPLETE;
        EXPECT_TRUE(appointments.RouteCommandToRecord(record, ID_APPOINTMENT_MARK_COMPLETE,
                                                      CN_UPDATE_COMMAND_UI, &update, nullptr));
        return update.m_bEnabled;
    };
    EXPECT_TRUE(enabled(r));
    EXPECT_TRUE(
        appointments.RouteCommandToRecord(r, ID_APPOINTMENT_MARK_COMPLETE, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(Int(r, kDone), 1);
    EXPECT_EQ(Int(r, kTakenPlace), 0);
    EXPECT_FALSE(enabled(r));
    // The type-level record stands for no record: nothing to mark.
    CCmdUIRecorder type;
    type.m_nID = ID_APPOINTMENT_MARK_COMPLETE;
    // Set to TRUE first, so that FALSE afterwards can only come from the handler.
    type.m_bEnabled = TRUE;
    appointments.RouteCommandToType(ID_APPOINTMENT_MARK_COMPLETE, CN_UPDATE_COMMAND_UI, &type, nullptr);
    EXPECT_FALSE(type.m_bEnabled);
}

} // namespace
