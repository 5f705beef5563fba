/*
 * Checks the Notes, User Fields and Admin pages inside a real entry sheet, using the program's own
 * dialog templates. Each test prepares a record, opens the sheet on it, works the controls by
 * their resource ids from a callback, and then compares what was shown or stored. The fixture
 * fixes the global date and clock formats, because several expectations are formatted text. The
 * last test goes through the record's own OpenEntryDialog instead, following an edit from opening
 * the window to finishing the update.
 */
#include "ui/entry/RecordPages.h"

#include "EntryTestRecord.h"
#include "persist/PreferenceValues.h"
#include "platform/base/DialogTemplate.h"
#include "platform/gui/Button.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "resources/record_entry.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// A sheet of the three common pages over the program's own templates; the Admin page may be given a
// template of its own.
class CPagesTestSheet : public CRecordEntrySheet
{
public:
    CPagesTestSheet(CRecord* pRecord, BOOL bNew, int flags = 0)
        : CRecordEntrySheet(pRecord, bNew, flags, "Cavy Details"), m_notes(pRecord, IDD_RECORD_NOTES_PAGE),
          m_user(pRecord, IDD_RECORD_USER_FIELDS_PAGE), m_admin(pRecord, IDD_RECORD_ADMIN_PAGE)
    {
        // Gives the indexes the tests pass to SetActivePage: 0 Notes, 1 User Fields, 2 Admin.
        AddPage(&m_notes);
        AddPage(&m_user);
        AddPage(&m_admin);
    }
    CRecordNotesPage m_notes;
    CRecordUserFieldsPage m_user;
    CRecordAdminPage m_admin;
};

std::string PagesText(CWnd& page, int id)
{
    CString text;
    page.GetDlgItemText(id, text);
    return std::string(LPCTSTR(text));
}

// A back-reference of link `link` from record r of type 0.
DWORD PagesBackReference(int r, int link)
{
    // The link number fills the top byte: record 2 through link 1 gives 0x01000002. The record
    // number must stay below 2^24 or it would run into the link.
    return DWORD(r) | (DWORD(link) << 24);
}

class RecordPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These settings are globals shared by the whole test program, so the old values are kept
        // for TearDown to put back.
        m_savedFormat = DataEntryDateFormat;
        m_saved24 = Use24HourClock;
        DataEntryDateFormat = "dd/mm/yyyy";
        Use24HourClock = TRUE;
        // The program makes the calendar and calculator images at start-up.
        CreateButtonImages();
        RefreshSystemColours();
    }
    void TearDown() override
    {
        DataEntryDateFormat = m_savedFormat;
        Use24HourClock = m_saved24;
    }
    CRecord* Record() { return m_types.Record(0); }

    CEntryRegister m_types{EntryTestSchema(), 3};
    CString m_savedFormat;
    BOOL m_saved24 = TRUE;
};

