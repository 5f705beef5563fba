/*
 * Runs the vet visit's entry sheet as a real modal window and checks its starting date, the vet it
 * fills in from the animal, the contact made from its vet selector, the entry flags and the checks
 * made on OK. Each test hands Run a function that works the sheet while it is shown and closes it
 * at the end. Run then puts the edit back, so one stored visit can be opened several times from
 * the same state. Message boxes are caught by a recorder whose answer decides whether the sheet
 * stays open.
 */
#include "records/contacts/ContactFields.h"
#include "records/contacts/gui/ContactEntrySheet.h"
#include "records/health/VetFields.h"
#include "records/health/gui/VetEntrySheet.h"
#include "resources/contacts_entry.h"
#include "resources/health.h"
#include "tests/records/health/gui/HealthSheetFixture.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageBoxButtons.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace vet_fields;

struct VetEntrySheet : CHealthSheetFixture
{
    int AddVisit(const std::function<void(CRecord&)>& fill) { return Add(vets, fill); }

    // Runs the sheet on record r opened for update, with `act` once it shows; the sheet's result.
    INT_PTR Run(int r, BOOL isNew, int flags, const std::function<void(CRecordSheet&, CVetGeneralPage&)>& act)
    {
        // The record is opened for update before the sheet gets it. CancelUpdate below drops
        // whatever the sheet wrote, even after OK, which is why tests may call Run repeatedly on
        // the same r.
        CRecord* pRecord = vets.BeginUpdate(r);
        CVetEntrySheet sheet(pRecord, isNew, flags, "Vet Record", nullptr);
        // Set before DoModal, which holds this call until `act` has closed the sheet.
        WhenDialogShows([&](CDialog*) { act(sheet, sheet.m_general); });
        const INT_PTR result = sheet.DoModal();
        vets.CancelUpdate(vets.GetRecord(r));
        return result;
    }
};

// The same undated visit is opened twice and only the new-record flag differs. As new it gets
// today's date; as an existing record it stays without one.
TEST_F(VetEntrySheet, ANewRecordStartsOnTodayAndAnExistingOneKeepsItsEmptyDate)
{
    const int r = AddVisit([](CRecord&) {});
    CPartialDate today;
    today.SetToday();
    for (BOOL isNew : {TRUE, FALSE}) {
        bool dated = false;
        CPartialDate shown;
        Run(r, isNew, 0, [&](CRecordSheet& sheet, CVetGeneralPage&) {
            CRecord* pRecord = sheet.GetRecord();
            // Looks at the record and not at the date box, so the date must already have been set
            // there when the sheet shows.
            dated = !pRecord->IsFieldEmpty(kVisitDate, CFieldType::kCurrentValues);
            pRecord->GetFieldTripleOrDefault(shown, kVisitDate, CPartialDate(), CFieldType::kCurrentValues);
            ClickButton(&sheet, IDCANCEL);
        });
        EXPECT_EQ(dated, bool(isNew)) << isNew;
        if (isNew) {
            EXPECT_TRUE(shown == today);
        }
    }
}

TEST_F(VetEntrySheet, ChoosingAnAnimalFillsAnEmptyVetWithItsUsualVet)
{
    const int herriot = AddContactVet("Herriot"), farnon = AddContactVet("Farnon");
    const int withVet = AddAnimal("Zoe", herriot), withoutVet = AddAnimal("Amy");
    const int r = AddVisit([](CRecord&) {});
    // Three cases: an empty vet takes Zoe's usual vet Herriot, a vet already chosen (Farnon) is
    // kept although Zoe's is Herriot, and an animal without a usual vet leaves the vet empty.
    struct
    {
        int presetVet;
        int animal;
        int expected;
    } cases[] = {
        {CRecordSelector::kNoRecord, withVet, herriot},
        {farnon, withVet, farnon},
        {CRecordSelector::kNoRecord, withoutVet, CRecordSelector::kNoRecord},
    };
    for (const auto& c : cases) {
        int shown = -2;
        Run(r, FALSE, 0, [&](CRecordSheet& sheet, CVetGeneralPage& page) {
            // The vet is set first, since the choice of the animal is what triggers the filling
            // and the vet's state at that moment decides the result.
            page.m_vetSelector.SelectRecord(c.presetVet);
            page.m_animalSelector.SelectRecord(c.animal);
            // The selector posts its change to the page.
            PumpPending();
            shown = page.m_vetSelector.m_nRecord;
            if (c.expected == herriot) SaveShot(&sheet, "vet_entry_sheet");
            ClickButton(&sheet, IDCANCEL);
        });
        EXPECT_EQ(shown, c.expected) << c.animal << " " << c.presetVet;
    }
}

