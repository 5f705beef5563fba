/*
 * Runs the mating entry sheet as a real modal dialog and checks what it fills in on opening, what
 * OK refuses and how the parent pickers behave. It works on bare registers attached to a table,
 * without a document. Each test hands RunSheet a function that works on the open sheet and has to
 * close it, since DoModal does not return before that. Values are copied out inside that function
 * and compared afterwards, when the edit has been dropped. The fixture's constructor sets
 * process-wide state that its destructor clears again.
 */
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingSchema.h"
#include "records/matings/gui/MatingEntrySheet.h"
#include "resources/matings_entry.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "values/Calendar.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace mating_fields;

// A father and a mother in the animal register and one mating of them, dated 10/05/2025, without a
// ReadyIn; each test opens the sheet on it (or on a new mating) and acts inside the running sheet.
class MatingEntrySheet : public ::testing::Test
{
protected:
    MatingEntrySheet() : links(table)
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        matings.Attach(table, MatingSchema());
        // A process-wide pointer to a member of this fixture, so the destructor has to reset it
        // before the member goes away.
        SetLinkedRecords(&links);
        CreateAnimalDefaultIndexes(animals);
        CreateButtonImages();
        RefreshSystemColours();
        InstallMatingEntrySheet();
        SetTodayForTests(2026, 12, 15);
        BeginTableTransaction(table, 0);
        father = AddAnimal("Acorn", 1);
        mother = AddAnimal("Bramble", 0);
        // The first mating created, which RunSheet later edits as record 0. Its ReadyIn is left
        // unset so that the sheet has something to fill in.
        CRecord* mating = matings.CreateRecord(nullptr, nullptr, 0, nullptr);
        mating->SetFieldLink(kFather, father);
        mating->SetFieldLink(kMother, mother);
        mating->SetFieldDate(kStartDate, CPartialDate(2025, 5, 10));
        matings.CommitNewRecord(mating);
        EndTableTransaction(table, TRUE, 0, FALSE);
    }
    ~MatingEntrySheet() override
    {
        SetTodayForTests(0, 0, 0);
        // Tests change this preference and do not restore it themselves, so it goes back to 0
        // here, where a failed ASSERT cannot skip it.
        DefaultDaysReadyWhen = 0;
        SetLinkedRecords(nullptr);
    }

    // Opens no transaction of its own: the caller must have one running, as the constructor does
    // around both calls.
    int AddAnimal(LPCTSTR name, int sex)
    {
        CRecord* animal = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        animal->SetFieldText(animal_fields::kName, name);
        animal->SetFieldFlag(animal_fields::kSex, sex);
        const int r = animal->m_nRecordNumber;
        animals.CommitNewRecord(animal);
        return r;
    }

    // Runs the sheet on the stored mating (or a new one) with the entry flags; `act` runs inside it and
    // must close it. The edit copy is put back afterwards, so every run starts from the stored mating.
    void RunSheet(bool newRecord, int flags, const std::function<void(CMatingEntrySheet&)>& act)
    {
        BeginTableTransaction(table, 0);
        CRecord* mating =
            newRecord ? matings.CreateRecord(nullptr, nullptr, 0, nullptr) : matings.BeginUpdate(0);
        // The start date is emptied first, so a date seen in a new mating's sheet was put there by
        // the sheet on opening and not by the creation of the record.
        if (mating && newRecord) mating->SetFieldDate(kStartDate, CPartialDate());
        std::unique_ptr<CRecordEntryWindow> window(
            mating->OpenEntryDialog(newRecord, flags, "Mating", nullptr));
        // The window is opened through the record, so the cast also checks that
        // InstallMatingEntrySheet made this sheet the one that matings open with.
        auto* sheet = dynamic_cast<CMatingEntrySheet*>(window.get());
        ASSERT_NE(sheet, nullptr);
        WhenDialogShows([&](CDialog*) { act(*sheet); });
        sheet->DoModal();
        if (newRecord)
            matings.CommitNewRecord(mating);
        else
            matings.CancelUpdate(mating);
        EndTableTransaction(table, FALSE, 0, FALSE);
    }

    // Declared ahead of links, which is constructed from it.
    CRegisterTable table;
    CRegister contacts, animals, matings;
    CRegisterLinks links;
    int father = 0, mother = 0;
};

