/*
 * Drives the appointment register's scheduled checks against a clock the tests set and reads the
 * outcome back from the stored records. A case adds appointments while the clock stands before
 * their moment, moves the clock, runs the scan and compares dates, times, repeat counts and the
 * taken-place flag. The host stands in for the document, so that lock balance and view
 * notifications can be counted, and a replacement prompt answers reminders from variables at file
 * level. Clock, prompt and those variables are shared by the whole process, so of several
 * databases alive at once the one made last is the one to scan.
 */
#include "records/diary/AppointmentMoments.h"
#include "records/diary/AppointmentScan.h"
#include "store/registers/TransactionHost.h"
#include "store/registers/UpdateLock.h"

#include "tests/records/diary/DiaryTestRegister.h"

#include <vector>

using namespace diary_fields;

namespace {

// What the reminder dialog is made to answer, and which appointments it was shown for.
std::vector<int> g_reminded;
// FALSE plays the Cancel button, after which the scan clears the reminder; TRUE makes it store
// g_nextReminder instead.
BOOL g_remindAgain = FALSE;
// The fixture does not reset this, so a test that sets g_remindAgain to TRUE has to fill in both
// the date and the minutes first.
CDateTime g_nextReminder;

BOOL AnswerReminder(CRegister&, int r, CDateTime& next)
{
    g_reminded.push_back(r);
    // Written whatever the answer is; with FALSE the scan is expected to clear the reminder and
    // not to keep this value.
    next = g_nextReminder;
    return g_remindAgain;
}

// A document that only holds its update lock and counts how often its views are told.
class CScanHost : public CTransactionHost
{
public:
    CFile* GetPagingFile() override { return nullptr; }
    void DiscardPagingFile() override {}
    void NoteRecordCommitted() override {}
    void SetModified() override {}
    // The lock is a count and not a flag, so nested locks hold until the last of them is released.
    BOOL IsUpdateLocked() const override { return m_nLocks > 0; }
    void ReleaseLoadedClusters(BOOL) override {}
    void NotifyViews() override { ++m_nNotified; }
    void LockUpdates() override { ++m_nLocks; }
    void UnlockUpdates() override { --m_nLocks; }

    int m_nLocks = 0;
    int m_nNotified = 0;
};

// A whole database of its own, so that a table of cases can start each case afresh.
struct CAppointmentScan : CDiaryDatabase
{
    // The test framework leaves TestBody pure virtual. Defining it here lets a test create further
    // fixtures as plain local objects.
    void TestBody() override {}
    CAppointmentScan()
    {
        table.SetTransactionHost(&host);
        SetAppointmentReminderPrompt(AnswerReminder);
        g_reminded.clear();
        g_remindAgain = FALSE;
    }
    // The prompt is a process-wide setting. When an inner fixture ends, the outer one is left
    // without a prompt as well, so the outer one must not show reminders after that.
    ~CAppointmentScan() override { SetAppointmentReminderPrompt(nullptr); }

    void Scan() { appointments.RunScheduledChecks(0); }
    // Every appointment's date, time and repeat count, in the order of the list by date and time.
    struct CSeen
    {
        CPartialDate date;
        int time;
        int count;
        int takenPlace;
        // Compares all four members, which lets whole lists be checked with one EXPECT_EQ.
        bool operator==(const CSeen&) const = default;
    };
    std::vector<CSeen> All()
    {
        std::vector<CSeen> out;
        CRecordIndex& all = Index("");
        for (int i = 0; i < all.GetCount(); ++i) {
            // Records come in index order, not in the order they were added. A repeat lies later
            // than its original, so with one appointment added, element 0 is the original and
            // element 1 its repeat.
            const int r = all.GetAt(i);
            out.push_back(
                {Date(r, kDate), Int(r, kTime, NO_TIME), Int(r, kRepeatCount, 0), Int(r, kTakenPlace, -1)});
        }
        return out;
    }