TEST_F(VetEntrySheet, AVetMadeWithTheNewButtonIsAVetAndIsNotAskedToTickBreeder)
{
    InstallContactEntryWindow();
    const int r = AddVisit([](CRecord&) {});
    // A reminder to tick Breeder would be answered No, which keeps the contact's window open.
    CMessageRecorder messages(IDNO);
    BOOL vetTicked = FALSE;
    int chosen = CRecordSelector::kNoRecord;
    std::vector<std::string> asked;
    Run(r, TRUE, 0, [&](CRecordSheet& sheet, CVetGeneralPage& page) {
        // Waits for the contact's window that OnNewRecord opens further down. That call returns
        // only after the window has closed, so the selector's record is read after it.
        WhenDialogShows([&](CDialog* contact) {
            CWnd* general = static_cast<CPropertySheet*>(contact)->GetActivePage();
            // Read before anything is typed: the test never ticks the box itself, so a tick comes
            // from the vet selector that opened the window.
            vetTicked = general->IsDlgButtonChecked(IDC_CONTACT_IS_VET);
            general->SetDlgItemText(IDC_CONTACT_SURNAME, "Herriot");
            SaveShot(contact, "vet_new_contact");
            ClickButton(contact, IDOK);
            // Still visible after OK means the contact was refused; cancelling it lets OnNewRecord
            // return.
            if (contact->m_hWnd && contact->IsWindowVisible()) ClickButton(contact, IDCANCEL);
        });
        page.m_vetSelector.OnNewRecord();
        chosen = page.m_vetSelector.m_nRecord;
        // Copied before the sheet is cancelled, so the confirmation about leaving the visit
        // unsaved is not taken for a question about the contact.
        asked = messages.Texts();
        // The visit now has a vet: leaving it unsaved is confirmed.
        messages.SetAnswer(IDYES);
        ClickButton(&sheet, IDCANCEL);
    });
    EXPECT_TRUE(vetTicked);
    // The text is read only when the check fails, when there is at least one entry.
    EXPECT_TRUE(asked.empty()) << asked[0];
    ASSERT_NE(chosen, CRecordSelector::kNoRecord);
    EXPECT_EQ(contacts.GetRecord(chosen)->GetFieldInt(contact_fields::kIsVet, 0, CFieldType::kCurrentValues),
              1);
}

TEST_F(VetEntrySheet, EntryFlagsFixTheAnimalAndTheVet)
{
    // Something to choose, so that a selector the flags leave alone is enabled.
    AddContactVet("Herriot");
    AddAnimal("Zoe");
    const int r = AddVisit([](CRecord&) {});
    // Each entry gives the flags and whether the animal and the vet can be changed: 0 fixes
    // neither, 1 fixes the animal, 3 fixes both.
    for (auto [flags, animalOn, vetOn] :
         {std::tuple{0, true, true}, std::tuple{1, false, true}, std::tuple{3, false, false}}) {
        bool animalEnabled = true, vetEnabled = true;
        Run(r, FALSE, flags, [&](CRecordSheet& sheet, CVetGeneralPage& page) {
            animalEnabled = page.m_animalSelector.m_field.IsWindowEnabled() != FALSE;
            vetEnabled = page.m_vetSelector.m_field.IsWindowEnabled() != FALSE;
            ClickButton(&sheet, IDCANCEL);
        });
        EXPECT_EQ(animalEnabled, animalOn) << flags;
        EXPECT_EQ(vetEnabled, vetOn) << flags;
    }
}

// An empty summary is asked about, No the default: No keeps the sheet open, Yes saves it empty.
TEST_F(VetEntrySheet, AnEmptySummaryIsAskedAbout)
{
    // Animal, vet and date are all filled in, so the summary is the only thing left for the sheet
    // to ask about.
    const int vet = AddContactVet("Herriot"), animal = AddAnimal("Zoe");
    const int r = AddVisit([&](CRecord& record) {
        record.SetFieldLink(kAnimal, animal);
        record.SetFieldLink(kVet, vet);
        record.SetFieldDate(kVisitDate, CPartialDate(2024, 5, 1));
    });
    CMessageRecorder recorder(IDNO);
    bool stayedOpen = false;
    Run(r, FALSE, 0, [&](CRecordSheet& sheet, CVetGeneralPage&) {
        ClickButton(&sheet, IDOK);
        // The click returns after the question has been answered No, and the sheet must still be
        // there. Cancel then ends the modal run.
        stayedOpen = sheet.IsWindowVisible() != FALSE;
        ClickButton(&sheet, IDCANCEL);
    });
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].text, kVetEmptySummaryQuestion);
    // The mask picks out the default button from the box's type. The second button of a Yes/No box
    // is No, so pressing Enter by habit does not save an empty summary.
    EXPECT_EQ(recorder.Messages()[0].type & MB_DEFMASK, UINT(MB_DEFBUTTON2));
    EXPECT_TRUE(stayedOpen);

    // One OK answered Yes asks once.
    recorder.SetAnswer(IDYES);
    recorder.Clear();
    // No Cancel is needed here: with Yes as the answer, the single OK closes the sheet and becomes
    // its result.
    EXPECT_EQ(Run(r, FALSE, 0, [&](CRecordSheet& sheet, CVetGeneralPage&) { ClickButton(&sheet, IDOK); }),
              IDOK);
    EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{kVetEmptySummaryQuestion}));
}

// Animal, date and vet are all missing, and one message has to name the three together. The
// summary is given, so its question does not add a second message.
TEST_F(VetEntrySheet, AMissingAnimalDateOrVetIsRefusedByName)
{
    const int r = AddVisit([](CRecord& record) { record.SetFieldText(kSummary, "Claws"); });
    CMessageRecorder recorder(IDOK);
    const INT_PTR result = Run(r, FALSE, 0, [&](CRecordSheet& sheet, CVetGeneralPage&) {
        ClickButton(&sheet, IDOK);
        ClickButton(&sheet, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    const std::string& text = recorder.Messages()[0].text;
    // The names are put through the same term table the program uses, so the check looks for the
    // user's own words for these fields.
    for (const char* field : {"~Animal~", "~DateOfVisit~", "~Vet~"})
        EXPECT_NE(text.find(LPCTSTR(SubstitutedTerms(field))), std::string::npos) << text;
}

} // namespace
