#include "records/diary/AppointmentScan.h"

#include "records/diary/AppointmentMoments.h"
#include "records/diary/AppointmentUpdates.h"
#include "records/diary/DiaryFields.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/TransactionHost.h"
#include "store/registers/UpdateLock.h"

#include <memory>

using namespace diary_fields;

namespace {

CAppointmentReminderPrompt g_reminderPrompt = nullptr;
// Set while a run is under way, so that a run cannot start inside the reminder of another.
bool g_scanRunning = false;

struct CScanIndexes
{
    CRecordIndex* reminders = nullptr;
    CRecordIndex* appointments = nullptr;
    CRecordIndex* deletions = nullptr;
};

BOOL FindScanIndexes(CRegister& reg, CScanIndexes& indexes)
{
    indexes.reminders = DynamicDowncast<CRecordIndex>(reg.FindIndex("s-ap-all-byremindertime"));
    indexes.appointments = DynamicDowncast<CRecordIndex>(reg.FindIndex("s-ap-all-byappttime"));
    indexes.deletions = DynamicDowncast<CRecordIndex>(reg.FindIndex("s-ap-all-byautodeletetime"));
    return indexes.reminders && indexes.appointments && indexes.deletions;
}

BOOL IsSet(CRecord& record, int fieldId)
{
    return record.GetFieldInt(fieldId, 0, CFieldType::kCurrentValues) != 0;
}

// The scan's one update lock, taken at its first change and released at the end of the run.
class CScanLock
{
public:
    explicit CScanLock(CRegister& reg) : m_register(reg) {}
    void Take()
    {
        if (!m_lock) m_lock = std::make_unique<CUpdateLock>(m_register.GetTransactionHost());
    }
    // The views redraw once, before the last lock goes.
    ~CScanLock()
    {
        if (!m_lock) return;
        if (CTransactionHost* host = m_register.GetTransactionHost()) host->NotifyViews();
        m_lock.reset();
    }

private:
    CRegister& m_register;
    std::unique_ptr<CUpdateLock> m_lock;
};

void HandleReminder(CRegister& reg, CRecordIndex& reminders, CScanLock& lock)
{
    if (!g_reminderPrompt) return;
    for (int i = 0; i < reminders.GetCount(); ++i) {
        const int r = reminders.GetAt(i);
        CDateTime reminder;
        {
            CRecordPtr record(&reg, r);
            if (!record.Get()) continue;
            reminder = ReadMoment(*record.Get(), kReminderDate, kReminderTime);
            // The index is in reminder order: nothing after a reminder still to come is due either.
            if (!IsMomentDue(reminder)) return;
            if (IsSet(*record.Get(), kOnlyRemindWhenNotDone) && IsSet(*record.Get(), kDone)) continue;
        }
        CDateTime next;
        // A reminder without a valid time is cleared without being shown.
        const BOOL remindAgain = !reminder.m_date.IsEmpty() && reminder.m_time.m_nMinutes >= 0 &&
                                 reminder.m_time.m_nMinutes < 1440 && g_reminderPrompt(reg, r, next);
        lock.Take();
        CAppointmentUpdate update(reg, r);
        if (CRecord* copy = update.Get()) {
            copy->SetFieldDate(kReminderDate, remindAgain ? next.m_date : CPartialDate());
            copy->SetFieldTime(kReminderTime, remindAgain ? next.m_time.m_nMinutes : NO_TIME);
            copy->StampUpdated();
            update.Commit();
        }
        return;
    }
}

void AddNextRepeat(CRegister& reg, CRecord& appointment)
{
    CNextRepeat next;
    if (!FindNextRepeat(ReadMoment(appointment, kDate, kTime),
                        appointment.GetFieldInt(kRepeatCount, 0, CFieldType::kCurrentValues),
                        appointment.GetFieldInt(kRepeatPeriod, 1, CFieldType::kCurrentValues), next))
        return;
    CRecord* repeat = reg.CreateRecord(&appointment, nullptr, 0, nullptr);
    if (!repeat) return;
    repeat->SetFieldDate(kDate, next.moment.m_date);
    repeat->SetFieldTime(kTime, next.moment.m_time.m_nMinutes);
    repeat->SetFieldNumber(kRepeatCount, next.count);
    repeat->StampCreated();
    // Storing recomputes TakenPlace from the repeat's own moment.
    reg.CommitNewRecord(repeat);
}

void HandleTakenPlace(CRegister& reg, CRecordIndex& appointments, CScanLock& lock)
{
    if (appointments.GetCount() == 0) return;
    const int r = appointments.GetAt(0);
    {
        CRecordPtr record(&reg, r);
        if (!record.Get() || !IsMomentDue(ReadMoment(*record.Get(), kDate, kTime))) return;
    }
    lock.Take();
    CAppointmentUpdate update(reg, r);
    CRecord* copy = update.Get();
    if (!copy) return;
    AddNextRepeat(reg, *copy);
    copy->SetFieldFlag(kTakenPlace, TRUE);
    update.Commit();
}

void HandleDeletion(CRegister& reg, CRecordIndex& deletions, CScanLock& lock)
{
    for (int i = 0; i < deletions.GetCount(); ++i) {
        const int r = deletions.GetAt(i);
        {
            CRecordPtr record(&reg, r);
            if (!record.Get()) continue;
            if (!IsMomentDue(ReadMoment(*record.Get(), kAutoDeleteDate, kAutoDeleteTime))) return;
            if (IsSet(*record.Get(), kOnlyAutoDeleteWhenDone) && !IsSet(*record.Get(), kDone)) continue;
        }
        // One open in an entry window stays until the window is closed.
        if (!CanEditAppointment(reg, r)) return;
        lock.Take();
        // Links to it are emptied; records that require it go with it.
        reg.RemoveRecordByNumber(r, CRegister::kNoRecord);
        return;
    }
}

} // namespace

void SetAppointmentReminderPrompt(CAppointmentReminderPrompt prompt)
{
    g_reminderPrompt = prompt;
}

void RunAppointmentScan(CRegister& appointments)
{
    if (g_scanRunning) return;
    CTransactionHost* host = appointments.GetTransactionHost();
    if (host && host->IsUpdateLocked()) return;
    CScanIndexes indexes;
    if (!FindScanIndexes(appointments, indexes)) return;
    g_scanRunning = true;
    struct CRunningFlag
    {
        ~CRunningFlag() { g_scanRunning = false; }
    } running;
    CScanLock lock(appointments);
    HandleReminder(appointments, *indexes.reminders, lock);
    // The reminder may have let the user change the indexes: they are looked up again.
    if (!FindScanIndexes(appointments, indexes)) return;
    HandleTakenPlace(appointments, *indexes.appointments, lock);
    HandleDeletion(appointments, *indexes.deletions, lock);
}