    CScanHost host;
};

// An appointment whose moment is still to come when it is added and has come by the scan.
int AddComing(CAppointmentScan& f, const CPartialDate& date, int time, int count, int period,
              const CPartialDate& scanDay, int scanTime)
{
    // An appointment already past when it is committed is stored as having taken place, and the
    // scan would then make no repeat. Starting in 2000 keeps the dates used here in the future at
    // that point.
    CDiaryDatabase::SetNow(CPartialDate(2000, 1, 1), 0);
    const int r = f.Add(date, time, [&](CRecord& record) {
        // A count or period of 0 leaves the field unset instead of storing a zero.
        if (count) record.SetFieldNumber(kRepeatCount, count);
        if (period) record.SetFieldNumber(kRepeatPeriod, period);
    });
    // Must come after the commit in Add, otherwise the appointment would no longer be a coming
    // one.
    CDiaryDatabase::SetNow(scanDay, scanTime);
    return r;
}

TEST_F(CAppointmentScan, AnAppointmentWhoseTimeHasComeTakesPlaceAndRepeats)
{
    const CPartialDate today(2026, 3, 10);
    AddComing(*this, today, 9 * 60, 3, 10080, today, 9 * 60 + 5);
    Scan();
    // 10080 minutes are 7 days, so 10 March leads to 17 March. The original keeps its count of 3
    // and is marked as taken place; the repeat carries 3 - 1 = 2 and is still open.
    EXPECT_EQ(All(), (std::vector<CSeen>{{today, 540, 3, 1}, {CPartialDate(2026, 3, 17), 540, 2, 0}}));
    // Whatever lock the scan takes has to be given back, or the document would stay locked for
    // updates.
    EXPECT_EQ(host.m_nLocks, 0);
    // The count runs from the fixture's construction, so adding told no view and the scan told
    // them once for both the changed record and the new one.
    EXPECT_EQ(host.m_nNotified, 1);
    // The repeat is not due yet: a second run changes nothing.
    Scan();
    EXPECT_EQ(All().size(), 2u);
}

TEST_F(CAppointmentScan, RepeatsCarryIntoTheNextDayAndKeepAnEndlessCount)
{
    // Times and periods are minutes. 23:30 is 1410; 1410 + 60 = 1470, which is 1440 + 30, hence
    // minute 30 of the next day. In the leap year 2024 that next day is 29 February. A count of
    // 999 stands for endless and is not reduced, while 2 becomes 1.
    const struct
    {
        CPartialDate date;
        int time, count, period;
        CPartialDate scanDay;
        int scanTime;
        CSeen repeat;
    } cases[] = {
        {CPartialDate(2026, 3, 10),
         23 * 60 + 30,
         999,
         60,
         CPartialDate(2026, 3, 10),
         23 * 60 + 40,
         {CPartialDate(2026, 3, 11), 30, 999, 0}},
        {CPartialDate(2024, 2, 28),
         23 * 60 + 30,
         2,
         60,
         CPartialDate(2024, 2, 28),
         23 * 60 + 31,
         {CPartialDate(2024, 2, 29), 30, 1, 0}},
        // No period, or one below 2 minutes: a minute later.
        {CPartialDate(2026, 3, 10),
         600,
         5,
         0,
         CPartialDate(2026, 3, 10),
         600,
         {CPartialDate(2026, 3, 10), 601, 4, 0}},
        {CPartialDate(2026, 3, 10),
         600,
         5,
         1,
         CPartialDate(2026, 3, 10),
         600,
         {CPartialDate(2026, 3, 10), 601, 4, 0}},
    };
    for (const auto& c : cases) {
        // A fresh database for each case keeps the list down to the original and its repeat, so
        // that all[1] is the record to compare.
        CAppointmentScan f;
        AddComing(f, c.date, c.time, c.count, c.period, c.scanDay, c.scanTime);
        f.Scan();
        const std::vector<CSeen> all = f.All();
        ASSERT_EQ(all.size(), 2u) << c.date.m_nDay;
        EXPECT_EQ(all[1], c.repeat) << c.date.m_nDay << " " << c.period;
    }
}

// After five days closed a daily appointment comes back tomorrow, the days missed counted off; a
// count that runs out meanwhile makes no repeat.
TEST_F(CAppointmentScan, ARepeatMissedWhileClosedGoesOnFromTheFuture)
{
    const CPartialDate monday(2026, 3, 2);
    const CPartialDate saturday(2026, 3, 7);
    AddComing(*this, monday, 8 * 60, 10, 1440, saturday, 12 * 60);
    Scan();
    // Sunday 8 March is six daily steps after Monday the 2nd, because Saturday's 8:00 has already
    // passed at noon: 10 - 6 = 4.
    EXPECT_EQ(All()[1], (CSeen{CPartialDate(2026, 3, 8), 480, 4, 0}));

    // Constructing another database switches the process-wide links and clock over to it, so the
    // earlier one is not used from here on.
    CAppointmentScan endless;
    AddComing(endless, monday, 8 * 60, 999, 1440, saturday, 7 * 60);
    endless.Scan();
    EXPECT_EQ(endless.All()[1], (CSeen{saturday, 480, 999, 0})) << "later today is still to come";

    CAppointmentScan limited;
    // Four repeats reach no further than Friday the 6th, before the scan on Saturday, so the
    // original alone remains.
    AddComing(limited, monday, 8 * 60, 4, 1440, saturday, 12 * 60);
    limited.Scan();
    EXPECT_EQ(limited.All().size(), 1u);
}

// A date without a time repeats from midnight, not from the minute before it.
TEST_F(CAppointmentScan, ADateWithoutATimeRepeatsFromMidnight)
{
    const CPartialDate day(2026, 3, 10);
    AddComing(*this, day, NO_TIME, 2, 1440, day, 600);
    // Stored without a time, the appointment never got TakenPlace: it is handled when it is set.
    const int r = Index("").GetAt(0);
    // A change to a stored record is made on the copy from BeginUpdate and committed inside a
    // table transaction. Lowering the flag puts the appointment back among those the scan still
    // has to handle.
    BeginTableTransaction(table, 0);
    CRecord* copy = appointments.BeginUpdate(r);
    copy->SetFieldFlag(kTakenPlace, FALSE);
    appointments.CommitUpdate(copy);
    EndTableTransaction(table, TRUE, 0, FALSE);
    Scan();
    const std::vector<CSeen> all = All();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], (CSeen{day, NO_TIME, 2, 1}));
    // Midnight is minute 0, and 1440 minutes later is minute 0 of 11 March. The original above
    // still has no time.
    EXPECT_EQ(all[1], (CSeen{CPartialDate(2026, 3, 11), 0, 1, 0}));
}

