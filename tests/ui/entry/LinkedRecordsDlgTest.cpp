// The linked-records list: the buttons follow the current row, Add and Duplicate go through the entry
// windows' road with the presets, a double click updates, Delete asks the register, and the
// temporary index lives as long as the dialog without marking the database changed.

#include "ui/entry/LinkedRecordsDlg.h"

#include "SelectFixtures.h"
#include "platform/gui/Messages.h"
#include "resources/select_dialogs.h"
#include "store/schema/TextField.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/dialogs/DialogUiServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// By name: Amber 1, Bramble 3, Smoky 0.
constexpr int kSelectLinkedSmoky = 0;
// Record numbers differ from row positions: row 0 shows record 1, row 1 record 3 and row 2 record
// 0. A mix-up of row and record would therefore fail the tests.
constexpr int kSelectLinkedAmber = 1;
constexpr int kSelectLinkedBramble = 3;
// Lies above the numbers Fill uses, so an added record cannot overwrite one of them.
constexpr int kSelectLinkedNewRecord = 7;
// The preset, add and update flags are three different bits, so a test can tell if the dialog
// passes one in place of another.
constexpr int kSelectLinkedPresetFlags = 0x40;
constexpr int kSelectLinkedAddFlags = 0x8000000;
constexpr int kSelectLinkedUpdateFlags = 0x10000000;
// EditButtonsEnabled reports in this order: Duplicate, Update, Delete. Add is left out because it
// stays available with no current row.
constexpr UINT kSelectLinkedEditButtons[] = {IDC_LINKED_DUPLICATE, IDC_LINKED_UPDATE, IDC_LINKED_DELETE};

CDialogTemplate SelectLinkedTemplate()
{
    return MakeTemplate(
        WS_POPUP | WS_CAPTION, 260, 140, "Litter Mates",
        {TemplateItem(0x80, IDC_LINKED_ADD, BS_PUSHBUTTON | WS_TABSTOP, 200, 5, 55, 14, "&Add..."),
         TemplateItem(0x80, IDC_LINKED_DUPLICATE, BS_PUSHBUTTON | WS_TABSTOP, 200, 22, 55, 14,
                      "&Duplicate..."),
         TemplateItem(0x80, IDC_LINKED_UPDATE, BS_PUSHBUTTON | WS_TABSTOP, 200, 39, 55, 14, "&Update..."),
         TemplateItem(0x80, IDC_LINKED_DELETE, BS_PUSHBUTTON | WS_TABSTOP, 200, 56, 55, 14, "Delete"),
         TemplateItem(0x80, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 200, 120, 55, 14, "Close")});
}

// The list control is made from its own item: the template helper knows only the standard classes.
CDialogTemplate SelectLinkedTemplateWithList()
{
    CDialogTemplate made = SelectLinkedTemplate();
    // Starts as a button item and is then switched to the list's window class by name; the ordinal
    // of -1 marks that the name counts and not a standard class number.
    CDialogTemplateItem list = TemplateItem(0x80, IDC_LINKED_LIST, WS_BORDER | WS_TABSTOP, 5, 5, 190, 130);
    list.m_strClass = "LISTWND";
    list.m_nClassOrdinal = -1;
    // The order of items in a dialog template is also the tab order, so the list goes in front of
    // the buttons.
    made.m_items.insert(made.m_items.begin(), list);
    return made;
}

// A linked-records dialog over an index that the caller supplies and keeps. The template is built
// in memory, so the base class gets 0 as its resource id, and the flags and the single preset are
// the values the tests expect to see arrive in the entry calls.
class CSelectMatesDlg : public CLinkedRecordsDlg
{
public:
    CSelectMatesDlg(CSelectDatabase& db, CRecordIndex* pIndex) : CLinkedRecordsDlg(0, nullptr)
    {
        InitModalIndirect(SelectLinkedTemplateWithList());
        m_pRegister = &db.animals;
        m_pIndex = pIndex;
        m_strListKey = "mates";
        m_nPresetFlags = kSelectLinkedPresetFlags;
        m_nAddFlags = kSelectLinkedAddFlags;
        m_nUpdateFlags = kSelectLinkedUpdateFlags;
        auto* name = new CTextFieldType;
        name->m_strText = "Pup";
        m_presets.Add(name);
    }
};

