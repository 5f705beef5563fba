/*
 * Lets the user enter or edit one appointment and keeps its date, reminder, deletion and repeat
 * consistent. The General page sets up its controls in OnInitDialog and moves values both ways in
 * DoDataExchange. On a save the appointment's date and time reach the record first and are checked
 * by SaveMoment; the reminder and the deletion are then measured against that stored moment, and
 * the repeat interval against the stored repeat count. Later steps read the record rather than the
 * controls, so the order of the exchange calls matters.
 */
#include "records/diary/gui/AppointmentEntrySheet.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "records/diary/AppointmentMoments.h"
#include "records/diary/AppointmentRecord.h"
#include "records/diary/DiaryFields.h"
#include "resources/diary.h"
#include "resources/record_entry.h"
#include "store/records/Record.h"
#include "text/TermTable.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/dialogs/ComboExchange.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/dialogs/MessagePrompt.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CAppointmentGeneralPage, CRecordEntryPage)
IMPLEMENT_DYNAMIC(CAppointmentEntrySheet, CRecordEntrySheet)

BEGIN_MESSAGE_MAP(CAppointmentGeneralPage, CRecordEntryPage)
ON_EN_CHANGE(IDC_APPOINTMENT_REPEAT_COUNT, &CAppointmentGeneralPage::OnRepeatCountChange)
END_MESSAGE_MAP()

using namespace diary_fields;

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 1440;
constexpr int kMostRepeats = 999;
constexpr int kMostInterval = 400;

constexpr DWORD kAppointmentSelectorFlags = CRecordSelector::kDetailsAllowed | CRecordSelector::kNewAllowed;

constexpr LPCTSTR kAnimalSelectorHint =
    "Click here to optionally select ~aanimal~. You should do this if the appointment/task is associated "
    "with a specific ~animal~ e.g. an upcoming vet visit.\r\n\r\nTIP: By filling in this field you can "
    "easily "
    "display lists of appointments/tasks relating to any particular ~animal~. To see such a list, first "
    "display the record for the ~animal~ concerned (switch to ~Animal~ Records), then right-click over the "
    "name of the ~animal~ in the record list, then select Search For Associated Records, and then "
    "Appointments/Tasks. This option will be disabled (~greyed~ out) if there are no appointments/tasks "
    "associated with this ~animal~.";
constexpr LPCTSTR kContactSelectorHint =
    "Click here to select a contact with which this appointment/task is associated e.g. an expected "
    "visitor.\r\n\r\nTIP: You can easily display lists of appointments/tasks associated with any particular "
    "contact. To see such a list, first display the record for the contact concerned (switch to Contact "
    "Records), then right-click over the contact's name in the record list, then select Search For "
    "Associated Records, and then Appointments/Tasks Concerning. This option will be disabled (~greyed~ "
    "out) if there are no appointments/tasks associated with this contact.";
constexpr LPCTSTR kInPastQuestion =
    "The date/time you have entered places this appointment/task in the past.\n\nDid you mean to do this?";
constexpr LPCTSTR kAppointmentNoun = "appointment/task";

// Accepts 0 to 1439, that is 00:00 to 23:59. The -1 that SaveMoment uses as the default for a
// missing time fails here, and so does 1440.
BOOL IsTimeOfDay(int minutes)
{
    return minutes >= 0 && minutes < kMinutesPerDay;
}

// A whole number above 0, as the repeat count's edit holds it.
BOOL IsRepeatingCount(const CString& text)
{
    // Works on a copy, so blanks around the number are tolerated and the caller's text stays as
    // typed.
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty()) return FALSE;
    char* end = nullptr;
    const long count = std::strtol(LPCTSTR(trimmed), &end, 10);
    // strtol leaves end at the first character it could not use, so "3x" and "2.5" are refused
    // because text is left over; "0" and "-2" are refused by the count.
    return end && *end == '\0' && count > 0;
}

CRecordEntryWindow* MakeAppointmentEntrySheet(CAppointmentRecord& appointment, BOOL newRecord, int entryFlags,
                                              LPCTSTR caption, CWnd* pParent)
{
    return new CAppointmentEntrySheet(&appointment, newRecord, entryFlags, caption, pParent);
}

} // namespace

