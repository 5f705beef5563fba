/*
 * Runs the contact property sheet as a modal dialog over a register with one contact, Smith at
 * record 0, and checks which pages it gets, when a save raises a question, how the phone rows line
 * up and when the name is locked. In most tests RunAndOk takes an edit copy from the register,
 * queues an action for the moment the sheet shows, presses OK, and commits or cancels the copy by
 * the modal result. The two preferences that steer the sheet are program-wide, so the fixture
 * saves them first and puts them back after each test. A recorder has to exist before a run that
 * can raise a question, because it gives the answer.
 */
#include "records/contacts/gui/ContactEntrySheet.h"

#include "persist/PreferenceValues.h"
#include "persist/PromptAnswers.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "resources/contacts_entry.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/ButtonImages.h"
#include "text/TermTable.h"
#include "ui/drawing/SystemColours.h"
#include "ui/dialogs/MessagePrompt.h"
#include "ui/entry/EntryRoadsInstall.h"
#include "store/registers/EntryDialog.h"

#include <gtest/gtest.h>

#include <vector>

using namespace contact_fields;

namespace {

class ContactEntrySheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedSimplified = UseSimplifiedContactEntSheet;
        m_savedMask = MaskFieldsEnabled;
        InstallTermSubstitution();
        CreateButtonImages();
        RefreshSystemColours();
        contacts.Attach(table, ContactSchema());
        CRecord* record = contacts.CreateRecordObject();
        record->SetFieldText(kSurname, "Smith");
        // Record number 0 is entered as allocated by hand because PlaceRecord is called directly
        // here, without the add window that AddNewRecord would open.
        contacts.m_allocated.Add(0);
        contacts.PlaceRecord(CRegister::kAddRecord, 0, record);
        // Prompts are registered once per process: when an earlier test has done it, the lookup
        // succeeds and the call is skipped.
        if (!FindMessagePrompt("SetBreederFlagForContacts")) RegisterProgramPrompts();
    }
    void TearDown() override
    {
        UseSimplifiedContactEntSheet = m_savedSimplified;
        MaskFieldsEnabled = m_savedMask;
    }

    // Builds the sheet without showing it and returns the template numbers of its pages in tab
    // order. Nothing is edited, so it takes the stored record itself rather than an edit copy.
    // Each page has to be a CMyPropertyPage, as the cast is not checked.
    std::vector<UINT> Pages(int options)
    {
        CContactEntrySheet sheet(contacts.GetRecord(0), FALSE, ChooseContactWindow(options), "Contact",
                                 nullptr);
        std::vector<UINT> ids;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            ids.push_back(dynamic_cast<CMyPropertyPage*>(sheet.GetPage(i))->GetTemplateId());
        return ids;
    }
    // Runs the sheet on an edit copy of the contact, acts on it once it shows and ends it with OK;
    // the modal result.
    INT_PTR RunAndOk(int options, const std::function<void(CPropertySheet&)>& act)
    {
        // The sheet works on this copy, so the stored contact keeps its values until CommitUpdate.
        // Every run ends the copy once, by commit or by cancel.
        CRecord* copy = contacts.BeginUpdate(0);
        CContactEntrySheet sheet(copy, FALSE, ChooseContactWindow(options), "Contact", nullptr);
        // Has to be queued before DoModal, which returns only when the sheet has closed. The
        // action runs inside that call, so the locals it captures by reference still exist.
        WhenDialogShows([&](CDialog* dialog) {
            auto& shown = *dynamic_cast<CPropertySheet*>(dialog);
            act(shown);
            ClickButton(&shown, IDOK);
            // A refused save leaves the sheet open: Cancel ends it then.
            if (shown.m_hWnd && shown.IsWindowVisible()) ClickButton(&shown, IDCANCEL);
        });
        const INT_PTR result = sheet.DoModal();
        if (result == IDOK)
            contacts.CommitUpdate(copy);
        else
            contacts.CancelUpdate(copy);
        return result;
    }

    CTempSettingsFolder m_settings;
    CRegisterTable table;
    CRegister contacts;
    BOOL m_savedSimplified = TRUE;
    BOOL m_savedMask = FALSE;
};

// The caller's bits outrank the preference. With the simplified sheet preferred, options 0 gives
// four pages starting with 833, but either full-window bit gives five starting with 445 and 832.
// With the preference off, the standard bit brings the four pages back. Pages 446, 447 and 444 end
// both windows.
TEST_F(ContactEntrySheetTest, ThePreferenceOrTheCallersBitChoosesTheWindow)
{
    UseSimplifiedContactEntSheet = TRUE;
    const std::vector<UINT> standard = {833, 446, 447, 444};
    const std::vector<UINT> full = {445, 832, 446, 447, 444};
    EXPECT_EQ(Pages(0), standard);
    EXPECT_EQ(Pages(kContactFullWindow), full);
    EXPECT_EQ(Pages(kContactFullWindowToo), full);
    UseSimplifiedContactEntSheet = FALSE;
    EXPECT_EQ(Pages(0), full);
    EXPECT_EQ(Pages(kContactStandardWindow), standard);
}