// What the entry windows' road was asked.
struct CSelectLinkedCall
{
    // Points at a string literal, so the copied pointer stays valid; the tests compare its text.
    const char* what;
    int record; // the template's or the edited record's number; -1 for none
    int presets;
    int presetFlags;
    int flags;
};

// The roads are plain functions with no context argument, so they reach the running test's
// database through this pointer. SetUp sets it and TearDown clears it.
CSelectDatabase* g_selectLinkedDb = nullptr;
std::vector<CSelectLinkedCall> g_selectLinkedCalls;

// Replaces the entry window for Add and Duplicate: logs the request, then stores a record and
// returns its number, which the dialog makes current. A null template is logged as -1. The call is
// logged before the number is worked out, so the first one gives 7 + 1 - 1 = 7 and a second gives
// 8.
int SelectLinkedAdd(CRegister&, const CRecord* pTemplate, const CObArray& presets, int presetFlags, int flags,
                    CWnd*)
{
    g_selectLinkedCalls.push_back(
        {"add", pTemplate ? pTemplate->m_nRecordNumber : -1, int(presets.GetSize()), presetFlags, flags});
    // Each added record takes the next number from the first new one.
    const int r = kSelectLinkedNewRecord + int(g_selectLinkedCalls.size()) - 1;
    // The record must exist before its number is returned. "Aaron" sorts ahead of "Amber", so the
    // new row appears above the one that was current, and the dialog has to find it by record
    // number.
    g_selectLinkedDb->Put(g_selectLinkedDb->animals, r, "Aaron");
    return r;
}

// Logs the request and reports success without changing the record, so the tests see just what the
// dialog asked for.
BOOL SelectLinkedEdit(CRegister&, int r, int flags, CWnd*)
{
    g_selectLinkedCalls.push_back({"edit", r, 0, 0, flags});
    return TRUE;
}

// Puts the logging functions in place of the entry windows for the length of a test. TearDown
// takes them and the UI services out again while the members are still alive, because fixture
// members are destroyed after it.
class SelectLinkedRecords : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_selectLinkedDb = &db;
        g_selectLinkedCalls.clear();
        SetUiServices(&services);
        CLinkedRecordRoads roads;
        roads.addRecord = SelectLinkedAdd;
        roads.editRecord = SelectLinkedEdit;
        SetLinkedRecordRoads(roads);
    }
    void TearDown() override
    {
        SetLinkedRecordRoads(CLinkedRecordRoads());
        SetUiServices(nullptr);
        g_selectLinkedDb = nullptr;
    }
    // Stored in a different order from the names, so the rows come out alphabetically because of
    // the index and not because of the order of the calls.
    void Fill()
    {
        db.Put(db.animals, kSelectLinkedSmoky, "Smoky");
        db.Put(db.animals, kSelectLinkedAmber, "Amber");
        db.Put(db.animals, kSelectLinkedBramble, "Bramble");
    }
    static std::vector<bool> EditButtonsEnabled(CDialog* pDialog)
    {
        std::vector<bool> enabled;
        for (UINT id : kSelectLinkedEditButtons)
            enabled.push_back(pDialog->GetDlgItem(int(id))->IsWindowEnabled() != FALSE);
        return enabled;
    }
    // Runs the dialog, lets `act` work in it, then closes it.
    void Run(CLinkedRecordsDlg& dialog, std::function<void(CLinkedRecordsDlg&)> act)
    {
        // Set before DoModal, which blocks until the dialog closes. The captured references stay
        // valid because the lambda runs during that call.
        WhenDialogShows([&](CDialog* pDialog) {
            act(*static_cast<CLinkedRecordsDlg*>(pDialog));
            ClickButton(pDialog, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }

    CDialogUiServices services;
    // Answers Yes to message boxes, so the question asked by Delete lets the removal go ahead.
    CMessageRecorder messages{IDYES};
    CSelectDatabase db;
};

} // namespace

TEST_F(SelectLinkedRecords, AnEmptyListOffersOnlyAdd)
{
    CSelectMatesDlg dialog(db, db.byName);
    Run(dialog, [&](CLinkedRecordsDlg& open) {
        // The focus arrives once the desktop has activated the window.
        EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == open.GetDlgItem(IDC_LINKED_ADD); }));
        EXPECT_TRUE(open.GetDlgItem(IDC_LINKED_ADD)->IsWindowEnabled());
        EXPECT_EQ(EditButtonsEnabled(&open), (std::vector<bool>{false, false, false}));
        EXPECT_EQ(open.GetCurrentRecord(), CLinkedRecordsDlg::kNoRecord);
    });
}

