// The follow-ups with the program's own windows on screen: the questions of a vet fee in their boxes,
// the accounting entry sheet they open, and the choice of a show's organising body. With PELLIDOR_SHOTS
// set each window is saved as a picture for eyes.

#include "persist/AccountsConfig.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingRecord.h"
#include "records/accounting/gui/AccountingEntrySheet.h"
#include "records/animals/AnimalRegistration.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactRegistration.h"
#include "records/contacts/gui/ContactEntrySheet.h"
#include "records/health/VetFields.h"
#include "records/shows/ShowFields.h"
#include "resources/contacts_entry.h"
#include "resources/dialogs_framework.h"
#include "store/namedlists/NamedItemType.h"
#include "store/namedlists/VatCodeKind.h"
#include "tests/records/FollowUpTestDatabase.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/dialogs/DialogUiServices.h"
#include "ui/dialogs/MyMessageBoxDlg.h"
#include "ui/entry/EntryRoadsInstall.h"
#include "platform/gui/PropertySheet.h"
#include "resources/record_selector.h"
#include "ui/entry/SelectRecordDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace follow_up_test;

// The accounting sheet on the test's settings, as the program's maker opens it on the database's.
CAccountingSettings& LookSettings()
{
    // One object for the whole process. The maker below is a plain function that cannot reach the
    // running fixture, so the fixture leaves its settings here and the maker picks them up when a
    // sheet is opened.
    static CAccountingSettings settings;
    return settings;
}
CRecordEntryWindow* MakeLookAccountingSheet(CAccountingRecord& record, BOOL newRecord, int entryFlags,
                                            LPCTSTR caption, CWnd* pParent)
{
    return new CAccountingEntrySheet(&record, newRecord, entryFlags, caption, pParent, LookSettings());
}

// Puts the program's real windows behind the follow-ups. The constructor prepares drawing,
// indexes, lists and settings before it adds any record, then adds the contacts and the animal the
// tests link to, and only at the end connects the services that show questions on screen, so
// nothing added here can open a window.
struct FollowUpsLook : CFollowUpDatabase
{
    FollowUpsLook()
    {
        CreateButtonImages();
        RefreshSystemColours();
        CreateContactDefaultIndexes(Contacts());
        CreateAnimalDefaultIndexes(Animals());
        incomeTypes.SetItem("Prize Money", "", -1);
        expenseTypes.SetItem("Vet Fee", "", -1);
        vatCodes.AddDefaults(0);
        // The settings hold the addresses of this fixture's members, so they are good only while
        // the fixture lives. Each test's constructor assigns them afresh, which replaces the
        // pointers left by the test before.
        LookSettings() = {&config, &incomeTypes, &expenseTypes, &vatCodes, 0};
        CAccountingRecord::SetEntryWindowMaker(MakeLookAccountingSheet);
        InstallEntryRoads();
        // The user's own contact, whom the sheet makes the user of a new record.
        AddContact("Self", TRUE);
        vet = AddContact("Fairweather");
        club = AddContact("Southern Club");
        animal = AddAnimal("Snowy");
        SetUiServices(&services);
    }
    ~FollowUpsLook() override
    {
        // The services are a member of this fixture and the sheet maker uses settings that point
        // into it. Both are disconnected before the members go, or later code could reach
        // destroyed objects.
        SetUiServices(nullptr);
        CAccountingRecord::SetEntryWindowMaker(nullptr);
    }

    CNamedItemType incomeTypes, expenseTypes;
    CVatCodeKind vatCodes;
    CAccountsConfig config;
    CDialogUiServices services;
    // Record numbers given by the constructor, which the tests use as link values.
    int vet = 0;
    int club = 0;
    int animal = 0;
};