// A new mating starts today; an existing one keeps its empty start date; every mating without a
// ReadyIn shows the preference's days.
TEST_F(MatingEntrySheet, OpeningFillsTheStartOfANewMatingAndEveryEmptyReadyIn)
{
    // The stored mating keeps its own start, 10/05/2025, although today is pinned to 15/12/2026,
    // while both new ones show today. The days follow the preference in each case: 0, 14 and 21.
    const struct
    {
        bool newRecord;
        int defaultDays;
        const char* start;
        const char* readyIn;
    } cases[] = {
        {true, 0, "15/12/2026", "0"}, {true, 14, "15/12/2026", "14"}, {false, 21, "10/05/2025", "21"}};
    for (const auto& c : cases) {
        DefaultDaysReadyWhen = c.defaultDays;
        CString start, readyIn;
        RunSheet(c.newRecord, 0, [&](CMatingEntrySheet& sheet) {
            start = ControlText(&sheet.m_general, IDC_MATING_START_DATE);
            readyIn = ControlText(&sheet.m_general, IDC_MATING_READY_IN);
            if (c.newRecord && c.defaultDays == 0) SaveShot(&sheet, "mating_general_page_new");
            if (!c.newRecord) SaveShot(&sheet, "mating_general_page_edit");
            ClickButton(&sheet, IDCANCEL);
        });
        EXPECT_STREQ(start, c.start) << c.newRecord;
        EXPECT_STREQ(readyIn, c.readyIn) << c.newRecord;
    }
}

// The days filled in on opening are kept by OK even when the user changed nothing.
TEST_F(MatingEntrySheet, OkKeepsTheReadyDaysFilledInOnOpening)
{
    DefaultDaysReadyWhen = 7;
    CString stored;
    RunSheet(false, 0, [&](CMatingEntrySheet& sheet) {
        ClickButton(&sheet, IDOK);
        // Read inside the run, straight after OK, because RunSheet cancels the edit once the sheet
        // has closed and the value would then be gone.
        stored = sheet.m_general.GetRecord()->GetFieldText(kReadyIn, 0);
    });
    EXPECT_STREQ(stored, "7");
}

// The start date is cleared in a committed transaction of its own first, so that the edit RunSheet
// begins finds it empty. Filling in today is for new matings alone; here the gap has to stay
// visible.
TEST_F(MatingEntrySheet, AnExistingMatingWithoutAStartDateKeepsItEmpty)
{
    BeginTableTransaction(table, 0);
    CRecord* mating = matings.BeginUpdate(0);
    mating->ClearField(kStartDate);
    matings.CommitUpdate(mating);
    EndTableTransaction(table, TRUE, 0, FALSE);
    // Starts with a text other than the expected empty one, so the test fails if the sheet is
    // never read.
    CString start = "unread";
    RunSheet(false, 0, [&](CMatingEntrySheet& sheet) {
        start = ControlText(&sheet.m_general, IDC_MATING_START_DATE);
        ClickButton(&sheet, IDCANCEL);
    });
    EXPECT_STREQ(start, "");
}

