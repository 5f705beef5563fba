#include "records/animals/gui/AnimalAncestorsPage.h"
#include "records/animals/gui/AnimalEntrySheet.h"

#include "app/ProgramDatabase.h"
#include "app/RecordTypes.h"
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalEntryRules.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "store/registers/UpdateLock.h"
#include "tests/persist/RecordingUi.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/records/animals/AnimalTestHelpers.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SelectorClicks.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/dialogs/MessagePrompt.h"
#include "ui/entry/EntryRoadsInstall.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

using namespace animal_fields;

namespace {

constexpr int kNoAnimal = CRegister::kNoRecord;

TEST(AncestorCellLayout, RowUnitHeightsAndColumnShares)
{
    const CSize button(13, 12);
    struct Case
    {
        CRect area;
        int generation, place;
        CRect expected;
    };
    // Width 600: columns 90, 90, 180 and the rest, 240; e = (400 - 63) / 16 = 21.
    const CRect area(3, 20, 603, 420);
    // Width 200: 15% and 30% fall below three buttons + 4 (43), so those columns take 43 and 60.
    const CRect narrow(0, 0, 200, 400);
    const Case cases[] = {
        {area, 0, 0, CRect(3, 20, 89, 216)},      {area, 0, 1, CRect(3, 220, 89, 416)},
        {area, 1, 1, CRect(93, 120, 179, 216)},   {area, 2, 3, CRect(183, 170, 359, 216)},
        {area, 3, 15, CRect(363, 395, 603, 416)}, {narrow, 0, 0, CRect(0, 0, 39, 196)},
        {narrow, 2, 0, CRect(86, 0, 142, 46)},    {narrow, 3, 0, CRect(146, 0, 200, 21)},
    };
    for (const Case& c : cases) {
        const CRect rect = ComputeAncestorCellRect(c.area, button, c.generation, c.place);
        EXPECT_EQ(rect, c.expected) << c.generation << "/" << c.place << " got " << rect.left << ","
                                    << rect.top << "," << rect.right << "," << rect.bottom;
    }
}

// The rows: each half an in-order binary tree, every cell the child of its parents' cells.
TEST(AncestorCellLayout, TheCellTableIsTwoInOrderTrees)
{
    for (int row = 0; row < kAncestorCellCount; ++row) {
        const CAncestorCellRow& cell = kAncestorCells[row];
        const int half = row < 15 ? 0 : 15;
        const int inHalf = row - half;
        // In order: a node of generation g sits at an odd multiple of 2^(3 - g) minus 1.
        EXPECT_EQ((inHalf + 1) % (1 << (3 - cell.generation)), 0) << row;
        EXPECT_EQ(((inHalf + 1) >> (3 - cell.generation)) % 2, 1) << row;
        if (cell.father >= 0) {
            EXPECT_EQ(kAncestorCells[cell.father].child, row);
            EXPECT_EQ(kAncestorCells[cell.mother].child, row);
            EXPECT_TRUE(kAncestorCells[cell.father].male);
            EXPECT_FALSE(kAncestorCells[cell.mother].male);
        }
    }
    EXPECT_EQ(kAncestorCells[kFatherRow].id, 41141u);
    EXPECT_EQ(kAncestorCells[kMotherRow].id, 41125u);
}

struct CAncestorTypesReady
{
    CAncestorTypesReady()
    {
        InstallTermSubstitution();
        CreateButtonImages();
        RefreshSystemColours();
        InstallRecordIndexes();
        RegisterRecordTypes();
    }
};

// Grandsire and granddam; their son the sire; a dam; the kit of the sire and the dam, and the kit's
// own son and grandson.
class AnimalAncestorsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedOverlap = UseOverlappingAncestorEntry;
        CreateAnimalDefaultIndexes(Animals());
        grandsire = Add("Grandsire", kSexMale, kNoAnimal, kNoAnimal);
        granddam = Add("Granddam", kSexFemale, kNoAnimal, kNoAnimal);
        sire = Add("Sire", kSexMale, grandsire, granddam);
        dam = Add("Dam", kSexFemale, kNoAnimal, kNoAnimal);
        outsider = Add("Outsider", kSexMale, kNoAnimal, kNoAnimal);
        kit = Add("Kit", kSexMale, sire, dam);
        son = Add("Son", kSexMale, kit, kNoAnimal);
        grandson = Add("Grandson", kSexMale, son, kNoAnimal);
    }
    void TearDown() override { UseOverlappingAncestorEntry = m_savedOverlap; }

    CRegister& Animals() { return *m_doc.GetRegister(kAnimalRecords); }
    int Add(LPCTSTR name, int sex, int father, int mother)
    {
        return AddCavy(m_doc.GetRegisterTable(), Animals(), name, sex, father, mother);
    }
    int Link(int animal, int fieldId) { return StoredLink(Animals(), animal, fieldId); }

    // Runs the full sheet on `record` (new or an edit copy) inside a document update, on its Ancestors
    // page, and lets `act` work there; the update is committed when the sheet ends with OK.
    // `prepare` fills the record before the sheet opens.
    INT_PTR RunOnAncestors(BOOL isNew, int edited, const std::function<void(CAnimalAncestorsPage&)>& act,
                           const std::function<void(CRecord&)>& prepare = nullptr)
    {
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record =
            isNew ? Animals().CreateRecord(nullptr, nullptr, 0, nullptr) : Animals().BeginUpdate(edited);
        m_nEntered = record->m_nRecordNumber;
        if (isNew) record->SetFieldText(kName, "New");
        if (prepare) prepare(*record);
        INT_PTR result = 0;
        {
            CAnimalEntrySheet sheet(record, isNew, animal_entry::kFullSheet, "Animal", nullptr);
            WhenDialogShows([&](CDialog* dialog) {
                auto& shown = *dynamic_cast<CAnimalEntrySheet*>(dialog);
                shown.SetActivePage(&shown.m_ancestors);
                act(shown.m_ancestors);
                if (shown.m_hWnd && shown.IsWindowVisible()) ClickButton(&shown, IDCANCEL);
            });
            result = sheet.DoModal();
        }
        if (isNew) {
            if (result == IDOK)
                Animals().CommitNewRecord(record);
            else
                Animals().DiscardNewRecord(record);
        } else if (result == IDOK) {
            Animals().CommitUpdate(record);
        } else {
            Animals().CancelUpdate(record);
        }
        EndTableTransaction(m_doc.GetRegisterTable(), result == IDOK, 1, FALSE);
        return result;
    }
    static void Choose(CAnimalAncestorsPage& page, int row, int animal)
    {
        page.m_cells[row].SelectRecord(animal);
        page.OnCellChanged(page.m_cells[row]);
    }
    static std::set<int> EnabledRows(CAnimalAncestorsPage& page)
    {
        page.RefreshSelectors();
        std::set<int> rows;
        for (int row = 0; row < kAncestorCellCount; ++row)
            if (page.m_cells[row].m_field.IsWindowEnabled()) rows.insert(row);
        return rows;
    }

    CTempSettingsFolder m_settings;
    CRecordingUi m_ui;
    CAncestorTypesReady m_ready;
    CProgramDatabaseDocument m_doc;
    BOOL m_savedOverlap = FALSE;
    int grandsire = kNoAnimal, granddam = kNoAnimal, sire = kNoAnimal, dam = kNoAnimal, outsider = kNoAnimal,
        kit = kNoAnimal, son = kNoAnimal, grandson = kNoAnimal;
    int m_nEntered = kNoAnimal;
};