// Tries the largest unit first: 2880 gives 2 days, 1500 is no whole number of days but gives 25
// hours, and 90 stays 90 minutes.
CRepeatInterval RepeatIntervalOf(int minutes)
{
    // Catches negative values before the remainder tests, which would turn -1440 into -1 days.
    if (minutes <= 0) return {CDateTimeSetting::unitDays, 0};
    if (minutes % kMinutesPerDay == 0) return {CDateTimeSetting::unitDays, minutes / kMinutesPerDay};
    if (minutes % kMinutesPerHour != 0) return {CDateTimeSetting::unitMinutes, minutes};
    return {CDateTimeSetting::unitHours, minutes / kMinutesPerHour};
}

// Reverses RepeatIntervalOf, though the unit may not survive a save and reload: 24 hours are
// stored as 1440 and come back as 1 day.
int RepeatIntervalMinutes(const CRepeatInterval& interval)
{
    switch (interval.units) {
    case CDateTimeSetting::unitDays:
        return interval.number * kMinutesPerDay;
    case CDateTimeSetting::unitHours:
        return interval.number * kMinutesPerHour;
    // Minutes need no conversion and share this branch with any other unit value.
    default:
        return interval.number;
    }
}

CAppointmentGeneralPage::CAppointmentGeneralPage(CRecord* pRecord)
    : CRecordEntryPage(pRecord, IDD_APPOINTMENT_GENERAL_PAGE),
      m_reminder(TRUE, "reminder", kAppointmentNoun, IDC_APPOINTMENT_REMIND_EXACT,
                 IDC_APPOINTMENT_REMIND_PERIOD, IDC_APPOINTMENT_REMIND_OFF, IDC_APPOINTMENT_REMIND_DATE,
                 IDC_APPOINTMENT_REMIND_TIME, IDC_APPOINTMENT_REMIND_AT, IDC_APPOINTMENT_REMIND_UNITS,
                 IDC_APPOINTMENT_REMIND_AMOUNT, IDC_APPOINTMENT_REMIND_BEFORE),
      m_deletion(FALSE, "autodelete date+time", kAppointmentNoun, IDC_APPOINTMENT_DELETE_EXACT,
                 IDC_APPOINTMENT_DELETE_PERIOD, IDC_APPOINTMENT_DELETE_NEVER, IDC_APPOINTMENT_DELETE_DATE,
                 IDC_APPOINTMENT_DELETE_TIME, IDC_APPOINTMENT_DELETE_AT, IDC_APPOINTMENT_DELETE_UNITS,
                 IDC_APPOINTMENT_DELETE_AMOUNT, IDC_APPOINTMENT_DELETE_AFTER)
{
    // The reminder, the deletion and the repeat period are not in this list; ExchangeSetting and
    // ExchangeRepeatInterval read and write those fields themselves.
    AddPageFields({kAnimal, kContact, kDate, kTime, kDescription, kRepeatCount, kDone,
                   kOnlyAutoDeleteWhenDone, kOnlyRemindWhenNotDone});
}