TEST_F(CAppointmentScan, OneReminderARunAndCancelOrDoneEndIt)
{
    const CPartialDate today(2026, 3, 10);
    auto reminderAt = [&](int minutes, bool done) {
        // Captures by value, because the filler runs after the call that made it has returned and
        // its parameters are gone.
        return [=](CRecord& r) {
            r.SetFieldDate(kReminderDate, today);
            r.SetFieldTime(kReminderTime, minutes);
            if (done) r.SetFieldFlag(kDone, TRUE);
        };
    };
    SetNow(today, 8 * 60);
    const int skipped = Add(CPartialDate(2026, 3, 20), 600, reminderAt(7 * 60, true));
    // This reminder and the next are due at the same minute, 7:01, with the clock at 8:00. One run
    // must still show just one of them.
    const int first = Add(CPartialDate(2026, 3, 21), 600, reminderAt(7 * 60 + 1, false));
    const int second = Add(CPartialDate(2026, 3, 22), 600, reminderAt(7 * 60 + 1, false));
    const int later = Add(CPartialDate(2026, 3, 23), 600, reminderAt(9 * 60, false));

    Scan();
    EXPECT_EQ(g_reminded, (std::vector<int>{first})) << "a done appointment is passed over";
    EXPECT_TRUE(Empty(first, kReminderDate)) << "Cancel clears the reminder";
    EXPECT_TRUE(Empty(first, kReminderTime));
    EXPECT_FALSE(Empty(skipped, kReminderDate)) << "skipped, not cleared";

    g_remindAgain = TRUE;
    g_nextReminder.m_date = CPartialDate(2026, 3, 21);
    // Minute 360, that is 6:00 on 21 March, lies ahead of the clock, so the third scan below has
    // nothing left to show.
    g_nextReminder.m_time.m_nMinutes = 6 * 60;
    Scan();
    EXPECT_EQ(g_reminded, (std::vector<int>{first, second}));
    EXPECT_EQ(Date(second, kReminderDate), CPartialDate(2026, 3, 21));
    EXPECT_EQ(Int(second, kReminderTime), 360);

    Scan();
    EXPECT_EQ(g_reminded.size(), 2u) << "the rest is still to come";
    EXPECT_FALSE(Empty(later, kReminderDate));
}