TEST_F(AnimalAncestorsPageTest, ChoosingAndClearingAParentFillsAndEmptiesItsHalf)
{
    CMessageRecorder messages(IDYES);
    RunOnAncestors(TRUE, kNoAnimal, [&](CAnimalAncestorsPage& page) {
        EXPECT_EQ(EnabledRows(page), (std::set<int>{kFatherRow, kMotherRow})) << "a new animal";
        Choose(page, kFatherRow, sire);
        EXPECT_EQ(page.m_cells[3].m_nRecord, grandsire);
        EXPECT_EQ(page.m_cells[11].m_nRecord, granddam);
        EXPECT_EQ(EnabledRows(page), (std::set<int>{kFatherRow, kMotherRow, 3, 11, 1, 5, 9, 13}));
        // Neither the animal nor anything below a cell can be chosen in it.
        EXPECT_TRUE(page.m_cells[kFatherRow].m_excluded.Contains(m_nEntered));
        EXPECT_TRUE(page.m_cells[1].m_excluded.Contains(grandsire));
        EXPECT_TRUE(page.m_cells[1].m_excluded.Contains(sire));
        EXPECT_TRUE(page.m_cells[1].m_excluded.Contains(m_nEntered));
        EXPECT_FALSE(page.m_cells[1].m_excluded.Contains(granddam));

        Choose(page, kFatherRow, kNoAnimal);
        for (int row = 0; row < 15; ++row)
            EXPECT_EQ(page.m_cells[row].m_nRecord, kNoAnimal) << row;
        EXPECT_EQ(EnabledRows(page), (std::set<int>{kFatherRow, kMotherRow}));
    });
}