// Works in two passes around the base class call: the controls are declared before it and labelled
// after it. Both passes name the same controls with the same arguments, so a control that is added
// or changed in one needs the same change in the other.
BOOL CAppointmentGeneralPage::OnInitDialog()
{
    m_animalSelector.m_strHintPrefix = SubstitutedTerms(kAnimalSelectorHint);
    DeclareLink(this, IDC_APPOINTMENT_ANIMAL, kAnimal, m_animalSelector, kAppointmentSelectorFlags, 0, 0,
                nullptr, "d-uniq", nullptr);
    m_contactSelector.m_strHintPrefix = SubstitutedTerms(kContactSelectorHint);
    DeclareLink(this, IDC_APPOINTMENT_CONTACT, kContact, m_contactSelector, kAppointmentSelectorFlags, 0, 0,
                nullptr, "d-uniq", nullptr);
    DeclareDate(this, IDC_APPOINTMENT_DATE, kDate, &m_btnDate);
    DeclareTime(this, IDC_APPOINTMENT_TIME, kTime);
    DeclareText(this, IDC_APPOINTMENT_DESCRIPTION, kDescription, &m_editDescription, nullptr);
    m_reminder.Init();
    m_deletion.Init();
    DeclareNumber(this, IDC_APPOINTMENT_REPEAT_COUNT, kRepeatCount, 0, kMostRepeats);
    DeclareFlag(this, IDC_APPOINTMENT_DONE, kDone);
    DeclareFlag(this, IDC_APPOINTMENT_ONLY_DELETE_WHEN_DONE, kOnlyAutoDeleteWhenDone);
    DeclareFlag(this, IDC_APPOINTMENT_ONLY_REMIND_WHEN_NOT_DONE, kOnlyRemindWhenNotDone);

    const BOOL result = CRecordEntryPage::OnInitDialog();

    LabelLink(this, IDC_APPOINTMENT_ANIMAL, kAnimal, m_animalSelector, kAppointmentSelectorFlags, 0, 0,
              nullptr, "d-uniq", nullptr);
    LabelLink(this, IDC_APPOINTMENT_CONTACT, kContact, m_contactSelector, kAppointmentSelectorFlags, 0, 0,
              nullptr, "d-uniq", nullptr);
    LabelDate(this, IDC_APPOINTMENT_DATE, kDate, &m_btnDate);
    LabelTime(this, IDC_APPOINTMENT_TIME, kTime);
    LabelText(this, IDC_APPOINTMENT_DESCRIPTION, kDescription, &m_editDescription, nullptr);
    LabelNumber(this, IDC_APPOINTMENT_REPEAT_COUNT, kRepeatCount, 0, kMostRepeats);
    LabelFlag(this, IDC_APPOINTMENT_DONE, kDone);
    LabelFlag(this, IDC_APPOINTMENT_ONLY_DELETE_WHEN_DONE, kOnlyAutoDeleteWhenDone);
    LabelFlag(this, IDC_APPOINTMENT_ONLY_REMIND_WHEN_NOT_DONE, kOnlyRemindWhenNotDone);
    m_reminder.UpdateEnabling();
    m_deletion.UpdateEnabling();

    // Runs after the base class set-up because it acts on the windows of the controls.
    ApplyFixedFields();
    // The interval's spin control follows its edit.
    if (CWnd* interval = GetDlgItem(IDC_APPOINTMENT_INTERVAL))
        if (CWnd* spin = interval->GetNextWindow(GW_HWNDNEXT))
            spin->SendMessage(UDM_SETRANGE, 0, LPARAM(MAKELONG(WORD(kMostInterval), WORD(0))));

    // The cast gives null when the page's hints are missing or of another class, hence the test
    // before Activate.
    auto* hints = dynamic_cast<CHintCtrl*>(GetHints());
    m_reminder.SetHints(this, hints, "reminder", "you will be reminded of the appointment/task", "before");
    m_deletion.SetHints(this, hints, "autodelete", "the reminder will be automatically deleted", "after");
    if (hints) hints->Activate(TRUE);

    // Set before the call below, which would otherwise return at once and leave the interval
    // controls in their initial state.
    m_bInitialised = TRUE;
    OnRepeatCountChange();
    return result;
}

void CAppointmentGeneralPage::ApplyFixedFields()
{
    // Each flag bit locks one item: flags of 0x5 fix the animal and the date and leave the contact
    // open. RefreshState then brings the selectors in line with the new setting.
    m_animalSelector.m_bEnabled = (m_nEntryFlags & kAppointmentAnimalFixed) == 0;
    m_contactSelector.m_bEnabled = (m_nEntryFlags & kAppointmentContactFixed) == 0;
    m_animalSelector.RefreshState();
    m_contactSelector.RefreshState();
    // Only ever disables. Without the flag the date's controls are left as they are.
    if (m_nEntryFlags & kAppointmentDateFixed) {
        // When the date button has a window, its partner controls are disabled along with it;
        // otherwise the date control is disabled directly.
        if (m_btnDate.m_hWnd)
            m_btnDate.EnableWithPartners(FALSE);
        else if (CWnd* date = GetDlgItem(IDC_APPOINTMENT_DATE))
            date->EnableWindow(FALSE);
        if (CWnd* label = GetDlgItem(IDC_APPOINTMENT_DATE_LABEL)) label->EnableWindow(FALSE);
    }
}

void CAppointmentGeneralPage::OnRepeatCountChange()
{
    // Filling the edit from the record can send EN_CHANGE too, before the page is ready.
    if (!m_bInitialised) return;
    CString count;
    GetDlgItemText(IDC_APPOINTMENT_REPEAT_COUNT, count);
    const BOOL repeating = IsRepeatingCount(count);
    CWnd* interval = GetDlgItem(IDC_APPOINTMENT_INTERVAL);
    // The spin control is found by position, as the window right after the interval's edit, so the
    // dialog's control order must keep the two together.
    CWnd* spin = interval ? interval->GetNextWindow(GW_HWNDNEXT) : nullptr;
    // Only the enabling changes. The number and unit stay in the disabled controls and are still
    // exchanged on a save.
    for (CWnd* control : {interval, spin, GetDlgItem(IDC_APPOINTMENT_INTERVAL_UNITS),
                          GetDlgItem(IDC_APPOINTMENT_INTERVAL_LABEL)})
        if (control) control->EnableWindow(repeating);
}