TEST_F(RecordPages, AdminShowsTheTypesCountsAndHidesTheOtherRows)
{
    // Two references arrive through link 1 and one through link 3. These become the 2 beside
    // "Sons:" and the 1 beside "Litters:", while "Daughters:" is shown with a blank, not a zero.
    Record()->m_backReferences.Add(PagesBackReference(1, 1));
    Record()->m_backReferences.Add(PagesBackReference(2, 1));
    Record()->m_backReferences.Add(PagesBackReference(1, 3));
    CRecord* pRecord = m_types.reg.BeginUpdate(0);
    CPagesTestSheet sheet(pRecord, FALSE);
    std::vector<std::string> labels, counts;
    int hidden = 0;
    EntryRunSheet(sheet, [&](CRecordSheet& s) {
        s.SetActivePage(2);
        CWnd& page = *s.GetActivePage();
        for (int i = 0; i < CRecordAdminPage::kCountRows; ++i) {
            CWnd* pEdit = page.GetDlgItem(IDC_RECORD_COUNT1 + i);
            // The label has no id to search for; it is found as the control just before its edit
            // in the window order.
            CWnd* pLabel = pEdit->GetNextWindow(GW_HWNDPREV);
            // A row counts as hidden only when its edit is both invisible and disabled and its
            // label is gone too. A half-hidden row would land in the lists and fail the
            // comparison.
            if (!pEdit->IsWindowVisible() && !pEdit->IsWindowEnabled() && !pLabel->IsWindowVisible()) {
                ++hidden;
                continue;
            }
            CString text;
            pLabel->GetWindowText(text);
            labels.push_back(LPCTSTR(text));
            counts.push_back(PagesText(page, IDC_RECORD_COUNT1 + i));
        }
        SaveShot(&s, "record_admin_page");
        s.SetActivePage(1);
        SaveShot(&s, "record_user_fields_page");
        ClickButton(&s, IDCANCEL);
    });
    EXPECT_EQ(labels, (std::vector<std::string>{"Sons:", "Daughters:", "Litters:"}));
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "", "1"}));
    // Ten rows less the three that the record type uses.
    EXPECT_EQ(hidden, 7);
    m_types.reg.CancelUpdate(m_types.Record(0));
}

TEST_F(RecordPages, AdminTemplateWithoutCountRowsShowsNone)
{
    CRecord* pRecord = m_types.reg.BeginUpdate(0);
    CPagesTestSheet sheet(pRecord, FALSE);
    CDialogTemplate admin;
    ASSERT_TRUE(sheet.m_admin.LoadTemplate(admin));
    // The count rows are the last twenty controls: each label and its edit.
    admin.m_items.resize(admin.m_items.size() - 2 * CRecordAdminPage::kCountRows);
    // Has to replace the page's template before the sheet runs, since the controls are created
    // from it.
    sheet.m_admin.InitModalIndirect(admin);
    CMessageRecorder recorder;
    BOOL hasRows = TRUE;
    EXPECT_EQ(EntryRunSheet(sheet,
                            [&](CRecordSheet& s) {
                                s.SetActivePage(2);
                                hasRows = s.GetActivePage()->GetDlgItem(IDC_RECORD_COUNT1) != nullptr;
                                // Shows that the missing rows do not disturb the exchange of the
                                // remaining controls: the typed source must still reach field 440.
                                s.GetActivePage()->SetDlgItemText(IDC_RECORD_SOURCE, "Show");
                                ClickButton(&s, IDOK);
                            }),
              IDOK);
    EXPECT_FALSE(hasRows);
    EXPECT_TRUE(recorder.Texts().empty());
    EXPECT_EQ(std::string(LPCTSTR(m_types.Record(0)->GetFieldText(440, 0))), "Show");
    m_types.reg.CancelUpdate(m_types.Record(0));
}

TEST_F(RecordPages, HistoryIsNeverWrittenBack)
{
    Record()->SetFieldText(463, "01/02/2020 10:00: record created");
    CRecord* pRecord = m_types.reg.BeginUpdate(0);
    CPagesTestSheet sheet(pRecord, FALSE);
    std::string shown;
    EntryRunSheet(sheet, [&](CRecordSheet& s) {
        s.SetActivePage(2);
        shown = PagesText(*s.GetActivePage(), IDC_RECORD_HISTORY);
        // Set from code, so the control really holds other text at OK. The record must keep the
        // old history and must not count as modified.
        s.GetActivePage()->SetDlgItemText(IDC_RECORD_HISTORY, "rewritten");
        ClickButton(&s, IDOK);
    });
    EXPECT_EQ(shown, "01/02/2020 10:00: record created");
    EXPECT_EQ(std::string(LPCTSTR(m_types.Record(0)->GetFieldText(463, 0))),
              "01/02/2020 10:00: record created");
    EXPECT_FALSE(sheet.IsRecordModified());
    m_types.reg.CancelUpdate(m_types.Record(0));
}

