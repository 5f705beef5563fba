// The compact Quick Data Entry dialog of an animal and the animal selector it picks the parents with:
// the selector's index by sex and its placement, the parent pickers, a standard breed filling the
// genotypes without setting off the registering-body detection, and a new animal keeping its plain
// name with stamped names on.

#include "records/animals/gui/AnimalCompactDlg.h"
#include "records/animals/gui/AnimalEntrySheet.h"

#include "lookupfiles/LookupDatabase.h"
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "records/breedstitles/BreedDatabase.h"
#include "resources/animal_compact.h"
#include "resources/animal_entry.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/document/NamedListCollection.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MessagePrompt.h"
#include "ui/entry/EntryRoadsInstall.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace animal_fields;

namespace {

// The register's own number for no record. It is the value an add starts from, so a test can tell
// an entered animal from one that was never added.
constexpr int kNoneAdded = CRegister::kNoRecord;

TEST(AnimalSelectCtrl, WithoutAnIndexItOffersTheSexItsNewAnimalsHave)
{
    // The sex bit alone is enough to get the list of that sex, without the fixed bit.
    EXPECT_STREQ(DefaultAnimalSelectorIndex(animal_entry::kMale), "d-a-male-byname");
    // With both sex bits set the male list wins, so the order in which the bits are looked at
    // matters.
    EXPECT_STREQ(
        DefaultAnimalSelectorIndex(animal_entry::kSexFixed | animal_entry::kMale | animal_entry::kFemale),
        "d-a-male-byname");
    EXPECT_STREQ(DefaultAnimalSelectorIndex(animal_entry::kFemale), "d-a-female-byname");
    // The fixed bit by itself names no sex, so the choice falls back to the general index.
    EXPECT_STREQ(DefaultAnimalSelectorIndex(animal_entry::kSexFixed), "d-uniq");
}

TEST(AnimalSelectCtrl, APlacementPutsTheButtonsBottomRightAndTheNameInTheRest)
{
    // The cell is 100 wide and 60 high. Buttons are laid from its right edge leftwards along the
    // bottom: the first spans 110 - 12 = 98 to 110, the next 86 to 98, the third 74 to 86, each
    // from 80 - 14 = 66 down to 80.
    const CRect cell(10, 20, 110, 80);
    const CSize button(12, 14);
    // With TRUE the field takes the full width above the button row, so its bottom moves up from
    // 80 to 66.
    const CSelectorPlacement below = PlaceSelector(cell, TRUE, button, 3);
    EXPECT_EQ(below.buttons[0], CRect(98, 66, 110, 80)) << "the first button rightmost";
    EXPECT_EQ(below.buttons[1], CRect(86, 66, 98, 80));
    EXPECT_EQ(below.buttons[2], CRect(74, 66, 86, 80));
    EXPECT_EQ(below.field, CRect(10, 20, 110, 66));
    // With FALSE the field keeps the cell's full height and gives up width instead: two buttons of
    // 12 leave its right edge at 110 - 24 = 86.
    const CSelectorPlacement beside = PlaceSelector(cell, FALSE, button, 2);
    EXPECT_EQ(beside.buttons[1], CRect(86, 66, 98, 80));
    EXPECT_EQ(beside.field, CRect(10, 20, 86, 80)) << "up to the leftmost button";
    // Without buttons nothing is taken off, and the field is the whole cell.
    EXPECT_EQ(PlaceSelector(cell, FALSE, button, 0).field, cell);
}

class AnimalCompactDlgTest : public ::testing::Test
{
protected:
    AnimalCompactDlgTest()
    {
        // These installs are process-wide, so the static initialiser runs them once, however many
        // tests build the fixture. The prompts are registered only when one of them cannot be
        // found, since another fixture in the same process may have registered them already.
        static const bool installed = [] {
            InstallNamedListCollections();
            InstallRecordIndexes();
            InstallDialogControls();
            InstallTermSubstitution();
            CreateButtonImages();
            RefreshSystemColours();
            if (!FindMessagePrompt("WarnOnGenGapError")) RegisterProgramPrompts();
            return true;
        }();
        (void)installed;
        // The folder has to be set before the breed database is opened, so that the database is
        // kept in this test's scratch folder.
        SetLookupDataFolderForTests(m_folder.Path());
        OpenBreedDatabase();
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        // The parent pickers use these indexes by name, so they must exist before a dialog sets up
        // its selectors.
        CreateAnimalDefaultIndexes(animals);
        // The standard breed carries two values: the breed text "Group A", which the detection
        // test writes into a registration number, and the genotype "aa", which should reach a new
        // animal although the dialog does not show it.
        LookupFieldRequest requests[2];
        CLookupDatabase::InitFieldRequest(requests[0], kBreed, nullptr);
        requests[0].m_strOwnText = "Group A";
        CLookupDatabase::InitFieldRequest(requests[1], kCoatColourGenotype, nullptr);
        requests[1].m_strOwnText = "aa";
        AddBreed("Test Breed", "TB", 2, requests);
        testBreed = GetBreedDatabase()->FindRecordByKey(kType, "Test Breed");
        sire = AddAnimal("Acorn", 1);
    }
    ~AnimalCompactDlgTest() override
    {
        // The tests and the dialog change these program-wide values. They are put back here so
        // that the next test starts from what this one found.
        LastBreedSel = m_savedLastBreed;
        AutoDetectRegistry = m_savedDetect;
        UseAnimalNameGUIDMode = m_savedGuid;
        // The database is closed while its folder still exists: the scratch folder is a member and
        // goes only after this body has run.
        CloseBreedDatabase();
        SetLookupDataFolderForTests(nullptr);
    }
    // Enters an animal straight into the register, without a dialog, inside its own table
    // transaction. Returns the record's number.
    int AddAnimal(LPCTSTR name, int sex)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kName, name);
        record->SetFieldFlag(kSex, sex);
        // The number is read before the commit, after which the record pointer is no longer used.
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    // Adds an animal through the quick data-entry road, `act` working the dialog before its OK; the new
    // record's number (kNoneAdded when nothing was added).
    int AddThroughDialog(const std::function<void(CAnimalEntCompactDlg_Vrel&)>& act)
    {
        InstallAnimalEntrySheet();
        // Clears the current opener and keeps it, so that the roads installed next are the ones in
        // use. The saved opener is put back once the add has returned.
        const CEntryDialogOpener saved = SetEntryDialogOpener(nullptr);
        InstallEntryRoads();
        // Answers Yes to each message box, so that a question cannot leave the test waiting.
        CMessageRecorder recorder(IDYES);
        // The callback must be registered before the add, because the add runs the dialog modally
        // and returns only after the OK in here has closed it.
        auto watch = WhenDialogShows([&](CDialog* dialog) {
            auto* compact = dynamic_cast<CAnimalEntCompactDlg_Vrel*>(dialog);
            ASSERT_NE(compact, nullptr);
            act(*compact);
            ClickButton(compact, IDOK);
        });
        int added = kNoneAdded;
        animals.AddNewRecord(nullptr, nullptr, 0, animal_entry::kCompactDialog, nullptr, nullptr, &added);
        SetEntryDialogOpener(saved);
        return added;
    }
    // The temporary record pointer lives to the end of the full expression, so the record is still
    // held while its text is read.
    CString Text(int r, int fieldId) { return GetLookupFieldText(*CRecordPtr(&animals, r).Get(), fieldId); }