TEST_F(CAppointmentScan, AReminderWithoutAValidTimeIsClearedWithoutBeingShown)
{
    SetNow(CPartialDate(2026, 3, 10), 8 * 60);
    // The reminder date has no time with it. It is cleared although 15 March is still ahead of the
    // clock, so the scan does not wait for the day to come.
    const int r = Add(CPartialDate(2026, 3, 20), 600,
                      [](CRecord& record) { record.SetFieldDate(kReminderDate, CPartialDate(2026, 3, 15)); });
    Scan();
    EXPECT_TRUE(g_reminded.empty());
    EXPECT_TRUE(Empty(r, kReminderDate));
}

TEST_F(CAppointmentScan, DeletionWaitsForTakenPlaceAndWhenAskedForDone)
{
    const CPartialDate today(2026, 3, 10);
    auto deleteAt = [&](bool onlyWhenDone) {
        return [=](CRecord& r) {
            // The deletion moment, midnight on 9 March, has passed for all three appointments.
            // What keeps two of them is the done condition or an appointment date still to come.
            r.SetFieldDate(kAutoDeleteDate, CPartialDate(2026, 3, 9));
            r.SetFieldTime(kAutoDeleteTime, 0);
            if (onlyWhenDone) r.SetFieldFlag(kOnlyAutoDeleteWhenDone, TRUE);
        };
    };
    // Set before adding, so that the appointments of 1 and 2 March are committed as having taken
    // place and the one of 20 March is not.
    SetNow(today, 12 * 60);
    const int waiting = Add(CPartialDate(2026, 3, 1), 600, deleteAt(true));
    const int coming = Add(CPartialDate(2026, 3, 20), 600, deleteAt(false));
    const int gone = Add(CPartialDate(2026, 3, 2), 600, deleteAt(false));
    Scan();
    EXPECT_FALSE(appointments.HasRecord(gone));
    EXPECT_TRUE(appointments.HasRecord(waiting)) << "not done yet";
    EXPECT_TRUE(appointments.HasRecord(coming)) << "has not taken place";
    Scan();
    EXPECT_TRUE(appointments.HasRecord(waiting));

    // Raising the done flag is the one thing changed before the next scan, which shows that it was
    // all the deletion waited for.
    BeginTableTransaction(table, 0);
    CRecord* copy = appointments.BeginUpdate(waiting);
    copy->SetFieldFlag(kDone, TRUE);
    appointments.CommitUpdate(copy);
    EndTableTransaction(table, TRUE, 0, FALSE);
    Scan();
    EXPECT_FALSE(appointments.HasRecord(waiting));
}

TEST_F(CAppointmentScan, NothingHappensUnderTheUpdateLockOrWithoutItsIndexes)
{
    const CPartialDate today(2026, 3, 10);
    const int r = AddComing(*this, today, 600, 2, 60, today, 700);
    {
        // The block ends the lock before the later scans, which would otherwise be held back by it
        // too.
        CUpdateLock lock(&host);
        Scan();
    }
    EXPECT_EQ(Int(r, kTakenPlace), 0);
    // This index serves deletion, yet without it the scan does not mark the due appointment as
    // taken place either: a missing index stops the whole run, not one step of it.
    ASSERT_TRUE(appointments.RemoveIndex("s-ap-all-byautodeletetime", FALSE));
    Scan();
    EXPECT_EQ(Int(r, kTakenPlace), 0);
    // The next creation of the default indexes brings it back, and the scan works again.
    CreateAppointmentIndexes(appointments);
    Scan();
    EXPECT_EQ(Int(r, kTakenPlace), 1);
    EXPECT_EQ(All().size(), 2u);
}

} // namespace
