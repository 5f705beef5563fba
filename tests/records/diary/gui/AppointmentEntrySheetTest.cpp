/*
 * Works the appointment entry sheet as a user would: the tests fill in controls on the General
 * page, press OK and look at the messages and at the stored record. Run carries this by opening a
 * record for update, scheduling the work for when the modal sheet appears, and committing or
 * cancelling by the sheet's result. The clock stands at noon on 10 March 2026, which decides what
 * counts as past. Message boxes are answered by a recorder, so no test waits for a person.
 */
#include "records/diary/gui/AppointmentEntrySheet.h"

#include "persist/PreferenceValues.h"
#include "persist/PromptAnswers.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/WindowStyles.h"
#include "records/animals/AnimalRegistration.h"
#include "records/contacts/ContactRegistration.h"
#include "records/diary/AppointmentRecord.h"
#include "resources/diary.h"
#include "resources/record_entry.h"
#include "tests/records/diary/DiaryTestRegister.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/dialogs/ComboExchange.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MessagePrompt.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace diary_fields;

namespace {

constexpr LPCTSTR kInPastQuestion =
    "The date/time you have entered places this appointment/task in the past.\n\nDid you mean to do this?";

// Now is 10 March 2026, 12:00; dates are typed day first.
struct AppointmentEntrySheet : CDiaryDatabase
{
    AppointmentEntrySheet()
    {
        m_savedFormat = DataEntryDateFormat;
        // The tests type dates such as 09/03/2026 and mean 9 March. The format is a global, so the
        // destructor puts the old one back.
        DataEntryDateFormat = "dd/mm/yyyy";
        InstallTermSubstitution();
        CreateButtonImages();
        RefreshSystemColours();
        CreateContactDefaultIndexes(contacts);
        CreateAnimalDefaultIndexes(animals);
        // Prompt registrations outlast a fixture, so they are made just when the prompt cannot be
        // found.
        if (!FindMessagePrompt(kAppointmentInPastPrompt)) RegisterProgramPrompts();
    }
    ~AppointmentEntrySheet() override
    {
        DataEntryDateFormat = m_savedFormat;
        // Deals with window messages still queued while the registers of the base class exist.
        PumpPending();
    }

    // Runs the sheet on appointment r opened for update, lets `act` work the General page once it
    // shows, then presses OK, and Cancel when the sheet stayed open; the sheet's result, the record
    // committed on OK. The messages OK brought up are kept in m_shown (Cancel then asks whether to
    // lose the changes).
    INT_PTR Run(int r, BOOL isNew, int flags, const std::function<void(CAppointmentGeneralPage&)>& act)
    {
        messages.Clear();
        // The update opened here has to end in exactly one commit or cancel, which the sheet's
        // result decides below.
        CRecord* pRecord = appointments.BeginUpdate(r);
        CAppointmentEntrySheet sheet(pRecord, isNew, flags, "Appointment/Task", nullptr);
        // Has to be arranged before DoModal, which does not return until the sheet is closed.
        WhenDialogShows([&](CDialog*) {
            act(sheet.m_general);
            ClickButton(&sheet, IDOK);
            // Copied before Cancel is pressed, so that the question Cancel brings up is not
            // counted among the messages of OK.
            m_shown = messages.Messages();
            m_stayedOpen = sheet.m_hWnd && sheet.IsWindowVisible();
            // When OK is refused the sheet stays open, and DoModal would not return without this.
            if (m_stayedOpen) ClickButton(&sheet, IDCANCEL);
        });
        const INT_PTR result = sheet.DoModal();
        if (result == IDOK)
            appointments.CommitUpdate(pRecord);
        else
            appointments.CancelUpdate(pRecord);
        return result;
    }
    // Setting the text makes an edit control report a change just as typing does; the test of the
    // interval controls relies on that.
    static void Type(CWnd& page, int id, LPCTSTR text) { page.SetDlgItemText(id, text); }
    static void ChooseReminderPeriod(CWnd& page, LPCTSTR amount, int units)
    {
        // Index 1 in the radio group selects a period before the appointment; index 0 selects an
        // exact date and time.
        SetRadioGroupIndex(page.GetDlgItem(IDC_APPOINTMENT_REMIND_EXACT), 1);
        Type(page, IDC_APPOINTMENT_REMIND_AMOUNT, amount);
        static_cast<CComboBox*>(page.GetDlgItem(IDC_APPOINTMENT_REMIND_UNITS))->SetCurSel(units);
    }
    static BOOL Enabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }

    // Gives the messages of the last Run up to its OK, and not those the recorder has gathered
    // since.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const RecordedMessage& message : m_shown)
            texts.push_back(message.text);
        return texts;
    }

    CString m_savedFormat;
    bool m_stayedOpen = false;
    std::vector<RecordedMessage> m_shown;
    // Answers Yes unless a test sets something else.
    CMessageRecorder messages{IDYES};
};

TEST_F(AppointmentEntrySheet, HasTheGeneralPageThenTheCommonPagesAndOpensWithTheNewRecordFlags)
{
    // As a new appointment starts: nothing but the flags the register fills.
    const int r = Add(CPartialDate(2026, 3, 12), 9 * 60, [](CRecord& record) {
        // Add fills these three in itself, so they are cleared again afterwards.
        for (int fieldId : {kDate, kTime, kDescription})
            record.ClearField(fieldId);
    });
    // This sheet is built but not shown, which is enough to list its pages.
    CAppointmentEntrySheet sheet(appointments.GetRecord(r), TRUE, 0, "Appointment/Task", nullptr);
    std::vector<UINT> pages;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        pages.push_back(dynamic_cast<CMyPropertyPage*>(sheet.GetPage(i))->GetTemplateId());
    EXPECT_EQ(pages, (std::vector<UINT>{IDD_APPOINTMENT_GENERAL_PAGE, IDD_RECORD_NOTES_PAGE,
                                        IDD_RECORD_USER_FIELDS_PAGE, IDD_RECORD_ADMIN_PAGE}));

    // 9 is no check state, so the expectations below fail if the page was never reached.
    UINT done = 9, onlyDelete = 9, onlyRemind = 9;
    // The date is empty, so OK cannot save; the result is of no interest here, just the state in
    // which the page opened.
    Run(r, TRUE, 0, [&](CAppointmentGeneralPage& page) {
        done = page.IsDlgButtonChecked(IDC_APPOINTMENT_DONE);
        onlyDelete = page.IsDlgButtonChecked(IDC_APPOINTMENT_ONLY_DELETE_WHEN_DONE);
        onlyRemind = page.IsDlgButtonChecked(IDC_APPOINTMENT_ONLY_REMIND_WHEN_NOT_DONE);
        SaveShot(page.GetParent(), "appointment-entry-407-empty");
    });
    EXPECT_EQ(done, 0u);
    EXPECT_EQ(onlyDelete, 0u);
    EXPECT_EQ(onlyRemind, 1u);
}

TEST_F(AppointmentEntrySheet, AnEmptyTimeIsSavedAsMidnightAndAMissingDateIsRefused)
{
    const int r = Add(CPartialDate(2026, 3, 12), 9 * 60);
    EXPECT_EQ(Run(r, FALSE, 0, [](CAppointmentGeneralPage& page) { Type(page, IDC_APPOINTMENT_TIME, ""); }),
              IDOK);
    // The 9:00 it had is replaced by minute 0. Midnight on 12 March is still ahead of the clock,
    // so the appointment stays open.
    EXPECT_EQ(Int(r, kTime), 0);
    EXPECT_EQ(Int(r, kTakenPlace), 0);
    EXPECT_TRUE(Shown().empty());

    EXPECT_EQ(Run(r, FALSE, 0, [](CAppointmentGeneralPage& page) { Type(page, IDC_APPOINTMENT_DATE, ""); }),
              IDCANCEL);
    EXPECT_TRUE(m_stayedOpen);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].rfind("You need to set the date, and optionally the time.", 0), 0u);
    // The refused run ended in CancelUpdate, so the stored date is untouched.
    EXPECT_EQ(Date(r, kDate), CPartialDate(2026, 3, 12));
}

