/*
 * Checks the menu texts of the mating commands, then drives the trial mating sheet over a register
 * table that holds one father, one mother and one trial mating. Each sheet test opens a table
 * transaction, gets a record, has that record build its entry window and registers a callback that
 * runs while the sheet is showing. The callback has to close the sheet, because DoModal returns
 * only then. What the callback sees goes into locals that are checked after the sheet has gone.
 */
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingSchema.h"
#include "records/matings/TrialMatingRecord.h"
#include "records/matings/gui/MatingMenuTexts.h"
#include "records/matings/gui/TrialMatingEntrySheet.h"
#include "resources/matings.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/MenuCommandRegistry.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The part after the tab is the shortcut, so a text without a tab, like the last one, shows no
// key. Each lookup is an ASSERT because the same string is reused, and a failed lookup must not be
// judged by the text of the one before.
TEST(MatingMenuTexts, TheParentCommandsShowTheirKeys)
{
    ASSERT_TRUE(InstallMatingMenuTexts());
    CString text;
    ASSERT_TRUE(LookupMenuText(ID_FATHER_SET, text));
    EXPECT_STREQ(text, "Set/Change...\tF2");
    ASSERT_TRUE(LookupMenuText(ID_MOTHER_GOTO, text));
    EXPECT_STREQ(text, "Go To...\tShift+F3");
    ASSERT_TRUE(LookupMenuText(ID_TRIAL_ADD_MATING, text));
    EXPECT_STREQ(text, "Add Mating With Same Parents...");
}

// A father and a mother in the animal register, and a trial mating of them being edited.
class TrialMatingEntrySheet : public ::testing::Test
{
protected:
    TrialMatingEntrySheet() : links(table)
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        trials.Attach(table, TrialMatingSchema());
        // The pointer set here outlives the fixture unless it is cleared, so the destructor sets
        // it back to null before the links member dies.
        SetLinkedRecords(&links);
        CreateAnimalDefaultIndexes(animals);
        CreateButtonImages();
        RefreshSystemColours();
        InstallTrialMatingEntrySheet();
        BeginTableTransaction(table, 0);
        father = AddAnimal("Acorn", 1);
        mother = AddAnimal("Bramble", 0);
        // The first record of its register, so it has number 0, which is how the flags test
        // reaches it with BeginUpdate(0).
        CRecord* trial = trials.CreateRecord(nullptr, nullptr, 0, nullptr);
        trial->SetFieldLink(trial_mating_fields::kFather, father);
        trial->SetFieldLink(trial_mating_fields::kMother, mother);
        trials.CommitNewRecord(trial);
        EndTableTransaction(table, TRUE, 0, FALSE);
    }
    ~TrialMatingEntrySheet() override { SetLinkedRecords(nullptr); }

    // Must be called with a table transaction open, since it begins none itself. The number is
    // read before the commit, so the record pointer is not needed once the register has taken the
    // record.
    int AddAnimal(LPCTSTR name, int sex)
    {
        CRecord* animal = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        animal->SetFieldText(animal_fields::kName, name);
        animal->SetFieldFlag(animal_fields::kSex, sex);
        const int r = animal->m_nRecordNumber;
        animals.CommitNewRecord(animal);
        return r;
    }

    // The table is declared first because links is constructed from it, and members are built in
    // declaration order and destroyed in reverse.
    CRegisterTable table;
    CRegister contacts, animals, trials;
    CRegisterLinks links;
    int father = 0, mother = 0;
};

// The entry flags lock a picker: 1 the father's, 2 the mother's.
TEST_F(TrialMatingEntrySheet, TheEntryFlagsLockThePickers)
{
    // The flags combine as bits: 3 is 1 + 2 and turns both pickers off, while 0 leaves both on.
    const struct
    {
        int flags;
        bool fatherOn, motherOn;
    } cases[] = {{0, true, true}, {1, false, true}, {2, true, false}, {3, false, false}};
    for (const auto& c : cases) {
        BeginTableTransaction(table, 0);
        CRecord* trial = trials.BeginUpdate(0);
        std::unique_ptr<CRecordEntryWindow> window(
            trial->OpenEntryDialog(FALSE, c.flags, "Trial Mating", nullptr));
        // The cast proves that the record opened the right kind of sheet. It is an ASSERT because
        // the callback uses the pointer.
        auto* sheet = dynamic_cast<CTrialMatingEntrySheet*>(window.get());
        ASSERT_NE(sheet, nullptr);
        bool fatherOn = false, motherOn = false;
        CString shown;
        // Registered before DoModal, which blocks. Capturing by reference is sound because the
        // callback runs inside that call, while the locals are still alive.
        WhenDialogShows([&](CDialog*) {
            fatherOn = sheet->m_general.m_father.m_field.IsWindowEnabled();
            motherOn = sheet->m_general.m_mother.m_field.IsWindowEnabled();
            sheet->m_general.m_father.m_field.GetWindowText(shown);
            if (c.flags == 0) SaveShot(sheet, "trial_mating_general_page");
            ClickButton(sheet, IDCANCEL);
        });
        sheet->DoModal();
        EXPECT_EQ(fatherOn, c.fatherOn) << c.flags;
        EXPECT_EQ(motherOn, c.motherOn) << c.flags;
        // A locked picker must still show its animal, so the name is looked for in all four cases.
        EXPECT_NE(shown.Find("Acorn"), -1) << LPCTSTR(shown);
        // Gives up the update begun at the top of the loop, so the next case can begin its own on
        // the same record.
        trials.CancelUpdate(trial);
        EndTableTransaction(table, FALSE, 0, FALSE);
    }
}

// A new trial mating starts empty, and OK without its parents keeps the sheet open and says why.
TEST_F(TrialMatingEntrySheet, OkWithoutTheParentsIsRefused)
{
    BeginTableTransaction(table, 0);
    CRecord* trial = trials.CreateRecord(nullptr, nullptr, 0, nullptr);
    EXPECT_TRUE(trial->IsFieldEmpty(trial_mating_fields::kFather, 0));
    EXPECT_TRUE(trial->IsFieldEmpty(trial_mating_fields::kMother, 0));
    std::unique_ptr<CRecordEntryWindow> window(trial->OpenEntryDialog(TRUE, 0, "Trial Mating", nullptr));
    auto* sheet = dynamic_cast<CTrialMatingEntrySheet*>(window.get());
    ASSERT_NE(sheet, nullptr);
    // Has to exist before the sheet is shown, so that it catches the message OK brings up.
    CMessageRecorder recorder;
    bool stayedOpen = false;
    WhenDialogShows([&](CDialog*) {
        ClickButton(sheet, IDOK);
        // Read between the two clicks: after Cancel the sheet would be closed whatever OK had
        // done.
        stayedOpen = sheet->IsWindowVisible();
        ClickButton(sheet, IDCANCEL);
    });
    sheet->DoModal();
    EXPECT_TRUE(stayedOpen);
    ASSERT_FALSE(recorder.Texts().empty());
    EXPECT_NE(recorder.Texts()[0].find("fields must be specified"), std::string::npos) << recorder.Texts()[0];
    trials.CommitNewRecord(trial);
    EndTableTransaction(table, FALSE, 0, FALSE);
}

} // namespace