TEST_F(RecordPages, AutoShowsTheOpeningStampAndClearingItKeepsTheTypedDate)
{
    Record()->SetFieldDate(436, CPartialDate(2020, 2, 1));
    // Times are minutes after midnight: 10 * 60 is 600 and shows as "10:00".
    Record()->SetFieldTime(437, 10 * 60);
    Record()->SetFieldDate(438, CPartialDate(2021, 3, 4));
    CRecord* pRecord = m_types.reg.BeginUpdate(0);
    // Treated as new, so that OK would stamp the created date while Auto is on.
    CPagesTestSheet sheet(pRecord, TRUE);
    std::string date, time;
    // Both start at the opposite of the expected value, so the checks fail if the callback does
    // not run.
    BOOL enabledWhileAuto = TRUE, enabledAfter = FALSE;
    EntryRunSheet(sheet, [&](CRecordSheet& s) {
        s.SetActivePage(2);
        CWnd& page = *s.GetActivePage();
        // The record's date is changed behind the page: Auto shows the date from when the sheet opened.
        page.SetDlgItemText(IDC_RECORD_DATE_CREATED, "");
        // Calls the handler without clicking, so Auto stays on and the page fills in the opening
        // stamp again. The later ClickButton is what turns Auto off.
        dynamic_cast<CRecordAdminPage&>(page).OnAutoCreated();
        date = PagesText(page, IDC_RECORD_DATE_CREATED);
        time = PagesText(page, IDC_RECORD_TIME_CREATED);
        enabledWhileAuto = page.GetDlgItem(IDC_RECORD_DATE_CREATED)->IsWindowEnabled() ||
                           page.GetDlgItem(IDC_RECORD_TIME_CREATED)->IsWindowEnabled();
        ClickButton(&page, IDC_RECORD_AUTO_CREATED);
        enabledAfter = page.GetDlgItem(IDC_RECORD_DATE_CREATED)->IsWindowEnabled() &&
                       page.GetDlgItem(IDC_RECORD_TIME_CREATED)->IsWindowEnabled();
        page.SetDlgItemText(IDC_RECORD_DATE_CREATED, "05/06/2019");
        ClickButton(&s, IDOK);
    });
    EXPECT_EQ(date, "01/02/2020");
    EXPECT_EQ(time, "10:00");
    EXPECT_FALSE(enabledWhileAuto);
    EXPECT_TRUE(enabledAfter);
    // Turning Auto off must clear this flag; otherwise OK would replace the typed date with a
    // fresh stamp, the sheet being opened as new.
    EXPECT_FALSE(sheet.m_bStampCreated);
    CPartialDate created;
    m_types.Record(0)->GetFieldTripleOrDefault(created, 436, CPartialDate(), 0);
    // The typed 05/06/2019 is read day first, so it is the fifth of June.
    EXPECT_EQ(created.Format("yyyy-mm-dd"), CString("2019-06-05"));
    m_types.reg.CancelUpdate(m_types.Record(0));
}

TEST_F(RecordPages, UserCountsSpinWithinWhatTheControlHoldsAndRefuseTooLarge)
{
    CRecord* pRecord = m_types.reg.BeginUpdate(0);
    CPagesTestSheet sheet(pRecord, FALSE, CFieldBinder::kStartOnUserFields);
    CMessageRecorder recorder;
    int low = 0, high = 0;
    bool stayedOpen = false;
    UINT active = 0;
    EntryRunSheet(sheet, [&](CRecordSheet& s) {
        CWnd& page = *s.GetActivePage();
        active = dynamic_cast<CMyPropertyPage&>(page).GetTemplateId();
        // The spin control is reached as the one right after its edit in the window order, so the
        // template must keep the two together.
        CWnd* pSpin = page.GetDlgItem(IDC_RECORD_USER_COUNT1)->GetNextWindow(GW_HWNDNEXT);
        static_cast<CSpinButtonCtrl*>(pSpin)->GetRange(low, high);
        // One more than the largest accepted value, 999999999. Typed numbers may go far beyond the
        // spin range of 16383 either way, so the refusal comes from the field's own limit.
        page.SetDlgItemText(IDC_RECORD_USER_COUNT1, "1000000000");
        ClickButton(&s, IDOK);
        stayedOpen = s.IsWindowVisible();
        ClickButton(&s, IDCANCEL);
    });
    EXPECT_EQ(active, UINT(IDD_RECORD_USER_FIELDS_PAGE));
    EXPECT_EQ(low, -16383);
    EXPECT_EQ(high, 16383);
    EXPECT_TRUE(stayedOpen);
    ASSERT_FALSE(recorder.Texts().empty());
    EXPECT_EQ(recorder.Texts()[0],
              "The maximum value you may enter for the User Count 1 field is 999999999. ");
    m_types.reg.CancelUpdate(m_types.Record(0));
}