// A new appointment in the past is asked about, No the default; an edited one, or one whose prompt
// is switched off, is not.
TEST_F(AppointmentEntrySheet, ANewAppointmentInThePastIsAskedAbout)
{
    const int r = Add(CPartialDate(2026, 3, 12), 9 * 60);
    const auto yesterday = [](CAppointmentGeneralPage& page) {
        Type(page, IDC_APPOINTMENT_DATE, "09/03/2026");
    };

    messages.SetAnswer(IDNO);
    EXPECT_EQ(Run(r, TRUE, 0, yesterday), IDCANCEL);
    EXPECT_TRUE(m_stayedOpen);
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].text, kInPastQuestion);
    // The second button of a Yes/No question is No, so pressing Enter without reading does not
    // save.
    EXPECT_EQ(m_shown[0].type & MB_DEFMASK, UINT(MB_DEFBUTTON2));

    messages.SetAnswer(IDYES);
    // The first run was cancelled and left 12 March in the record, so the past date is typed
    // again.
    EXPECT_EQ(Run(r, TRUE, 0, yesterday), IDOK);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Date(r, kDate), CPartialDate(2026, 3, 9));
    // Committing an appointment that is already past marks it as taken place, which keeps the scan
    // from handling it.
    EXPECT_EQ(Int(r, kTakenPlace), 1);

    EXPECT_EQ(Run(r, FALSE, 0, yesterday), IDOK);
    EXPECT_TRUE(Shown().empty());

    RegisteredPrompt prompt;
    prompt.m_strName = kAppointmentInPastPrompt;
    // The prompt is switched off with No as its stored answer. The sheet saves all the same, so
    // that answer does not act as a refusal.
    SetPromptAnswer(PromptAnswers, prompt, FALSE, IDNO);
    EXPECT_EQ(Run(r, TRUE, 0, yesterday), IDOK);
    EXPECT_TRUE(Shown().empty());
    // Prompt answers are shared by the program; left switched off, the question would be missing
    // from later tests.
    SetPromptAnswer(PromptAnswers, prompt, TRUE, 0);
}

// Moving a past appointment into the future hands it back to the scan.
TEST_F(AppointmentEntrySheet, MovingAnAppointmentIntoTheFutureMakesItNotTakenPlace)
{
    const int r = Add(CPartialDate(2026, 3, 9), 9 * 60);
    ASSERT_EQ(Int(r, kTakenPlace), 1);
    EXPECT_EQ(Run(r, FALSE, 0,
                  [](CAppointmentGeneralPage& page) { Type(page, IDC_APPOINTMENT_DATE, "11/03/2026"); }),
              IDOK);
    EXPECT_EQ(Int(r, kTakenPlace), 0);
}

