// The column list of an index's records: its columns and their remembered-width keys, the current
// record kept through rebinding and deletion, the index's remembered record, the design-mode guard,
// the cells drawn in entry, tagged and balance form, and the cell event.

#include "ui/lists/gui/RecordColumnListWnd.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/Keys.h"
#include "platform/gui/WndClassRegistry.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/FieldTable.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "tests/support/CellDrawingDialogs.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/IndexPositionMap.h"
#include "tests/support/MessageRecorder.h"
#include "ui/lists/gui/ColumnExtents.h"
#include "ui/lists/gui/RecordListWnd.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Checks a column list bound to a sorted index: the columns it builds, the record it keeps current
// and the cells it draws. The fixture fills a register with four cavies, sorts them by name and
// adds a custom column, while the record type supplies a running count and one shaded row. Record
// numbers follow insertion and rows follow the index, so the tests look at both. SetIndex binds
// the list, and SyncSelection has to follow before a test paints or reads the window's own rows.
// The log of drawn balances and the design-mode query outlast a test, so TearDown resets them.
constexpr UINT kColumnRecordListId = 130;
constexpr int kColumnCavyName = 2;
constexpr int kColumnCavyBreed = 3;
constexpr COLORREF kShadedBack = RGB(10, 20, 30);
// Amber's row.
constexpr int kShadedRecord = 1;

// Declared ahead because the two need each other: the record's constructor takes its schema, and
// the schema names the record's class.
const CRecordSchema& ColumnCavySchema();

// A type that keeps a running count as its balance and shades one record's row.
class CColumnCavy : public CRecord
{
    DECLARE_DYNCREATE(CColumnCavy)
public:
    CColumnCavy()
    {
        // The schema comes first, as SizeValueArrays is given nothing else to size the arrays by.
        m_pSchema = &ColumnCavySchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
    int GetBalanceColumnCount() const override { return 1; }
    // Must equal sizeof(int), because the methods below copy a whole int in and out of the
    // buffers.
    int GetBalanceValueSize() const override { return 4; }
    void GetBalanceValue(int, BYTE* balance) const override
    {
        const int one = 1;
        std::memcpy(balance, &one, sizeof one);
    }
    // Ignores what the record holds and adds one to the previous row's count, so four rows show 1,
    // 2, 3 and 4. The values go through memcpy because a byte buffer need not be aligned for an
    // int.
    void AccumulateBalance(int, const BYTE* previous, BYTE* balance) const override
    {
        int count;
        std::memcpy(&count, previous, sizeof count);
        ++count;
        std::memcpy(balance, &count, sizeof count);
    }
    int GetBalanceColumnWidth(int) const override { return 6; }
    CString GetBalanceColumnHeading(int) const override { return "Count"; }
    CString GetBalanceColumnKey(int) const override { return "count"; }
    // Paints nothing and logs the kind and the count in one number: kind 0 with count 3 gives 3,
    // and kind 1 would give 1003. The log is static because the method is const and a test does
    // not hold the record being drawn.
    void DrawBalance(int kind, const BYTE* balance, CRegister&, CWnd*, CDC*, const RECT&, BOOL, COLORREF,
                     COLORREF) const override
    {
        int count;
        std::memcpy(&count, balance, sizeof count);
        s_drawnBalances.push_back(kind * 1000 + count);
    }
    // Changes the background of one record only. Other rows keep the colours they came in with,
    // and the text colour is left alone throughout.
    void GetEntryColours(CRegister& reg, int r, BOOL, COLORREF&, COLORREF& back) const override
    {
        if (r == kShadedRecord) back = kShadedBack;
    }

    static std::vector<int> s_drawnBalances;
};
IMPLEMENT_DYNCREATE(CColumnCavy, CRecord)
std::vector<int> CColumnCavy::s_drawnBalances;

const CRecordSchema& ColumnCavySchema()
{
    // Built on the first call and kept for the rest of the program, since records hold a plain
    // pointer to it.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        // The third part is the one the list shows as its heading. It differs from the others
        // here, so a test can tell which part was used.
        made->AddTextField(kColumnCavyName, 0, "Name\nName\nShort Name\nName\n20", "");
        made->AddTextField(kColumnCavyBreed, 0, "Breed\nBreed\nShort Breed\nBreed\n12", "");
        made->SetNameFormat("<Name>");
        made->Finish();
        made->m_nRecordTag = 0x9D;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        made->m_pRecordClass = RUNTIME_CLASS(CColumnCavy);
        return made;
    }();
    return *schema;
}

// Record numbers are positions here; by name: Amber 1, Bramble 3, Smoky 0, Snowy 2.
constexpr const char* kColumnCavyNames[] = {"Smoky", "Amber", "Snowy", "Bramble"};
constexpr int kColumnSmoky = 0;
constexpr int kColumnAmber = 1;
constexpr int kColumnSnowy = 2;
constexpr int kColumnBramble = 3;