// What OK says of the page's values: nothing when they are in order, else the first fault found.
TEST_F(MatingEntrySheet, OkChecksTheDateOrderTheReadyDaysAndTheCounts)
{
    const std::string dobAfterEnd =
        SubstitutedTerms("The ~dateofbirth~ cannot be earlier than the end date!").GetString();
    const std::string dobAfterStart =
        SubstitutedTerms("The ~dateofbirth~ cannot be earlier than the start date!").GetString();
    // Equal dates are in order: start, end and birth on 10/05/2025 pass. A birth on 09/05 is
    // measured against the end date if there is one, so it is refused with an end on 10/05
    // although the start is 01/05, and otherwise against the start. An empty ReadyIn is refused
    // and 1000 is the last value accepted. For surviving males 100 passes and 101 does not.
    const struct
    {
        const char* start;
        const char* end;
        const char* birth;
        const char* readyIn;
        const char* males;
        std::string refusal; // empty: accepted
    } cases[] = {
        {"10/05/2025", "09/05/2025", "", "0", "", "The end date cannot be earlier than the start date!"},
        {"10/05/2025", "10/05/2025", "10/05/2025", "0", "", ""},
        {"01/05/2025", "10/05/2025", "09/05/2025", "0", "", dobAfterEnd},
        {"10/05/2025", "", "09/05/2025", "0", "", dobAfterStart},
        {"10/05/2025", "", "", "", "", "Please enter a whole number."},
        {"10/05/2025", "", "", "1001", "", "Please enter a whole number between 0 and 1000."},
        {"10/05/2025", "", "", "1000", "100", ""},
        {"10/05/2025", "", "", "0", "101", "The maximum value you may enter for the"},
    };
    for (const auto& c : cases) {
        CMessageRecorder recorder;
        bool closed = false;
        RunSheet(false, 0, [&](CMatingEntrySheet& sheet) {
            CMatingGeneralPage& page = sheet.m_general;
            page.SetDlgItemText(IDC_MATING_START_DATE, c.start);
            page.SetDlgItemText(IDC_MATING_END_DATE, c.end);
            page.SetDlgItemText(IDC_MATING_DATE_OF_BIRTH, c.birth);
            page.SetDlgItemText(IDC_MATING_READY_IN, c.readyIn);
            page.SetDlgItemText(IDC_MATING_SURVIVING_MALES, c.males);
            ClickButton(&sheet, IDOK);
            // A refused OK leaves the sheet on screen. It then has to be cancelled here, or
            // DoModal would not return.
            closed = !sheet.IsWindowVisible();
            if (!closed) ClickButton(&sheet, IDCANCEL);
        });
        const auto texts = recorder.Texts();
        // Accepted cases need a branch of their own, because searching a message for an empty text
        // always succeeds and would prove nothing.
        if (c.refusal.empty()) {
            EXPECT_TRUE(closed) << c.start << " " << c.end << " " << c.birth;
            EXPECT_TRUE(texts.empty()) << (texts.empty() ? "" : texts[0]);
        } else {
            EXPECT_FALSE(closed) << c.refusal;
            // Stops here if no message came, since the next line reads the first one.
            ASSERT_FALSE(texts.empty()) << c.refusal;
            EXPECT_NE(texts[0].find(c.refusal), std::string::npos) << texts[0];
        }
    }
}

// The pickers offer the animals of their sex, prompt while empty, and the entry flags lock them.
TEST_F(MatingEntrySheet, ThePickersAndTheirLocks)
{
    // Flag 1 locks the father's picker and 3 locks both, so the second bit is the mother's. 3 is
    // also the mode that adding a mating from a trial mating passes.
    const struct
    {
        int flags;
        bool fatherOn, motherOn;
    } cases[] = {{0, true, true}, {1, false, true}, {3, false, false}};
    for (const auto& c : cases) {
        bool fatherOn = false, motherOn = false;
        CString fatherIndex, motherIndex, fatherPrompt, motherPrompt;
        LRESULT answer = -1;
        // A new mating has neither parent set, so the prompts for an empty picker apply.
        RunSheet(true, c.flags, [&](CMatingEntrySheet& sheet) {
            CMatingGeneralPage& page = sheet.m_general;
            fatherOn = page.m_father.m_field.IsWindowEnabled();
            motherOn = page.m_mother.m_field.IsWindowEnabled();
            fatherIndex = page.m_father.m_field.m_indexes.m_pIndex->GetName();
            motherIndex = page.m_mother.m_field.m_indexes.m_pIndex->GetName();
            fatherPrompt = page.m_father.m_strEmptyText;
            motherPrompt = page.m_mother.m_strEmptyText;
            // Sends the page the notice that the father's picker gives on a new selection. The
            // answer starts at -1, so the 0 checked below has to come from the page.
            answer = page.SendMessage(CRecordSelector::kSelectionChangedMessage, IDC_MATING_FATHER, father);
            ClickButton(&sheet, IDCANCEL);
        });
        EXPECT_EQ(fatherOn, c.fatherOn) << c.flags;
        EXPECT_EQ(motherOn, c.motherOn) << c.flags;
        EXPECT_STREQ(fatherIndex, "d-a-male-byname");
        EXPECT_STREQ(motherIndex, "d-a-female-byname");
        EXPECT_STREQ(fatherPrompt, SubstitutedTerms("Click here to select the ~father~."));
        EXPECT_STREQ(motherPrompt, SubstitutedTerms("Click here to select the ~mother~."));
        EXPECT_EQ(answer, 0);
    }
}

} // namespace