// A judge entry on a contact that is not marked as a breeder raises the question. No refuses the
// save, so RunAndOk goes on to Cancel and drops the copy; Yes lets the same entry be committed.
TEST_F(ContactEntrySheetTest, TheBreederReminderKeepsThePageOpenOnNoAndSavesOnYes)
{
    UseSimplifiedContactEntSheet = TRUE;
    CMessageRecorder recorder(IDNO);
    EXPECT_EQ(RunAndOk(0,
                       [](CPropertySheet& sheet) {
                           sheet.GetActivePage()->SetDlgItemText(IDC_CONTACT_JUDGE_OF, "Shows");
                       }),
              IDCANCEL);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_NE(recorder.Texts()[0].find("'Breeder?'"), std::string::npos);
    // Read from the register, so this shows that the refused text never reached the stored
    // contact.
    EXPECT_TRUE(contacts.GetRecord(0)->IsFieldEmpty(kJudgeOf, 0));

    // Without this the count of one message below would include the question of the first run.
    recorder.Clear();
    recorder.SetAnswer(IDYES);
    EXPECT_EQ(RunAndOk(0,
                       [](CPropertySheet& sheet) {
                           sheet.GetActivePage()->SetDlgItemText(IDC_CONTACT_JUDGE_OF, "Shows");
                       }),
              IDOK);
    EXPECT_EQ(recorder.Messages().size(), 1u) << "asked once";
    EXPECT_EQ(contacts.GetRecord(0)->GetFieldText(kJudgeOf, 0), CString("Shows"));
}

// The recorder answers No, which would turn a raised reminder into IDCANCEL. IDOK in both runs
// therefore means that nothing was asked.
TEST_F(ContactEntrySheetTest, ABreederOrASuppressedReminderSavesWithoutAsking)
{
    UseSimplifiedContactEntSheet = FALSE;
    CMessageRecorder recorder(IDNO);
    EXPECT_EQ(RunAndOk(0,
                       [](CPropertySheet& sheet) {
                           sheet.GetActivePage()->CheckDlgButton(IDC_CONTACT_IS_BREEDER, 1);
                       }),
              IDOK);
    EXPECT_TRUE(recorder.Messages().empty());

    RegisteredPrompt prompt;
    prompt.m_strName = "SetBreederFlagForContacts";
    // The stored answer is No, yet the run below still saves: a suppressed reminder does not hold
    // the page open.
    SetPromptAnswer(PromptAnswers, prompt, FALSE, IDNO);
    EXPECT_EQ(RunAndOk(0,
                       [](CPropertySheet& sheet) {
                           // The first run committed the breeder flag, so it is cleared here to
                           // return to the state in which the reminder would otherwise come.
                           sheet.GetActivePage()->CheckDlgButton(IDC_CONTACT_IS_BREEDER, 0);
                       }),
              IDOK);
    EXPECT_EQ(contacts.GetRecord(0)->GetFieldInt(kIsBreeder, -1, 0), 0);
    // The stored answers outlive this test, so asking is switched on again for the tests that
    // follow.
    SetPromptAnswer(PromptAnswers, prompt, TRUE, 0);
}