// Records the cells the values draw, with their colours.
class CColumnDrawnCells : public CCellDrawingDialogs
{
public:
    struct CDrawn
    {
        CString text;
        COLORREF back;
        COLORREF textColour;
    };
    // Logs the cell instead of painting it. A test only has to create one of these objects for the
    // cells to arrive here.
    void DrawCellText(CWnd*, CDC*, const RECT&, BOOL, COLORREF back, COLORREF textColour,
                      LPCTSTR text) override
    {
        drawn.push_back({text, back, textColour});
    }

    // Returns the first cell with this text, so it suits names better than the breed, which is the
    // same in every row. The pointer is good only until the log changes.
    const CDrawn* Find(LPCTSTR text) const
    {
        for (const CDrawn& cell : drawn)
            if (cell.text == text) return &cell;
        return nullptr;
    }

    std::vector<CDrawn> drawn;
};

class CColumnCellParent : public CWnd
{
public:
    std::vector<NMRECORDCELL> events;

protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
        // Keeps a copy of the cell events alone; other notices are answered but not recorded.
        if (hdr->code == LWN_RECORDCELL) events.push_back(*reinterpret_cast<const NMRECORDCELL*>(lParam));
        *pResult = 0;
        return TRUE;
    }
};

class RecordColumnListWnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Column extents are kept outside the fixture, so they are cleared before and after a test
        // to stop widths passing from one to the next.
        ClearColumnExtents();
        table.SetIndexPositions(&positions);
        reg.Attach(table, ColumnCavySchema());
        for (int r = 0; r < int(std::size(kColumnCavyNames)); ++r) {
            CRecord* record = reg.CreateRecordObject();
            record->SetFieldText(kColumnCavyName, kColumnCavyNames[r]);
            record->SetFieldText(kColumnCavyBreed, "Rex");
            // The number is marked as allocated before the record is placed under it, so record
            // numbers equal positions in the name table.
            reg.m_allocated.Add(r);
            reg.PlaceRecord(CRegister::kAddRecord, r, record);
        }
        CIndexItemList keys;
        keys.m_items.Add(CTextFieldType().CreateItem(kColumnCavyName));
        CColumnList columns;
        BuildColumnList(columns, {kColumnCavyName, kColumnCavyBreed});
        auto* custom = new CCustomColumn(0);
        // Holds an apostrophe, spaces, a digit and brackets, the characters that have to drop out
        // when the heading becomes a key.
        custom->m_strLabel = "Sire's 2nd (x)";
        columns.Add(custom);
        byName = new CRecordIndex("by name", "By Name", &reg, keys, CIndexConditionList(TRUE),
                                  CRecordIndex::kOrdinary, &columns, TRUE, CRecordIndex::kUserIndexImage);
        reg.AddIndex(byName);
        // The records were placed before this index existed, so the rebuild is what gives it its
        // rows.
        byName->RebuildFrom(nullptr, nullptr);
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "Records", WS_POPUP, 0, 0, 400, 300, nullptr,
                                    nullptr));
        list.Register(kColumnRecordListId);
        ASSERT_TRUE(
            list.Create("LISTWND", "", WS_VISIBLE, CRect(0, 0, 380, 200), &parent, kColumnRecordListId));
    }
    void TearDown() override
    {
        // The query is global; left in place it would still refuse row changes in later tests.
        SetFormDesignModeQuery(nullptr);
        list.DestroyWindow();
        parent.DestroyWindow();
        ClearColumnExtents();
        CColumnCavy::s_drawnBalances.clear();
    }
    // Renders the list into an image that is thrown away. What counts is the cells and balances
    // logged on the way.
    void Paint()
    {
        QImage image(list.GetQWidget()->size(), QImage::Format_RGB32);
        list.GetQWidget()->render(&image);
    }

    // Members are destroyed in reverse order, so the list goes before the register it reads, and
    // the positions outlive the table that was given their address.
    CIndexPositionMap positions;
    CRegisterTable table;
    CRegister reg;
    CRecordIndex* byName = nullptr;
    CColumnCellParent parent;
    CRecordColumnListWnd list;
};

} // namespace