TEST_F(SelectLinkedRecords, AddAndDuplicateGoThroughTheEntryRoadWithThePresets)
{
    Fill();
    CSelectMatesDlg dialog(db, db.byName);
    // Filled inside the dialog, between the two clicks, because the second click makes yet another
    // record current.
    int afterAdd = -1;
    Run(dialog, [&](CLinkedRecordsDlg& open) {
        EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == &open.m_list; }));
        EXPECT_EQ(EditButtonsEnabled(&open), (std::vector<bool>{true, true, true}));
        EXPECT_EQ(open.GetCurrentRecord(), kSelectLinkedAmber) << "the first row";
        // Duplicate takes Amber as its template and leaves record 7 current. The Add that follows
        // must ignore that current record and pass no template.
        ClickButton(&open, IDC_LINKED_DUPLICATE);
        afterAdd = open.GetCurrentRecord();
        ClickButton(&open, IDC_LINKED_ADD);
    });
    ASSERT_EQ(g_selectLinkedCalls.size(), 2u);
    EXPECT_STREQ(g_selectLinkedCalls[0].what, "add");
    EXPECT_EQ(g_selectLinkedCalls[0].record, kSelectLinkedAmber) << "the current record is the template";
    EXPECT_EQ(g_selectLinkedCalls[0].presets, 1);
    EXPECT_EQ(g_selectLinkedCalls[0].presetFlags, kSelectLinkedPresetFlags);
    EXPECT_EQ(g_selectLinkedCalls[0].flags, kSelectLinkedAddFlags);
    EXPECT_EQ(g_selectLinkedCalls[1].record, -1) << "Add has no template";
    EXPECT_EQ(afterAdd, kSelectLinkedNewRecord) << "the added record becomes current";
}

TEST_F(SelectLinkedRecords, ADoubleClickUpdatesTheRecordOfTheRow)
{
    Fill();
    CSelectMatesDlg dialog(db, db.byName);
    Run(dialog, [&](CLinkedRecordsDlg& open) {
        CRect row;
        // Row 1 is the second row, Bramble, while the list opens on row 0. A failed assertion
        // leaves just this lambda, so Run still clicks Cancel and the dialog closes.
        ASSERT_TRUE(open.m_list.GetRowRect(row, 1));
        const LPARAM point = MAKELPARAM(row.left + 4, row.top + 2);
        // A double click reaches a window as an ordinary click followed by WM_LBUTTONDBLCLK, so
        // all three messages are sent to the same point inside the row.
        open.m_list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
        open.m_list.SendMessage(WM_LBUTTONUP, 0, point);
        open.m_list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        // The edit may be requested through the message queue, so messages are pumped until the
        // call has been logged.
        PumpUntil([] { return !g_selectLinkedCalls.empty(); });
    });
    ASSERT_EQ(g_selectLinkedCalls.size(), 1u);
    EXPECT_STREQ(g_selectLinkedCalls[0].what, "edit");
    EXPECT_EQ(g_selectLinkedCalls[0].record, kSelectLinkedBramble);
    EXPECT_EQ(g_selectLinkedCalls[0].flags, kSelectLinkedUpdateFlags);
}

