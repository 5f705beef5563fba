#pragma once
// The appointment/task entry sheet: the General page (the date and time, the repeat, the description,
// the animal and the contact, the reminder and the automatic deletion, and the three flags), then the
// common Notes, User Fields and Admin pages. The General page keeps the rules the diary's scan relies
// on: a date always, a time always once saved (00:00 when none is given), a reminder before the
// appointment, a deletion after it, and an interval for a repeat.

#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/entry/RecordPages.h"
#include "ui/entry/RecordSelector.h"
#include "ui/values/gui/DateButton.h"
#include "ui/values/gui/DateTimeSetting.h"
#include "values/DateTime.h"

// The entry flags that fix what the caller preset: the animal, the contact, the date.
inline constexpr int kAppointmentAnimalFixed = 0x1;
inline constexpr int kAppointmentContactFixed = 0x2;
inline constexpr int kAppointmentDateFixed = 0x4;

// The prompt that asks about a new appointment/task placed in the past.
inline constexpr LPCTSTR kAppointmentInPastPrompt = "WarnOnApptInPast";

// The repeat period as the page shows it: a number of days, hours or minutes.
struct CRepeatInterval
{
    int units = CDateTimeSetting::unitDays;
    int number = 0;
};
// Whole days when the minutes make whole days, else whole hours, else minutes; none (0 or less) is
// 0 days.
CRepeatInterval RepeatIntervalOf(int minutes);
int RepeatIntervalMinutes(const CRepeatInterval& interval);

class CAppointmentGeneralPage : public CRecordEntryPage
{
    DECLARE_DYNAMIC(CAppointmentGeneralPage)
public:
    explicit CAppointmentGeneralPage(CRecord* pRecord);

    BOOL OnInitDialog() override;
    // The interval controls enabled while the repeat count reads as a whole number above 0; nothing
    // until the page is set up.
    void OnRepeatCountChange();

    CMyEdit m_editDescription;
    CDateButton m_btnDate;
    CRecordSelector m_animalSelector;
    CRecordSelector m_contactSelector;
    CDateTimeSetting m_reminder;
    CDateTimeSetting m_deletion;
    CMyComboBox m_cboIntervalUnits;
    CRepeatInterval m_interval;
    BOOL m_bInitialised = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    // The date and time checks of a save, TakenPlace set from them; FALSE after a refusal. `inPast`
    // says whether the appointment lies at or before now.
    BOOL SaveMoment(CDataExchange* pDX, BOOL& inPast);
    void ExchangeSetting(CDataExchange* pDX, CDateTimeSetting& setting, int dateFieldId, int timeFieldId,
                         BOOL allowPast);
    void ExchangeRepeatInterval(CDataExchange* pDX);
    void ApplyFixedFields();

    // The moment in the past the user last agreed to keep.
    BOOL m_bPastAgreed = FALSE;
    CDateTime m_pastAgreed;
};

class CAppointmentEntrySheet : public CRecordEntrySheet
{
    DECLARE_DYNAMIC(CAppointmentEntrySheet)
public:
    CAppointmentEntrySheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR pszCaption,
                           CWnd* pParentWnd);

    CAppointmentGeneralPage m_general;
    CRecordNotesPage m_notes;
    CRecordUserFieldsPage m_userFields;
    CRecordAdminPage m_admin;
};

// Makes the appointment record's entry window this sheet, once at start-up.
void InstallAppointmentEntrySheet();