void CAppointmentGeneralPage::DoDataExchange(CDataExchange* pDX)
{
    CRecordEntryPage::DoDataExchange(pDX);
    ExchangeLink(pDX, IDC_APPOINTMENT_ANIMAL, kAnimal, m_animalSelector);
    ExchangeLink(pDX, IDC_APPOINTMENT_CONTACT, kContact, m_contactSelector);
    // On a save, this and the time below put the new moment into the record, where SaveMoment and
    // both settings look for it.
    ExchangeDate(pDX, IDC_APPOINTMENT_DATE, kDate, &m_btnDate);
    ExchangeTime(pDX, IDC_APPOINTMENT_TIME, kTime);
    ExchangeText(pDX, IDC_APPOINTMENT_DESCRIPTION, kDescription, &m_editDescription, nullptr);

    // Known when saving, the only time the settings check their moments.
    BOOL inPast = FALSE;
    // Fail throws, so after a refusal none of the exchanges below run.
    if (pDX->m_bSaveAndValidate && !SaveMoment(pDX, inPast)) pDX->Fail();
    // An appointment already in the past may keep a reminder in the past, still before it; a deletion
    // in the past would remove the record at once.
    ExchangeSetting(pDX, m_reminder, kReminderDate, kReminderTime, inPast);
    ExchangeSetting(pDX, m_deletion, kAutoDeleteDate, kAutoDeleteTime, FALSE);
    // Must come before the interval, whose check reads the repeat count from the record.
    ExchangeNumber(pDX, IDC_APPOINTMENT_REPEAT_COUNT, kRepeatCount, 0, kMostRepeats);
    ExchangeRepeatInterval(pDX);
    ExchangeFlag(pDX, IDC_APPOINTMENT_DONE, kDone);
    ExchangeFlag(pDX, IDC_APPOINTMENT_ONLY_DELETE_WHEN_DONE, kOnlyAutoDeleteWhenDone);
    ExchangeFlag(pDX, IDC_APPOINTMENT_ONLY_REMIND_WHEN_NOT_DONE, kOnlyRemindWhenNotDone);
}

// Works on the record, which already holds the date and time from the controls. It fills in a
// missing time, insists on a date, asks about a new appointment in the past, and only then sets
// TakenPlace.
BOOL CAppointmentGeneralPage::SaveMoment(CDataExchange* pDX, BOOL& inPast)
{
    CRecord* pRecord = GetRecord();
    // The scan needs a time to compare: a day without one starts at midnight.
    if (!IsTimeOfDay(pRecord->GetFieldInt(kTime, -1, CFieldType::kCurrentValues)))
        pRecord->SetFieldTime(kTime, 0);
    if (pRecord->IsFieldEmpty(kDate, CFieldType::kCurrentValues)) {
        // Names the control that gets the focus when the caller's Fail ends the exchange.
        pDX->PrepareEditCtrl(IDC_APPOINTMENT_DATE);
        ShowWarningMsg(nullptr, 0, "You need to set the date, and optionally the time.");
        return FALSE;
    }
    const CDateTime moment = ReadMoment(*pRecord, kDate, kTime);
    inPast = moment.IsAtOrBeforeNow();
    // Only a new appointment is asked about: one being edited has usually just passed. A moment the
    // user has agreed to is not asked about again when a later check stopped the OK.
    const BOOL agreed = m_bPastAgreed && m_pastAgreed.m_date == moment.m_date &&
                        m_pastAgreed.m_time.m_nMinutes == moment.m_time.m_nMinutes;
    // With the prompt switched off, a moment in the past is accepted without a question. An
    // agreement covers exactly one date and minute: after agreeing to 10:00, changing the time to
    // a past 10:05 asks again.
    if (m_bNewRecord && inPast && !agreed && ShouldShowMessagePrompt(kAppointmentInPastPrompt)) {
        // The question is passed as an argument to "%s", so its own text is not read as a format.
        if (!AskYesNoDefaultNo(kAppointmentInPastPrompt, 0, "%s", kInPastQuestion)) {
            pDX->PrepareEditCtrl(IDC_APPOINTMENT_DATE);
            return FALSE;
        }
        m_bPastAgreed = TRUE;
        m_pastAgreed = moment;
    }
    // Written for new and edited appointments alike, so moving a past appointment into the future
    // turns the flag off again.
    pRecord->SetFieldFlag(kTakenPlace, inPast);
    return TRUE;
}