TEST_F(AppointmentEntrySheet, TheReminderAndTheDeletionKeepToTheirSideOfTheAppointment)
{
    const struct
    {
        CPartialDate appointment;
        LPCTSTR remindOn;
        LPCTSTR deleteOn;
        // The start of the message expected; the sheet may go on after it.
        const char* message; // null: saved
    } cases[] = {
        // An appointment in the past may be reminded of in the past, but still before it.
        {CPartialDate(2026, 3, 9), "08/03/2026", nullptr, nullptr},
        {CPartialDate(2026, 3, 9), "10/03/2026", nullptr,
         "The reminder must be set prior to the appointment/task."},
        {CPartialDate(2026, 3, 12), "08/03/2026", nullptr, "You may not set the reminder to be in the past."},
        {CPartialDate(2026, 3, 12), nullptr, "12/03/2026",
         "The autodelete date+time must be set after the appointment/task."},
        {CPartialDate(2026, 3, 12), nullptr, "13/03/2026", nullptr},
    };
    for (const auto& c : cases) {
        const int r = Add(c.appointment, 9 * 60);
        const INT_PTR result = Run(r, FALSE, 0, [&](CAppointmentGeneralPage& page) {
            for (auto [text, exact, date, time] :
                 {std::tuple{c.remindOn, IDC_APPOINTMENT_REMIND_EXACT, IDC_APPOINTMENT_REMIND_DATE,
                             IDC_APPOINTMENT_REMIND_TIME},
                  std::tuple{c.deleteOn, IDC_APPOINTMENT_DELETE_EXACT, IDC_APPOINTMENT_DELETE_DATE,
                             IDC_APPOINTMENT_DELETE_TIME}}) {
                // A null date leaves that half of the page alone, so a case tries either the
                // reminder or the deletion.
                if (!text) continue;
                SetRadioGroupIndex(page.GetDlgItem(exact), 0);
                Type(page, date, text);
                // The same time of day as the appointment's. A deletion on 12/03 therefore falls
                // exactly on its moment and is refused: it has to be strictly later, as 13/03 is.
                Type(page, time, "9:00");
            }
        });
        if (!c.message) {
            EXPECT_EQ(result, IDOK) << c.remindOn << c.deleteOn;
            // The text after << is evaluated only when the check fails, that is when there is a
            // first message to show.
            EXPECT_TRUE(Shown().empty()) << Shown()[0];
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.message;
        ASSERT_EQ(Shown().size(), 1u) << c.message;
        EXPECT_EQ(Shown()[0].rfind(c.message, 0), 0u) << Shown()[0];
    }
}

TEST_F(AppointmentEntrySheet, ARelativeReminderIsStoredAsItsMoment)
{
    const int r = Add(CPartialDate(2026, 3, 13), 10 * 60);
    EXPECT_EQ(Run(r, FALSE, 0,
                  [](CAppointmentGeneralPage& page) {
                      Type(page, IDC_APPOINTMENT_REPEAT_COUNT, "3");
                      Type(page, IDC_APPOINTMENT_INTERVAL, "7");
                      // Two hours before 10:00 on 13 March gives 8:00 the same day, and it is that
                      // moment which is stored, not the period.
                      ChooseReminderPeriod(page, "2", CDateTimeSetting::unitHours);
                      // Brings the enabling of the reminder controls into line with the choice
                      // just made, before the picture is taken.
                      page.m_reminder.UpdateEnabling();
                      SaveShot(page.GetParent(), "appointment-entry-407-repeating");
                  }),
              IDOK);
    EXPECT_EQ(Date(r, kReminderDate), CPartialDate(2026, 3, 13));
    EXPECT_EQ(Int(r, kReminderTime), 8 * 60);
    EXPECT_EQ(Int(r, kRepeatCount), 3);
    // The interval's unit was left alone and stands at days, so 7 is stored as 7 * 1440 = 10080
    // minutes.
    EXPECT_EQ(Int(r, kRepeatPeriod), 7 * 1440);
}

TEST_F(AppointmentEntrySheet, TheRepeatPeriodShowsInItsLargestWholeUnit)
{
    // The largest unit that divides the minutes without remainder wins. 2880 is 2 * 1440, so days;
    // 1500 is no whole number of days but 25 * 60, so hours; 90 and 1441 fit neither and stay
    // minutes. Zero and negative values show as 0 days.
    const struct
    {
        int minutes;
        int units;
        int number;
    } cases[] = {
        {0, CDateTimeSetting::unitDays, 0},          {-5, CDateTimeSetting::unitDays, 0},
        {2880, CDateTimeSetting::unitDays, 2},       {1500, CDateTimeSetting::unitHours, 25},
        {120, CDateTimeSetting::unitHours, 2},       {90, CDateTimeSetting::unitMinutes, 90},
        {1441, CDateTimeSetting::unitMinutes, 1441},
    };
    for (const auto& c : cases) {
        const CRepeatInterval interval = RepeatIntervalOf(c.minutes);
        EXPECT_EQ(interval.units, c.units) << c.minutes;
        EXPECT_EQ(interval.number, c.number) << c.minutes;
        // A negative period shows as 0 and cannot be turned back, so the way back is checked for
        // positive values.
        if (c.minutes > 0) {
            EXPECT_EQ(RepeatIntervalMinutes(interval), c.minutes);
        }
    }
    // And on the page.
    const int r = Add(CPartialDate(2026, 3, 13), 10 * 60, [](CRecord& record) {
        record.SetFieldNumber(kRepeatCount, 2);
        record.SetFieldNumber(kRepeatPeriod, 1500);
    });
    CString number;
    int units = -1;
    Run(r, FALSE, 0, [&](CAppointmentGeneralPage& page) {
        number = ControlText(&page, IDC_APPOINTMENT_INTERVAL);
        units = static_cast<CComboBox*>(page.GetDlgItem(IDC_APPOINTMENT_INTERVAL_UNITS))->GetCurSel();
    });
    EXPECT_EQ(number, "25");
    EXPECT_EQ(units, int(CDateTimeSetting::unitHours));
    // Opening and saving without a change must not alter the period: 25 hours become 1500 minutes
    // again.
    EXPECT_EQ(Int(r, kRepeatPeriod), 1500);
}

TEST_F(AppointmentEntrySheet, ARepeatNeedsAnIntervalAndNoRepeatLeavesThePeriodUnset)
{
    // Starts with a period stored, so that finding it empty at the end shows that the sheet
    // removed it.
    const int r = Add(CPartialDate(2026, 3, 13), 10 * 60,
                      [](CRecord& record) { record.SetFieldNumber(kRepeatPeriod, 60); });
    const auto repeat = [](LPCTSTR count) {
        // Copies the pointer; the string literals behind it live as long as the program.
        return [count](CAppointmentGeneralPage& page) {
            Type(page, IDC_APPOINTMENT_REPEAT_COUNT, count);
            Type(page, IDC_APPOINTMENT_INTERVAL, "0");
        };
    };
    EXPECT_EQ(Run(r, FALSE, 0, repeat("3")), IDCANCEL);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].rfind("Please enter a valid repeat interval", 0), 0u);

    EXPECT_EQ(Run(r, FALSE, 0, repeat("0")), IDOK);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Empty(r, kRepeatPeriod));
}