    // Members are destroyed in reverse order: the registers go before the table they are attached
    // to, and the folder goes last.
    CScratchFolder m_folder;
    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
    int testBreed = kNoneAdded;
    int sire = kNoneAdded;
    // The saved values are taken by member initialisers, before the constructor body and the test
    // can change the originals.
    int m_savedLastBreed = LastBreedSel;
    BOOL m_savedDetect = AutoDetectRegistry;
    BOOL m_savedGuid = UseAnimalNameGUIDMode;
};

TEST_F(AnimalCompactDlgTest, TheParentPickersListBySexAndMakeAnimalsOfThatSex)
{
    CString fatherIndex, motherIndex;
    int fatherFlags = 0, motherFlags = 0;
    // The dialog is gone when the add returns, so what is to be checked is copied out while it is
    // still open.
    const int added = AddThroughDialog([&](CAnimalEntCompactDlg_Vrel& dialog) {
        fatherIndex = dialog.m_father.m_field.m_indexes.m_pIndex->GetName();
        motherIndex = dialog.m_mother.m_field.m_indexes.m_pIndex->GetName();
        fatherFlags = dialog.m_father.m_nEntryFlags;
        motherFlags = dialog.m_mother.m_nEntryFlags;
        dialog.m_name.SetWindowText("Tiny");
        dialog.CheckDlgButton(IDC_ANIMAL_SEX, 1);
        dialog.m_father.SelectRecord(sire);
    });
    EXPECT_STREQ(fatherIndex, "d-a-male-byname");
    EXPECT_STREQ(motherIndex, "d-a-female-byname");
    // Both pickers share the bit 0x2 and differ only in the sex bit, 0x4 for the father and 0x8
    // for the mother.
    EXPECT_EQ(fatherFlags, 0x2 | 0x4);
    EXPECT_EQ(motherFlags, 0x2 | 0x8);
    ASSERT_NE(added, kNoneAdded);
    // The parent is stored as the record number of the chosen animal.
    EXPECT_EQ(CRecordPtr(&animals, added)->GetFieldInt(kFather, kNoneAdded, 0), sire);

    // An index given by name wins over the sex.
    CAnimalSelectCtrl any;
    any.Setup(nullptr, 0, &animals, 0, animal_entry::kMale, animal_entry::kMale, nullptr, "d-uniq", nullptr);
    EXPECT_STREQ(any.m_field.m_indexes.m_pIndex->GetName(), "d-uniq");
}