// Each check compares a layout fact with the mask setting, so one line covers both modes: without
// formats the format controls are hidden and the tops and box bottoms agree, with formats the
// controls show and they differ.
TEST_F(ContactEntrySheetTest, WithoutFormatsThePhonesMoveBesideTheOtherEditsAndTheBoxesEndTogether)
{
    UseSimplifiedContactEntSheet = FALSE;
    CMessageRecorder recorder(IDYES);
    for (BOOL mask : {FALSE, TRUE}) {
        MaskFieldsEnabled = mask;
        // The measuring happens while the sheet is open, since the windows exist only then. The
        // modal result does not matter here and is ignored.
        RunAndOk(0, [&](CPropertySheet& sheet) {
            CWnd& page = *sheet.GetActivePage();
            auto rect = [&page](int id) {
                CRect r;
                page.GetDlgItem(id)->GetWindowRect(&r);
                return r;
            };
            EXPECT_EQ(page.GetDlgItem(IDC_CONTACT_PHONE_FORMAT)->IsWindowVisible() != FALSE, mask != FALSE);
            EXPECT_EQ(page.GetDlgItem(IDC_CONTACT_PHONE_FORMATS)->IsWindowVisible() != FALSE, mask != FALSE);
            const std::pair<int, int> rows[] = {{IDC_CONTACT_PHONE, IDC_CONTACT_EMAIL},
                                                {IDC_CONTACT_PHONE_ALT, IDC_CONTACT_EMAIL_ALT},
                                                {IDC_CONTACT_FAX, IDC_CONTACT_WEBSITE},
                                                {IDC_CONTACT_MOBILE, IDC_CONTACT_PREFIXES}};
            // Phone and Email share their row in the template already.
            for (const auto& [phone, other] : rows) {
                // The Phone row is level in both modes, so with formats on it would contradict the
                // comparison with !mask and is left out.
                if (!mask || phone != IDC_CONTACT_PHONE) {
                    EXPECT_EQ(rect(phone).top == rect(other).top, !mask) << phone;
                }
            }
            // The two boxes are reached by window order: two windows before the phone edit, and
            // the one right after the mobile format chooser. A control inserted between them in
            // the template would change what is measured.
            CRect phoneBox, otherBox;
            page.GetDlgItem(IDC_CONTACT_PHONE)
                ->GetWindow(GW_HWNDPREV)
                ->GetWindow(GW_HWNDPREV)
                ->GetWindowRect(&phoneBox);
            page.GetDlgItem(IDC_CONTACT_MOBILE_FORMAT)->GetWindow(GW_HWNDNEXT)->GetWindowRect(&otherBox);
            EXPECT_EQ(phoneBox.bottom == otherBox.bottom, !mask);
            SaveShot(&sheet, mask ? "contact_445_formats" : "contact_445_no_formats");
        });
    }
}

// Both first pages, 833 and 445, must follow the same lock: title, forenames and surname are
// disabled with it, while the prefixes stay editable either way.
TEST_F(ContactEntrySheetTest, OptionBitZeroLocksTheNameOnBothGeneralPages)
{
    CMessageRecorder recorder(IDYES);
    for (BOOL simplified : {TRUE, FALSE}) {
        UseSimplifiedContactEntSheet = simplified;
        for (int options : {0, kContactNameLocked}) {
            RunAndOk(options, [&](CPropertySheet& sheet) {
                CWnd& page = *sheet.GetActivePage();
                for (int id : {IDC_CONTACT_TITLE, IDC_CONTACT_FORENAMES, IDC_CONTACT_SURNAME})
                    EXPECT_EQ(page.GetDlgItem(id)->IsWindowEnabled() != FALSE, options == 0) << id;
                EXPECT_TRUE(page.GetDlgItem(IDC_CONTACT_PREFIXES)->IsWindowEnabled());
                // Pictures are taken of the unlocked window only. Index 1 below is page 832, which
                // only the full window has.
                if (options != 0) return;
                SaveShot(&sheet, simplified ? "contact_833" : "contact_445");
                if (simplified) return;
                sheet.SetActivePage(1);
                SaveShot(&sheet, "contact_832");
            });
        }
    }
}

TEST_F(ContactEntrySheetTest, AddingAContactOpensTheContactWindowAndWantMoreFieldsSaysWhereTheyAre)
{
    UseSimplifiedContactEntSheet = TRUE;
    InstallContactEntryWindow();
    // The opener is program-wide. It is cleared before InstallEntryRoads runs, and the one found
    // here is put back after the add.
    const CEntryDialogOpener saved = SetEntryDialogOpener(nullptr);
    InstallEntryRoads();
    CMessageRecorder recorder(IDOK);
    int pages = 0;
    WhenDialogShows([&](CDialog* dialog) {
        auto* sheet = dynamic_cast<CContactEntrySheet*>(dialog);
        ASSERT_NE(sheet, nullptr);
        pages = sheet->GetPageCount();
        ClickButton(sheet->GetActivePage(), IDC_CONTACT_WANT_MORE_FIELDS);
        ClickButton(sheet, IDCANCEL);
    });
    const int before = contacts.GetRecordCount();
    int added = CRegister::kNoRecord;
    contacts.AddNewRecord(nullptr, nullptr, 0, 0, nullptr, nullptr, &added);
    SetEntryDialogOpener(saved);
    // Four pages mean the standard window, as the simplified preference asks; the full window has
    // five.
    EXPECT_EQ(pages, 4);
    EXPECT_EQ(contacts.GetRecordCount(), before) << "cancelled";
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_NE(recorder.Texts()[0].find("'Use advanced contact records'"), std::string::npos)
        << recorder.Texts()[0];
}

} // namespace