// Saving one visit starts a chain of windows: the usual vet, whether to add an accounting record,
// whether the fee is paid, the accounting sheet, and last the diary appointment. The handler
// answers each one and returns true while more are expected.
TEST_F(FollowUpsLook, AVetFeeAsksInItsBoxesAndOpensTheSheetWithItsFixedFields)
{
    std::vector<std::string> texts;
    BOOL animalFixed = FALSE, contactFixed = FALSE;
    CString caption;
    // The handler has to be in place before the Add below, because the windows appear while that
    // call is still running.
    WhileDialogsShow([&](CDialog* dialog) {
        if (dynamic_cast<CMyMessageBoxDlg*>(dialog)) {
            texts.push_back(std::string(ControlText(dialog, IDC_MB_TEXT)));
            // The text is stored before the picture is named, so the numbers start at 1 and follow
            // the order of the questions.
            SaveShot(dialog, ("vet_followup_question_" + std::to_string(texts.size())).c_str());
            // The appointment's own sheet is another type's: it is declined here.
            const bool appointment = texts.back().rfind("Do you want to add a follow up", 0) == 0;
            // The appointment question is the last one expected: it gets No, and the false
            // returned after it ends the handling. Every other question gets Yes, which is what
            // leads on to the accounting sheet.
            ClickButton(dialog, appointment ? IDNO : IDYES);
            return !appointment;
        }
        if (auto* sheet = dynamic_cast<CAccountingEntrySheet*>(dialog)) {
            SaveShot(sheet, "vet_fee_accounting_sheet");
            // The caption and the two selectors are read before OK is pressed, since the sheet's
            // windows do not outlast it. The selectors' flags are inverted here: a disabled
            // selector means a fixed field.
            sheet->GetWindowText(caption);
            animalFixed = !sheet->m_general.m_animalSelector.m_bEnabled;
            contactFixed = !sheet->m_general.m_contactSelector.m_bEnabled;
            ClickButton(sheet, IDOK);
            return true;
        }
        // The failure is recorded without leaving the handler, and the window is then cancelled,
        // so an unforeseen window fails the test instead of leaving it waiting.
        ADD_FAILURE() << "an unexpected window";
        ClickButton(dialog, IDCANCEL);
        return true;
    });
    Add(Vets(), [&](CRecord& visit) {
        visit.SetFieldLink(vet_fields::kAnimal, animal);
        visit.SetFieldLink(vet_fields::kVet, vet);
        visit.SetFieldDate(vet_fields::kVisitDate, CPartialDate(2024, 5, 2));
        visit.SetFieldCurrency(vet_fields::kFee, CCurrencyAmount{25, TRUE});
        visit.SetFieldText(vet_fields::kSummary, "Claw clipping");
    });
    // Stops the test before the indexing below if questions are missing. More than four are
    // accepted: the first three are checked by position and the appointment by being last.
    ASSERT_GE(texts.size(), 4u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with these words. The rest of the message is left open.
    EXPECT_EQ(texts[0].rfind("Snowy does not have its usual vet field set up.", 0), 0u);
    EXPECT_EQ(texts[1], "Do you want to add an accounting record for this vet fee?");
    EXPECT_EQ(texts[2], "Have you paid this vet fee?");
    EXPECT_EQ(
        texts.back(),
        "Do you want to add a follow up appointment to the appointments/tasks diary for this vet record?");
    EXPECT_EQ(caption, "New Accounting Record");
    EXPECT_TRUE(animalFixed);
    EXPECT_TRUE(contactFixed);
    // OK on the sheet has saved exactly one accounting record.
    EXPECT_EQ(Records(Accounts()).size(), 1u);
}

// Yes to the entry fee question opens the choice of organising body. Cancelling that choice brings
// a second message, and once it is answered no accounting record has been made.
TEST_F(FollowUpsLook, TheOrganisingBodyIsAskedForInTheSelectionDialog)
{
    CString caption;
    std::vector<std::string> texts;
    WhileDialogsShow([&](CDialog* dialog) {
        if (auto* choice = dynamic_cast<CSelectRecordDlg*>(dialog)) {
            SaveShot(choice, "show_organising_body_choice");
            choice->GetWindowText(caption);
            ClickButton(choice, IDCANCEL);
            return true;
        }
        if (dynamic_cast<CMyMessageBoxDlg*>(dialog)) {
            texts.push_back(std::string(ControlText(dialog, IDC_MB_TEXT)));
            SaveShot(dialog, ("show_followup_question_" + std::to_string(texts.size())).c_str());
            ClickButton(dialog, IDYES);
            // The count already includes this message: after the first it is 1 and handling goes
            // on to the selection dialog, after the second it is 2 and handling ends.
            return texts.size() < 2;
        }
        ADD_FAILURE() << "an unexpected window";
        ClickButton(dialog, IDCANCEL);
        return true;
    });
    Add(Shows(), [&](CRecord& show) {
        show.SetFieldLink(show_fields::kAnimal, animal);
        show.SetFieldText(show_fields::kShowName, "Summer Show");
        show.SetFieldDate(show_fields::kShowDate, CPartialDate(2099, 9, 1));
        show.SetFieldText(show_fields::kClassName, "Adult");
        show.SetFieldCurrency(show_fields::kEntryFee, CCurrencyAmount{5, TRUE});
    });
    EXPECT_EQ(caption, "Select Organising Body");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Do you want to add an accounting record for this entry fee?");
    EXPECT_EQ(texts[1].rfind("You need to specify the organising body in order to do this.", 0), 0u);
    // The fee was to be recorded, but without an organising body nothing reaches the accounts.
    EXPECT_TRUE(Records(Accounts()).empty());
}

// A club made with the organising body's selection dialog's new-record button is an organising body
// from the start, and is not asked whether it is a breeder too; the dialog then holds it.
TEST_F(FollowUpsLook, AnOrganisingBodyMadeInTheSelectionDialogIsOneAndIsNotAskedAboutBreeding)
{
    // The new-record button opens a contact's entry window, so the maker of that window is
    // installed first.
    InstallContactEntryWindow();
    constexpr int kBodySelectorMode = 3, kBodyRole = 16;
    CSelectRecordDlg choice(IDD_SELECT_RECORD, nullptr, &Contacts(), "organising body", kBodySelectorMode,
                            kBodyRole, 0, nullptr, "d-uniq", "d-c-showorganisingbodies");
    // A reminder to tick Breeder would be answered No, which keeps the contact's window open.
    CMessageRecorder messages(IDNO);
    int made = CSelectRecordDlg::kNoRecord;
    // The two hooks are nested because the windows are. The outer one runs inside the selection
    // dialog and sets the inner one before it calls OnNewRecord, which returns only when the
    // contact's window has closed; the selector's record can then be read.
    WhenDialogShows([&](CDialog* shown) {
        WhenDialogShows([&](CDialog* contact) {
            // The surname box belongs to the page and not to the property sheet around it, so the
            // text is set through the active page.
            CWnd* general = static_cast<CPropertySheet*>(contact)->GetActivePage();
            general->SetDlgItemText(IDC_CONTACT_SURNAME, "Northern Club");
            ClickButton(contact, IDOK);
            // If OK was refused the window is still on screen. Cancelling it lets OnNewRecord
            // return, so the test fails on its checks instead of hanging.
            if (contact->m_hWnd && contact->IsWindowVisible()) ClickButton(contact, IDCANCEL);
        });
        choice.GetSelector()->OnNewRecord();
        made = choice.GetSelector()->m_nRecord;
        ClickButton(shown, made == CSelectRecordDlg::kNoRecord ? IDCANCEL : IDOK);
    });
    EXPECT_EQ(choice.DoModal(), made == CSelectRecordDlg::kNoRecord ? IDCANCEL : IDOK);
    // The streamed text is evaluated only when the check fails, and then the list has at least one
    // entry, so the index is valid.
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts()[0];
    ASSERT_NE(made, CSelectRecordDlg::kNoRecord);
    EXPECT_EQ(choice.m_nSelected, made);
    // The test typed only a surname, so the 1 must come from the role the dialog was opened with.
    // A field never set would read as the default 0.
    EXPECT_EQ(Contacts().GetRecord(made)->GetFieldInt(contact_fields::kIsShowOrganisingBody, 0,
                                                      CFieldType::kCurrentValues),
              1);
}

} // namespace