TEST_F(AnimalCompactDlgTest, ANewFatherFromThePickerIsEnteredAsAMaleWithItsSexFixed)
{
    InstallAnimalEntrySheet();
    const CEntryDialogOpener saved = SetEntryDialogOpener(nullptr);
    InstallEntryRoads();
    CMessageRecorder recorder(IDYES);
    // The dialog edits an update copy of the sire. Both windows end with Cancel, so the copy is
    // dropped afterwards and the register stays as it was.
    CRecord* copy = animals.BeginUpdate(sire);
    CAnimalEntCompactDlg_Vrel dialog(copy, FALSE, animal_entry::kCompactDialog, "Animal", nullptr);
    // Both start at values the checks below would reject, so the test fails if the inner window
    // never shows.
    UINT icon = 0;
    BOOL sexEnabled = TRUE;
    // Declared outside the callback so that the inner watch lasts beyond the call that sets it.
    std::shared_ptr<bool> inner;
    auto watch = WhenDialogShows([&](CDialog*) {
        // The entry window of the new father runs inside the picker's click.
        inner = WhenDialogShows([&](CDialog* shown) {
            auto* sheet = dynamic_cast<CAnimalEntrySheet*>(shown);
            ASSERT_NE(sheet, nullptr);
            icon = sheet->m_nIconId;
            sexEnabled = sheet->GetActivePage()->GetDlgItem(IDC_ANIMAL_SEX)->IsWindowEnabled();
            ClickButton(sheet, IDCANCEL);
        });
        // Returns only after the inner callback has cancelled the new father's window. The compact
        // dialog is cancelled next, which lets DoModal return.
        dialog.m_father.OnNewRecord();
        ClickButton(&dialog, IDCANCEL);
    });
    dialog.DoModal();
    animals.CancelUpdate(copy);
    SetEntryDialogOpener(saved);
    EXPECT_EQ(icon, UINT(IDI_ANIMAL_MALE));
    EXPECT_FALSE(sexEnabled);
}

TEST_F(AnimalCompactDlgTest, AStandardBreedFillsTheGenotypesAndNeverSetsOffTheBodyDetection)
{
    AutoDetectRegistry = TRUE;
    CString shownBreed, bodyAfterFill, bodyAfterTyping;
    const int added = AddThroughDialog([&](CAnimalEntCompactDlg_Vrel& dialog) {
        dialog.m_name.SetWindowText("Pip");
        dialog.CheckDlgButton(IDC_ANIMAL_SEX, 1);
        // Detection can only choose a body the box offers. "Group" is what both the filled "Group
        // A" and the typed "Group A 12" begin with.
        dialog.m_regBody.AddString("Group");
        // A breed field aimed at the registration number: the fill writes into it as typing would.
        dialog.m_breedSelect.AddTarget(kBreed, nullptr, IDC_ANIMAL_REG_NO, TRUE, TRUE);
        // Writes "Group A" into the registration number through the target above. If detection ran
        // during the fill, the body would already read "Group" at the next check.
        dialog.m_breedSelect.OnRecordChosen(testBreed);
        dialog.GetDlgItemText(IDC_ANIMAL_COMPACT_TYPE, shownBreed);
        dialog.m_regBody.GetWindowText(bodyAfterFill);
        // The same box is now changed outside a fill, which has to choose the body. This shows the
        // empty body before came from the fill and not from detection being off.
        dialog.m_regNo.SetWindowText("Group A 12");
        dialog.m_regBody.GetWindowText(bodyAfterTyping);
        // Both boxes are emptied again, so the OK saves the animal without the number and body
        // used for the check.
        dialog.m_regNo.SetWindowText("");
        dialog.m_regBody.SetWindowText("");
    });
    EXPECT_STREQ(shownBreed, "Test Breed");
    EXPECT_STREQ(bodyAfterFill, "") << "the fill raised the exchange counter";
    EXPECT_STREQ(bodyAfterTyping, "Group") << "typing still detects";
    ASSERT_NE(added, kNoneAdded);
    EXPECT_STREQ(Text(added, kType), "Test Breed");
    EXPECT_STREQ(Text(added, kCoatColourGenotype), "aa") << "the dialog shows no genotype, yet it is filled";
    // The chosen breed is also remembered program-wide, which is why the fixture saves and
    // restores this value.
    EXPECT_EQ(LastBreedSel, testBreed);
}

TEST_F(AnimalCompactDlgTest, WithStampedNamesANewAnimalKeepsItsPlainName)
{
    UseAnimalNameGUIDMode = TRUE;
    const int added = AddThroughDialog([](CAnimalEntCompactDlg_Vrel& dialog) {
        dialog.m_name.SetWindowText("Tiny");
        // CheckDlgButton changes only the button it names, so the unknown choice has to be cleared
        // by hand before the male one is set.
        dialog.CheckDlgButton(IDC_ANIMAL_SEX_UNKNOWN, 0);
        dialog.CheckDlgButton(IDC_ANIMAL_SEX_MALE, 1);
        SaveShot(&dialog, "animal-compact-892");
    });
    ASSERT_NE(added, kNoneAdded);
    // The stored field is read, not the dialog's box, so a stamp added while saving would show
    // here.
    EXPECT_STREQ(Text(added, kName), "Tiny");
}

} // namespace