TEST_F(RecordColumnListWnd, ColumnsComeFromTheIndexWithKeysUnderThePrefix)
{
    list.SetIndex(byName, "regview");
    ASSERT_EQ(list.GetColumnCount(), 4) << "two fields, the custom column, the balance";
    // A key is the prefix, the type name, the index name and the field's name, joined by
    // underscores.
    const CString start = "regview_Cavy_by name_";
    EXPECT_EQ(list.GetColumn(0).strHeading, "Short Name");
    EXPECT_EQ(list.GetColumn(0).strKey, start + GetFieldNameById(kColumnCavyName));
    EXPECT_EQ(list.GetColumn(1).strKey, start + GetFieldNameById(kColumnCavyBreed));
    EXPECT_EQ(list.GetColumn(2).strHeading, "Sire's 2nd (x)");
    // Apostrophe, spaces, digit and brackets are gone, and neither prefix nor index name is put in
    // front.
    EXPECT_EQ(list.GetColumn(2).strKey, "Siresndx") << "a column without a field keeps its heading's letters";
    EXPECT_EQ(list.GetColumn(3).strHeading, "Count");
    EXPECT_EQ(list.GetColumn(3).strKey, start + "count");
    EXPECT_EQ(list.GetColumn(3).nData, CRecordColumnListWnd::kBalanceColumnData);
    EXPECT_EQ(list.m_strRowHeightKey, "Cavycy");

    // An empty prefix turns the keys off, for the columns and for the row height alike.
    list.SetIndex(byName, "");
    ASSERT_EQ(list.GetColumnCount(), 4);
    for (int c = 0; c < list.GetColumnCount(); ++c)
        EXPECT_TRUE(list.GetColumn(c).strKey.IsEmpty()) << "column " << c;
    EXPECT_TRUE(list.m_strRowHeightKey.IsEmpty());
}

TEST_F(RecordColumnListWnd, TheCurrentRecordFollowsTheIndexAndSurvivesDeletion)
{
    list.SetIndex(byName, "");
    EXPECT_EQ(list.GetCurrentRecord(), kColumnAmber) << "row 0 without a link to the index";
    EXPECT_EQ(list.GetCurrentRow(), 0);

    list.m_bLinkedToIndex = TRUE;
    // Changes only what the index remembers. The list takes it up at the next SetIndex, because it
    // is now linked.
    byName->UpdatePosition(kColumnSmoky);
    list.SetIndex(byName, "");
    EXPECT_EQ(list.GetCurrentRecord(), kColumnSmoky) << "the index's remembered record";
    // By name the rows are Amber, Bramble, Smoky, Snowy, so Smoky is row 2.
    EXPECT_EQ(list.GetCurrentRow(), 2);

    EXPECT_FALSE(list.SetCurrentRecord(77)) << "a number the index does not list";
    EXPECT_EQ(list.GetCurrentRecord(), kColumnSmoky);
    EXPECT_TRUE(list.SetCurrentRecord(kColumnSnowy));
    EXPECT_EQ(list.GetCurrentRow(), 3);
    // The link works both ways: choosing a record in the list is written back to the index.
    EXPECT_EQ(byName->GetRememberedPosition(), kColumnSnowy);

    // Snowy, the last row, goes: the row position is kept where it can be, else row 0.
    reg.RemoveRecordByNumber(kColumnSnowy, CRegister::kNoRecord);
    // The record was removed through the register, and this call makes the list replace a current
    // record that is gone. Three rows are left, so row 3 no longer exists.
    list.EnsureCurrent();
    EXPECT_EQ(list.GetCurrentRow(), 0) << "the list became shorter than the row";
    EXPECT_EQ(list.GetCurrentRecord(), kColumnAmber);
    ASSERT_TRUE(list.SetCurrentRecord(kColumnBramble));
    reg.RemoveRecordByNumber(kColumnBramble, CRegister::kNoRecord);
    list.EnsureCurrent();
    // With Bramble gone, Smoky moves up from row 2 to row 1 and becomes current there.
    EXPECT_EQ(list.GetCurrentRow(), 1) << "the same row position";
    EXPECT_EQ(list.GetCurrentRecord(), kColumnSmoky);

    // Until now only the list's record was checked; this brings the window's row count and
    // selection into line with it.
    list.SyncSelection(FALSE);
    EXPECT_EQ(list.GetRowCount(), 2);
    EXPECT_EQ(list.GetCurSel(), 1);
}

TEST_F(RecordColumnListWnd, AnEmptyIndexHasNoCurrentRecord)
{
    byName->Clear();
    list.m_bLinkedToIndex = TRUE;
    list.SetIndex(byName, "");
    list.SyncSelection(FALSE);
    EXPECT_EQ(list.GetCurrentRecord(), CRecordColumnListWnd::kNoRecord);
    EXPECT_EQ(list.GetCurrentRow(), -1);
    EXPECT_EQ(list.GetCurSel(), -1);
    // Asking for no record succeeds on an empty index, since that is already its state. With no
    // index at all the same call fails.
    EXPECT_TRUE(list.SetCurrentRecord(CRecordColumnListWnd::kNoRecord));
    EXPECT_EQ(list.GetCurrentRow(), -1);

    list.SetIndex(nullptr, "");
    EXPECT_FALSE(list.SetCurrentRecord(CRecordColumnListWnd::kNoRecord)) << "no index";
}