// Shared by the reminder and the deletion. Loading copies the stored moment into the setting
// before its controls are exchanged; saving runs the exchange first and then writes the result
// back to the two fields.
void CAppointmentGeneralPage::ExchangeSetting(CDataExchange* pDX, CDateTimeSetting& setting, int dateFieldId,
                                              int timeFieldId, BOOL allowPast)
{
    CRecord* pRecord = GetRecord();
    if (!pDX->m_bSaveAndValidate) {
        const CDateTime stored = ReadMoment(*pRecord, dateFieldId, timeFieldId);
        setting.m_date = stored.m_date;
        setting.m_nTime = stored.m_time.m_nMinutes;
        setting.m_nDefaultTime = 0;
    }
    // On a save this is the moment just entered, not the earlier one, because the date and time
    // have already been exchanged.
    const CDateTime appointment = ReadMoment(*pRecord, kDate, kTime);
    setting.Exchange(pDX, appointment.m_date, appointment.m_time.m_nMinutes, allowPast);
    if (!pDX->m_bSaveAndValidate) return;
    // Date and time are kept as a pair: if either is missing or out of range, both fields are
    // cleared, so no half moment is stored.
    if (setting.m_date.IsEmpty() || !IsTimeOfDay(setting.m_nTime)) {
        pRecord->ClearField(dateFieldId);
        pRecord->ClearField(timeFieldId);
        return;
    }
    pRecord->SetFieldDate(dateFieldId, setting.m_date);
    pRecord->SetFieldTime(timeFieldId, setting.m_nTime);
}

void CAppointmentGeneralPage::ExchangeRepeatInterval(CDataExchange* pDX)
{
    CRecord* pRecord = GetRecord();
    // Loading splits the stored minutes for display: 120 shows as 2 and Hours.
    if (!pDX->m_bSaveAndValidate)
        m_interval = RepeatIntervalOf(pRecord->GetFieldInt(kRepeatPeriod, 0, CFieldType::kCurrentValues));
    DDX_ComboCtrl(pDX, IDC_APPOINTMENT_INTERVAL_UNITS, m_cboIntervalUnits);
    // The order of the names has to follow the unit values from unitDays to unitMinutes, since the
    // choice is tied to the unit by position.
    ComboChoicesExchange(CDateTimeSetting::unitDays, CDateTimeSetting::unitMinutes, pDX,
                         IDC_APPOINTMENT_INTERVAL_UNITS, m_interval.units, "Days,Hours,Minutes");
    DDX_Text(pDX, IDC_APPOINTMENT_INTERVAL, m_interval.number);
    if (!pDX->m_bSaveAndValidate) return;
    const int minutes = RepeatIntervalMinutes(m_interval);
    // Any interval other than 0 is stored, even when the repeat count is 0. An interval of 0 is
    // refused while the count is above 0, and otherwise clears the field.
    if (minutes != 0) {
        pRecord->SetFieldNumber(kRepeatPeriod, minutes);
    } else if (pRecord->GetFieldInt(kRepeatCount, 0, CFieldType::kCurrentValues) > 0) {
        pDX->PrepareEditCtrl(IDC_APPOINTMENT_INTERVAL);
        FailWithWarning(pDX, "Please enter a valid repeat interval");
    } else {
        pRecord->ClearField(kRepeatPeriod);
    }
}

// The pages are members, so they live as long as the sheet that receives their addresses. The
// order of the AddPage calls is the order of the tabs.
CAppointmentEntrySheet::CAppointmentEntrySheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags,
                                               LPCTSTR pszCaption, CWnd* pParentWnd)
    : CRecordEntrySheet(pRecord, bNewRecord, nEntryFlags, pszCaption, pParentWnd), m_general(pRecord),
      m_notes(pRecord, IDD_RECORD_NOTES_PAGE), m_userFields(pRecord, IDD_RECORD_USER_FIELDS_PAGE),
      m_admin(pRecord, IDD_RECORD_ADMIN_PAGE)
{
    AddPage(&m_general);
    AddPage(&m_notes);
    AddPage(&m_userFields);
    AddPage(&m_admin);
}

// Registers a function instead of a window: each call of MakeAppointmentEntrySheet creates a fresh
// sheet for the record it is given.
void InstallAppointmentEntrySheet()
{
    CAppointmentRecord::SetEntryWindowMaker(MakeAppointmentEntrySheet);
}
