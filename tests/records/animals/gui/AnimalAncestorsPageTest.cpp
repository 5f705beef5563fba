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
#include "tests/persist/RecordingUi.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/dialogs/MessagePrompt.h"

#include <gtest/gtest.h>

#include <functional>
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
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record = Animals().CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kName, name);
        record->SetFieldFlag(kSex, sex);
        if (father != kNoAnimal) record->SetFieldLink(kFather, father);
        if (mother != kNoAnimal) record->SetFieldLink(kMother, mother);
        const int r = record->m_nRecordNumber;
        Animals().CommitNewRecord(record);
        EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
        return r;
    }
    int Link(int r, int fieldId)
    {
        CRecord* record = Animals().GetRecord(r);
        return record->IsFieldEmpty(fieldId, 0) ? kNoAnimal : record->GetFieldInt(fieldId, kNoAnimal, 0);
    }

    // Runs the full sheet on `record` (new or an edit copy) inside a document update, on its Ancestors
    // page, and lets `act` work there; the update is committed when the sheet ends with OK.
    INT_PTR RunOnAncestors(BOOL isNew, int edited, const std::function<void(CAnimalAncestorsPage&)>& act)
    {
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record =
            isNew ? Animals().CreateRecord(nullptr, nullptr, 0, nullptr) : Animals().BeginUpdate(edited);
        m_nEntered = record->m_nRecordNumber;
        if (isNew) record->SetFieldText(kName, "New");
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

// The kit's grandson lies outside its chart, so the cell offers him; OK refuses the loop.
TEST_F(AnimalAncestorsPageTest, ADescendantChosenAsAncestorIsRefusedOnOk)
{
    CMessageRecorder messages(IDOK);
    bool stayedOpen = false;
    const INT_PTR result = RunOnAncestors(FALSE, kit, [&](CAnimalAncestorsPage& page) {
        EXPECT_FALSE(page.m_cells[kFatherRow].m_excluded.Contains(grandson));
        Choose(page, kFatherRow, grandson);
        ClickButton(page.GetParent(), IDOK);
        stayedOpen = page.GetParent()->IsWindowVisible() != FALSE;
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("Kit - Grandson - Son - Kit"), std::string::npos)
        << messages.Texts()[0];
    EXPECT_EQ(Link(kit, kFather), sire);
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