TEST_F(RecordColumnListWnd, TheUserMovesTheRecordUnlessAFormIsBeingDesigned)
{
    list.m_bLinkedToIndex = TRUE;
    list.SetIndex(byName, "");
    list.SyncSelection(FALSE);
    list.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(list.GetCurrentRecord(), kColumnBramble);
    EXPECT_EQ(byName->GetRememberedPosition(), kColumnBramble);

    CMessageRecorder messages;
    SetFormDesignModeQuery([]() -> BOOL { return TRUE; });
    // Design mode alone does not hold the row; the same key is refused only after m_bDrivesForms
    // is set.
    list.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(list.GetCurrentRecord(), kColumnSmoky) << "a list that does not drive the forms moves";
    list.m_bDrivesForms = TRUE;
    list.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(list.GetCurrentRecord(), kColumnSmoky);
    EXPECT_EQ(list.GetCurSel(), 2) << "the row is kept";
    // Only the refused key leaves a message; the move before it was silent.
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0].rfind("You need to finish designing the form before you can change", 0),
              0u);
}

TEST_F(RecordColumnListWnd, CellsAreDrawnInEntryTaggedAndBalanceForms)
{
    CColumnDrawnCells cells;
    // Tagged before painting, so that Smoky's text takes the tagged colour.
    reg.SetTag(kColumnSmoky, TRUE);
    list.SetIndex(byName, "");
    list.SyncSelection(FALSE);
    Paint();
    ASSERT_NE(cells.Find("Amber"), nullptr);
    EXPECT_EQ(cells.Find("Amber")->back, kShadedBack) << "the type's entry colours";
    ASSERT_NE(cells.Find("Smoky"), nullptr);
    EXPECT_EQ(cells.Find("Smoky")->textColour, TaggedEntColour);
    EXPECT_EQ(CColumnCavy::s_drawnBalances, (std::vector<int>{1, 2, 3, 4}))
        << "kind 0, counts along the index";

    // Both logs are emptied, so anything found afterwards comes from the paint inside the update.
    cells.drawn.clear();
    CColumnCavy::s_drawnBalances.clear();
    reg.GetHook()->BeginUpdate(0);
    Paint();
    reg.GetHook()->EndUpdate(0);
    EXPECT_TRUE(cells.drawn.empty()) << "nothing is drawn inside an update";
    EXPECT_TRUE(CColumnCavy::s_drawnBalances.empty());
}

// Inside an update (an entry window open over the list) the rows are not read, yet the list shows them
// as last painted, never empty; once the update ends they are drawn afresh.
TEST_F(RecordColumnListWnd, InsideAnUpdateTheListKeepsShowingItsLastRows)
{
    parent.ShowWindow(SW_SHOW);
    list.SetIndex(byName, "");
    list.SyncSelection(FALSE);
    // The reference picture, taken before the recorder exists, so the recorder's log starts empty.
    const QImage shown = list.GetQWidget()->grab().toImage();
    // Lets waiting paints finish now; one arriving later would put cells in the log.
    PumpPending();
    CColumnDrawnCells cells;
    reg.GetHook()->BeginUpdate(0);
    // Asks for a real repaint, so that matching the old picture is more than the window having
    // been left alone.
    list.Invalidate();
    const QImage during = list.GetQWidget()->grab().toImage();
    reg.GetHook()->EndUpdate(0);
    EXPECT_TRUE(cells.drawn.empty()) << "nothing is read from the register inside an update";
    EXPECT_EQ(during, shown);
    EXPECT_EQ(list.GetQWidget()->grab().toImage(), shown);
    EXPECT_FALSE(cells.drawn.empty());
}

TEST_F(RecordColumnListWnd, AContextClickOnACellTellsTheParentItsRecord)
{
    list.SetIndex(byName, "");
    list.SyncSelection(FALSE);
    CRect row;
    // Row 1 is Bramble, record 3, so the event must carry the record number and not the row.
    ASSERT_TRUE(list.GetRowRect(row, 1));
    list.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(row.left + 5, row.top + 2));
    ASSERT_FALSE(parent.events.empty());
    const NMRECORDCELL& event = parent.events.back();
    EXPECT_EQ(event.hdr.idFrom, kColumnRecordListId);
    EXPECT_EQ(event.nRecord, kColumnBramble);
    EXPECT_EQ(event.nColumn, 0);
    // The cell event wraps the notice that caused it: its own code is LWN_RECORDCELL, and nEvent
    // holds the original one.
    EXPECT_EQ(event.nEvent, int(LWN_CONTEXTMENU));
}