// The grandsire's father chosen in the chart reaches his record only when the entry is confirmed.
TEST_F(AnimalAncestorsPageTest, AncestorLinksAreWrittenOnOkOnly)
{
    CMessageRecorder messages(IDYES);
    for (const int button : {IDCANCEL, IDOK}) {
        const INT_PTR result = RunOnAncestors(TRUE, kNoAnimal, [&](CAnimalAncestorsPage& page) {
            Choose(page, kFatherRow, sire);
            Choose(page, kMotherRow, dam);
            Choose(page, 1, outsider);
            EXPECT_EQ(Link(grandsire, kFather), kNoAnimal) << "nothing written while the sheet is open";
            ClickButton(page.GetParent(), button);
        });
        EXPECT_EQ(result, button);
        EXPECT_EQ(Link(grandsire, kFather), button == IDOK ? outsider : kNoAnimal);
    }
    EXPECT_EQ(Link(m_nEntered, kFather), sire);
    EXPECT_EQ(Link(m_nEntered, kMother), dam);
}

// The kit's son and grandson, though outside its chart, are greyed in every cell's list (the kit is an
// ancestor of them all); a click on one says why it cannot be chosen and changes nothing.
TEST_F(AnimalAncestorsPageTest, TheAnimalsOwnDescendantsAreRefusedInTheListWithTheLoop)
{
    CMessageRecorder messages(IDOK);
    RunOnAncestors(FALSE, kit, [&](CAnimalAncestorsPage& page) {
        for (const int row : {kFatherRow, 3, 1})
            for (const int animal : {kit, son, grandson})
                EXPECT_TRUE(page.m_cells[row].m_excluded.Contains(animal)) << row << " " << animal;
        EXPECT_FALSE(page.m_cells[kFatherRow].m_excluded.Contains(outsider));
        ClickSelectorControl(page.m_cells[kFatherRow].m_field);
        ClickListedRecord(grandson);
        EXPECT_EQ(page.m_cells[kFatherRow].m_nRecord, sire) << "the refused pick changes nothing";
        EXPECT_FALSE(page.m_cells[kFatherRow].m_field.m_bListOpen);
    });
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0],
              "These ancestors would make Kit an ancestor of itself: Kit - Grandson - Son - Kit.\n\n"
              "Please choose other ancestors.");
}