TEST_F(RecordPages, NotesFlagOpensOnNotesAndItsTextIsStored)
{
    CRecord* pRecord = m_types.reg.BeginUpdate(0);
    CPagesTestSheet sheet(pRecord, FALSE, CFieldBinder::kStartOnNotes);
    // Asks for the Admin page before the run, to show that the start flag wins over a page chosen
    // earlier.
    sheet.SetActivePage(2);
    UINT active = 0;
    EntryRunSheet(sheet, [&](CRecordSheet& s) {
        active = dynamic_cast<CMyPropertyPage*>(s.GetActivePage())->GetTemplateId();
        // The doubled space is stored as a single one, while the line break is kept.
        s.GetActivePage()->SetDlgItemText(IDC_RECORD_NOTES, "Good  doer\r\nshown twice");
        ClickButton(&s, IDOK);
    });
    EXPECT_EQ(active, UINT(IDD_RECORD_NOTES_PAGE));
    EXPECT_EQ(std::string(LPCTSTR(m_types.Record(0)->GetFieldText(5, 0))), "Good doer\r\nshown twice");
    m_types.reg.CancelUpdate(m_types.Record(0));
}

// The road that edits a record runs the record type's window through the record store's seam alone.
TEST_F(RecordPages, RecordTypeGivesItsEntryWindowThroughTheRecord)
{
    struct Case
    {
        const char* typed; // null: nothing typed
        BOOL accept;
        BOOL modified;
        const char* notes;
    };
    // One after the other on the same record, in one update: the Cancel is asked about (and agreed to),
    // since the first change is still waiting to be committed with the update.
    CMessageRecorder recorder(IDYES);
    const Case cases[] = {
        {"Calm", TRUE, TRUE, "Calm"}, {nullptr, TRUE, FALSE, "Calm"}, {"Lively", FALSE, FALSE, "Calm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "(nothing)");
        CRecord* pCopy = m_types.reg.BeginUpdate(1);
        // The caller owns the window that is returned, hence the unique_ptr.
        std::unique_ptr<CRecordEntryWindow> window(pCopy->OpenEntryDialog(FALSE, 0, "Cavy Details", nullptr));
        ASSERT_TRUE(window);
        WhenDialogShows([&](CDialog* dialog) {
            if (c.typed)
                dynamic_cast<CPropertySheet*>(dialog)->GetActivePage()->SetDlgItemText(IDC_RECORD_NOTES,
                                                                                       c.typed);
            ClickButton(dialog, c.accept ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(window->RunModalOK(), c.accept);
        // Read before the window is destroyed, as the answer is needed afterwards to finish the
        // update.
        const BOOL modified = window->IsRecordModified();
        EXPECT_EQ(modified, c.modified);
        // The window goes first, so that it no longer exists when the update of its record is
        // finished.
        window.reset();
        m_types.reg.FinishUpdate(m_types.Record(1), modified);
        EXPECT_EQ(std::string(LPCTSTR(m_types.Record(1)->GetFieldTextOrDefault(5, "", 0))), c.notes);
    }
    // Only the Cancel in the third row asks; OK closes the first two rows without a question.
    EXPECT_EQ(recorder.Texts().size(), 1u);
}

} // namespace