TEST_F(AppointmentEntrySheet, TheIntervalControlsFollowTheRepeatCountAsItIsTyped)
{
    const int r = Add(CPartialDate(2026, 3, 13), 10 * 60);
    std::vector<BOOL> states;
    Run(r, FALSE, 0, [&](CAppointmentGeneralPage& page) {
        // "x" is not a number and counts like no repeat, so of these four texts "5" alone enables
        // the interval.
        for (LPCTSTR count : {"0", "5", "", "x"}) {
            Type(page, IDC_APPOINTMENT_REPEAT_COUNT, count);
            const BOOL on = Enabled(page, IDC_APPOINTMENT_INTERVAL);
            EXPECT_EQ(Enabled(page, IDC_APPOINTMENT_INTERVAL_UNITS), on) << count;
            EXPECT_EQ(Enabled(page, IDC_APPOINTMENT_INTERVAL_LABEL), on) << count;
            // This neighbour is reached as the window next in z-order after the interval field, so
            // the test depends on the order of the controls in the dialog.
            EXPECT_EQ(
                page.GetDlgItem(IDC_APPOINTMENT_INTERVAL)->GetNextWindow(GW_HWNDNEXT)->IsWindowEnabled(), on)
                << count;
            states.push_back(on);
        }
        // Removes the "x", so that the OK which follows meets an empty count.
        Type(page, IDC_APPOINTMENT_REPEAT_COUNT, "");
    });
    EXPECT_EQ(states, (std::vector<BOOL>{FALSE, TRUE, FALSE, FALSE}));
}

TEST_F(AppointmentEntrySheet, TheEntryFlagsFixTheAnimalTheContactAndTheDate)
{
    // Something to choose, so that a selector the flags leave alone is enabled.
    Contact("Herriot");
    Animal("Zoe");
    const int r = Add(CPartialDate(2026, 3, 13), 10 * 60);
    // 0 leaves everything open, 3 fixes both animal and contact, and 4 fixes the date together
    // with its label.
    for (auto [flags, animalOn, contactOn, dateOn] :
         {std::tuple{0, true, true, true}, std::tuple{3, false, false, true},
          std::tuple{4, true, true, false}}) {
        // Copied out while the sheet is open, because its controls are gone once Run returns.
        bool animal = false, contact = false, date = false, label = false;
        Run(r, FALSE, flags, [&](CAppointmentGeneralPage& page) {
            animal = page.m_animalSelector.m_field.IsWindowEnabled() != FALSE;
            contact = page.m_contactSelector.m_field.IsWindowEnabled() != FALSE;
            date = Enabled(page, IDC_APPOINTMENT_DATE) != FALSE;
            label = Enabled(page, IDC_APPOINTMENT_DATE_LABEL) != FALSE;
        });
        EXPECT_EQ(animal, animalOn) << flags;
        EXPECT_EQ(contact, contactOn) << flags;
        EXPECT_EQ(date, dateOn) << flags;
        EXPECT_EQ(label, dateOn) << flags;
    }
}

TEST_F(AppointmentEntrySheet, TheRecordOpensThisSheetOnceInstalled)
{
    const int r = Add(CPartialDate(2026, 3, 13), 10 * 60);
    CRecordPtr appointment(&appointments, r);
    // The maker is a static setting of the record class. Without one the record has no window to
    // give and returns null.
    CAppointmentRecord::SetEntryWindowMaker(nullptr);
    EXPECT_EQ(appointment->OpenEntryDialog(FALSE, 0, "Appointment/Task", nullptr), nullptr);
    InstallAppointmentEntrySheet();
    // The caller owns the window. Declared after the record pointer, it is destroyed before it.
    std::unique_ptr<CRecordEntryWindow> window(
        appointment->OpenEntryDialog(FALSE, 4, "Appointment/Task", nullptr));
    auto* sheet = dynamic_cast<CAppointmentEntrySheet*>(window.get());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_nEntryFlags, 4);
    // Removes the maker again, so that later tests do not depend on this one having run.
    CAppointmentRecord::SetEntryWindowMaker(nullptr);
}

} // namespace