// A loop the lists cannot foresee (the sire's own son, a half-brother of the kit, chosen as the sire's
// father) is refused on OK, the sheet left open with the loop named.
TEST_F(AnimalAncestorsPageTest, ALoopBehindAnAncestorIsRefusedOnOkWithTheSheetOpen)
{
    const int halfBrother = Add("Half Brother", kSexMale, sire, kNoAnimal);
    CMessageRecorder messages(IDOK);
    bool stayedOpen = false;
    const INT_PTR result = RunOnAncestors(FALSE, kit, [&](CAnimalAncestorsPage& page) {
        EXPECT_FALSE(page.m_cells[3].m_excluded.Contains(halfBrother));
        ClickSelectorControl(page.m_cells[3].m_field);
        ClickListedRecord(halfBrother);
        ASSERT_EQ(page.m_cells[3].m_nRecord, halfBrother);
        ClickButton(page.GetParent(), IDOK);
        stayedOpen = page.GetParent()->IsWindowVisible() != FALSE;
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("make Sire an ancestor of itself: Sire - Half Brother - Sire."),
              std::string::npos)
        << messages.Texts()[0];
    EXPECT_EQ(Link(sire, kFather), grandsire);
}

// A parent whose sex is recorded otherwise (made so through its details, say, after it was chosen) is
// refused on OK with the record's own reason, the sheet left open.
TEST_F(AnimalAncestorsPageTest, AParentOfTheOtherSexIsRefusedOnOk)
{
    CMessageRecorder messages(IDOK);
    const INT_PTR result = RunOnAncestors(FALSE, kit, [&](CAnimalAncestorsPage& page) {
        Choose(page, kMotherRow, outsider);
        ClickButton(page.GetParent(), IDOK);
        EXPECT_TRUE(page.GetParent()->IsWindowVisible());
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Outsider is recorded as male and cannot be the mother."});
    EXPECT_EQ(Link(kit, kMother), dam);
}

// With a minimum generation gap of 6 months, a new cavy born 2 months after the dam chosen for it on the
// Ancestors page, with OK pressed there: the generation gap (and an unknown sex) asked about once each,
// with the whole record known. No keeps the sheet open; Yes saves the cavy with its parents.
TEST_F(AnimalAncestorsPageTest, OkOnTheAncestorsPageAsksTheAnimalsChecksOnceEach)
{
    if (!FindMessagePrompt("WarnOnGenGapError")) RegisterProgramPrompts();
    const int savedGap = MinGenGap;
    MinGenGap = 6;
    BeginTableTransaction(m_doc.GetRegisterTable(), 1);
    for (const auto& [parent, born] :
         {std::pair{sire, CPartialDate(2022, 1, 10)}, std::pair{dam, CPartialDate(2024, 3, 2)}}) {
        CRecord* record = Animals().BeginUpdate(parent);
        record->SetFieldDate(kDateOfBirth, born);
        Animals().CommitUpdate(record);
    }
    EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
    const std::string sexQuestion(SubstitutedTerms(
        "You have not specified the sex of this ~animal~.\n\nDid you mean to leave the sex as unknown?"));
    const std::string gapQuestion(
        SubstitutedTerms("Generation gap is less than the minimum when compared to the ~dateofbirth~ of the "
                         "~mother~ of this ~animal~ (min. 6 month(s)).\n\nDo you want to continue?"));
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "yes" : "no");
        CMessageRecorder messages(answer);
        std::vector<std::string> asked;
        const INT_PTR result = RunOnAncestors(
            TRUE, kNoAnimal,
            [&](CAnimalAncestorsPage& page) {
                Choose(page, kFatherRow, sire);
                Choose(page, kMotherRow, dam);
                messages.Clear();
                ClickButton(page.GetParent(), IDOK);
                EXPECT_EQ(page.GetParent()->IsWindowVisible(), answer == IDNO);
                asked = messages.Texts();
                // Whatever the sheet asks as it is cancelled, the entry is given up.
                messages.SetAnswer(IDYES);
            },
            [&](CRecord& record) {
                record.SetFieldDate(kDateOfBirth, CPartialDate(2024, 5, 20));
                // No to the sex would stop the OK before the gap is looked at.
                if (answer == IDNO) record.SetFieldFlag(kSex, kSexFemale);
            });
        EXPECT_EQ(result, answer == IDYES ? IDOK : IDCANCEL);
        const std::vector<std::string> expected =
            answer == IDYES ? std::vector{sexQuestion, gapQuestion} : std::vector{gapQuestion};
        EXPECT_EQ(asked, expected);
    }
    EXPECT_EQ(Link(m_nEntered, kFather), sire);
    EXPECT_EQ(Link(m_nEntered, kMother), dam);
    MinGenGap = savedGap;
}

// A saved animal edited through the register's own road (Record > Update Record): a parent cleared with
// its X and another chosen in the list, or one chosen over the other, is stored by OK; so is a
// grandparent chosen alone, though the animal's own record is unchanged.
TEST_F(AnimalAncestorsPageTest, AParentReplacedOnASavedAnimalIsKept)
{
    CMessageRecorder messages(IDYES);
    InstallEntryRoads();
    InstallAnimalEntrySheet();
    const int otherDam = Add("Another Dam", kSexFemale, kNoAnimal, kNoAnimal);
    const int damsSire = 18;
    const struct
    {
        int row;
        bool clearFirst;
        int chosen;
        int holder;
        int field;
    } cases[] = {{kMotherRow, true, otherDam, kit, kMother},
                 {kFatherRow, false, outsider, kit, kFather},
                 {damsSire, false, grandsire, otherDam, kFather}};
    for (const auto& c : cases) {
        WhenDialogShows([&](CDialog* dialog) {
            auto& sheet = *dynamic_cast<CAnimalEntrySheet*>(dialog);
            sheet.SetActivePage(&sheet.m_ancestors);
            CAncestorCellCtrl& cell = sheet.m_ancestors.m_cells[c.row];
            if (c.clearFirst) {
                ClickSelectorControl(cell.m_btnClear);
                EXPECT_EQ(cell.m_nRecord, kNoAnimal);
            }
            ClickSelectorControl(cell.m_field);
            ClickListedRecord(c.chosen);
            EXPECT_EQ(cell.m_nRecord, c.chosen);
            ClickButton(&sheet, IDOK);
        });
        std::unique_ptr<CUpdateLock> lock;
        EXPECT_TRUE(Animals().EditRecord(kit, animal_entry::kFullSheet, nullptr, &lock, nullptr)) << c.row;
        lock.reset();
        EXPECT_EQ(Link(c.holder, c.field), c.chosen) << c.row;
    }
    EXPECT_TRUE(messages.Texts().empty());
}

// At the sheet's own size every name of a usual length shows whole (wrapped over the lines of the
// taller cells) and every prompt fits; a name too long for any cell shows cut, whole in its tooltip.
TEST_F(AnimalAncestorsPageTest, NamesShowWholeAndPromptsFitAtTheDefaultSize)
{
    CMessageRecorder messages(IDYES);
    UseOverlappingAncestorEntry = FALSE;
    const CString endless = "Meadowsweet Adelaide Rosamund of the Long Meadow by the Old Mill, Champion of "
                            "Champions Twice Over and Best in Show";
    const int greatGrandsire = Add(endless, kSexMale, kNoAnimal, kNoAnimal);
    const int grandsireSon = Add("Thornfield Bartholomew Jasper", kSexMale, greatGrandsire, kNoAnimal);
    const int father = Add("Meadowsweet Adelaide Rosamund", kSexMale, grandsireSon, kNoAnimal);
    const int mother = Add("Hollybrook Clementine Primrose", kSexFemale, kNoAnimal, kNoAnimal);
    const int subject = Add("Subject", kSexMale, father, mother);
    RunOnAncestors(FALSE, subject, [&](CAnimalAncestorsPage& page) {
        page.RefreshSelectors();
        for (int row = 0; row < kAncestorCellCount; ++row) {
            CAncestorCellCtrl& cell = page.m_cells[row];
            CString shown;
            cell.m_field.GetWindowText(shown);
            const bool tooLong = cell.m_nRecord == greatGrandsire;
            EXPECT_EQ(cell.m_field.IsCaptionCut() != FALSE, tooLong) << row << " " << LPCTSTR(shown);
            EXPECT_EQ(cell.GetToolTipText(kAncestorCells[row].id, cell.m_field.m_hWnd),
                      tooLong ? endless : "")
                << row;
        }
        EXPECT_EQ(ControlText(&page, kAncestorCells[kMotherRow - 4].id), "Select grandsire");
        SaveShot(page.GetParent(), "ancestors-long-names");
    });
}

TEST_F(AnimalAncestorsPageTest, TheOverlappingLayoutDrawsLinesToTheParents)
{
    CMessageRecorder messages(IDYES);
    UseOverlappingAncestorEntry = TRUE;
    RunOnAncestors(FALSE, kit, [&](CAnimalAncestorsPage& page) {
        EXPECT_EQ(page.m_cells[kFatherRow].m_linkTargets.size(), 2u);
        EXPECT_EQ(page.m_cells[kFatherRow].m_linkTargets[0], &page.m_cells[3]);
        EXPECT_TRUE(page.m_cells[0].m_linkTargets.empty());
        SaveShot(page.GetParent(), "ancestors-overlapping");
    });
    UseOverlappingAncestorEntry = FALSE;
    RunOnAncestors(FALSE, kit, [&](CAnimalAncestorsPage& page) {
        EXPECT_TRUE(page.m_cells[kFatherRow].m_linkTargets.empty());
        SaveShot(page.GetParent(), "ancestors");
    });
}

// Without the overlapping layout every cell fills its computed rectangle: the name above its buttons in
// generations 0 to 2, beside them in generation 3.
TEST_F(AnimalAncestorsPageTest, TheCellsFillTheirPlacesWithTheButtonsBelowOrBeside)
{
    CMessageRecorder messages(IDYES);
    UseOverlappingAncestorEntry = FALSE;
    RunOnAncestors(FALSE, kit, [&](CAnimalAncestorsPage& page) {
        auto clientRect = [&page](CWnd& wnd) {
            CRect rect;
            wnd.GetWindowRect(&rect);
            page.ScreenToClient(&rect);
            return rect;
        };
        for (const int row : {kFatherRow, 3, 0}) {
            CAncestorCellCtrl& cell = page.m_cells[row];
            ASSERT_TRUE(cell.m_bPlacementSet) << row;
            EXPECT_EQ(cell.m_bButtonsBelow, kAncestorCells[row].generation < 3) << row;
            const CRect place = cell.m_rcPlacement;
            const CRect field = clientRect(cell.m_field);
            const CRect newButton = clientRect(cell.m_btnNew);
            EXPECT_EQ(newButton.right, place.right) << row;
            EXPECT_EQ(newButton.bottom, place.bottom) << row;
            EXPECT_EQ(field.TopLeft(), place.TopLeft()) << row;
            if (cell.m_bButtonsBelow) {
                EXPECT_EQ(field.right, place.right) << row;
                EXPECT_EQ(field.bottom, newButton.top) << row;
            } else {
                EXPECT_EQ(field.bottom, place.bottom) << row;
                EXPECT_EQ(field.right, clientRect(cell.m_btnClear).left)
                    << row << ": up to the leftmost button";
            }
        }
    });
}

} // namespace