TEST_F(SelectLinkedRecords, DeletingTheOnlyRowLeavesOnlyAdd)
{
    db.Put(db.animals, kSelectLinkedAmber, "Amber");
    CSelectMatesDlg dialog(db, db.byName);
    Run(dialog, [&](CLinkedRecordsDlg& open) {
        ClickButton(&open, IDC_LINKED_DELETE);
        // With the last record gone there is no current row, which is reported as -1, and the
        // three buttons that need a row go off together.
        EXPECT_EQ(open.GetCurrentRow(), -1);
        EXPECT_EQ(open.m_list.GetRowCount(), 0);
        EXPECT_EQ(EditButtonsEnabled(&open), (std::vector<bool>{false, false, false}));
    });
    EXPECT_FALSE(db.animals.HasRecord(kSelectLinkedAmber));
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_EQ(messages.Texts()[0], "Are you sure you want to remove the animal 'No. 1' permanently?");
}

namespace {

// Lists the animals listed in "Sales & Stock" through an index of its own.
class CSelectTempMatesDlg : public CTempIndexRecordsDlg
{
public:
    // Leaves m_pIndex unset, unlike the dialog above: the base class gets its index from
    // BuildIndex. The build flag decides whether there will be one.
    CSelectTempMatesDlg(CSelectDatabase& db, BOOL build)
        : CTempIndexRecordsDlg(0, nullptr), m_db(db), m_bBuild(build)
    {
        InitModalIndirect(SelectLinkedTemplateWithList());
        m_pRegister = &db.animals;
    }

protected:
    // Returns a new index sorted by name and names, through pSource, the index whose records fill
    // it. Returning null means there is nothing to list, and the dialog is then not shown.
    CRecordIndex* BuildIndex(CRecordIndex*& pSource) override
    {
        if (!m_bBuild) return nullptr;
        pSource = m_db.byName;
        CIndexItemList keys;
        keys.m_items.Add(CTextFieldType().CreateItem(kSelectName));
        // Uses the name that byName already has, so the test can check that the clash neither
        // replaces nor hides the existing index.
        return new CRecordIndex("Sales & Stock", "Mates", m_pRegister, keys, CIndexConditionList(TRUE),
                                CRecordIndex::kOrdinary, nullptr, TRUE, CRecordIndex::kUserIndexImage);
    }

private:
    CSelectDatabase& m_db;
    BOOL m_bBuild;
};

} // namespace

TEST_F(SelectLinkedRecords, TheTemporaryIndexLivesAsLongAsTheDialog)
{
    Fill();
    // Snowy is in the register but not in byName. The temporary index must therefore count 3 and
    // not 4, which shows that it was filled from its source and not from the whole register.
    db.Put(db.animals, 2, "Snowy", -1, FALSE);
    const int indexes = db.animals.GetIndexCount();
    {
        // The block ends the dialog's life before the index count is compared again, because the
        // temporary index may stay until the dialog object is destroyed.
        CSelectTempMatesDlg dialog(db, TRUE);
        Run(dialog, [&](CLinkedRecordsDlg& open) {
            EXPECT_EQ(db.animals.GetIndexCount(), indexes + 1);
            ASSERT_NE(open.m_pIndex, nullptr);
            EXPECT_NE(open.m_pIndex, db.byName);
            EXPECT_EQ(open.m_pIndex->GetCount(), 3) << "built from its source, which leaves Snowy out";
            EXPECT_EQ(open.m_list.GetRowCount(), 3);
        });
        EXPECT_EQ(db.animals.FindIndex("Sales & Stock"), db.byName) << "a clashing name was not reused";
    }
    EXPECT_EQ(db.animals.GetIndexCount(), indexes);
    EXPECT_EQ(db.animals.FindIndex("Sales & Stock"), db.byName);
    // Adding and removing the temporary index must leave both flags clear, or merely opening the
    // list would count as a change to the database.
    EXPECT_FALSE(db.animals.m_bModified);
    EXPECT_FALSE(db.animals.m_bIndexSetChanged);

    // Without an index DoModal returns its own result code and no window appears; the watch is
    // there to catch one if it does.
    CSelectTempMatesDlg none(db, FALSE);
    bool shown = false;
    const auto watch = WhenDialogShows([&](CDialog*) { shown = true; });
    EXPECT_EQ(none.DoModal(), CTempIndexRecordsDlg::kNoIndexBuilt);
    *watch = true;
    EXPECT_FALSE(shown);
    EXPECT_EQ(db.animals.GetIndexCount(), indexes);
}
