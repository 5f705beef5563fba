// The record list: the rows of an index of cavies by name, type-ahead on the first sort key, excluded
// records, the row line with its separators and the current record kept through SetIndex and Refresh.

#include "ui/lists/gui/RecordListWnd.h"

#include "ui/controls/gui/CellText.h"

#include "platform/gui/Keys.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WndClassRegistry.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/DateField.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "tests/support/CellDrawingDialogs.h"
#include "tests/support/MessageRecorder.h"
#include "ui/lists/gui/ListFonts.h"
#include "values/PartialDate.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs a record list over a small register of cavies and checks which record typing, keys, wheel
// and SetIndex make current, how a row's line is put together and where its cells are drawn. The
// fixture places six records, indexes them by name and creates the list without binding it; tests
// bind it through Show, or call SetIndex themselves. Subclasses open the list's protected line
// builder and log the cells that would be drawn. Record numbers are insertion positions while rows
// are index positions, so the two must be kept apart. The title lookup and the design-mode query
// are global and are reset after a test.
constexpr UINT kRecordListId = 110;
constexpr int kCavyName = 2;
constexpr int kCavyBreed = 3;
constexpr int kCavyBorn = 5;
constexpr int kCavyTitle = 15;
constexpr int kCavyTitlePrefix = 82;
constexpr int kCavyTitleStyle = 84;

// Needed ahead of the class, whose constructor asks for the schema, while the schema in turn
// refers to the class.
const CRecordSchema& CavySchema();

class CListedCavy : public CRecord
{
    DECLARE_DYNCREATE(CListedCavy)
public:
    CListedCavy()
    {
        m_pSchema = &CavySchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CListedCavy, CRecord)

const CRecordSchema& CavySchema()
{
    // Made once, on first use, and not deleted, because each record keeps a pointer to it.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kCavyName, 0, "Name\nName\nName\nName\n20", "");
        made->AddTextField(kCavyBreed, 0, "Breed\nBreed\nBreed\nBreed\n20", "");
        made->AddDateField(kCavyBorn, 0, "Born\nBorn\nBorn\nBorn\n10");
        made->AddTextField(kCavyTitle, 0, "Title\nTitle\nTitle\nTitle\n20", "");
        made->AddTextField(kCavyTitlePrefix, 0, "Prefix\nPrefix\nPrefix\nPrefix\n20", "");
        made->AddTextField(kCavyTitleStyle, 0, "Style\nStyle\nStyle\nStyle\n20", "");
        made->SetNameFormat("<Name>");
        made->Finish();
        made->m_nRecordTag = 0x9D;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        made->m_pRecordClass = RUNTIME_CLASS(CListedCavy);
        return made;
    }();
    return *schema;
}

// Record numbers are the positions in this table; the index sorts them by name, ignoring case.
struct CCavyRow
{
    const char* name;
    const char* breed;
    int bornYear;
};
constexpr CCavyRow kCavies[] = {
    {"Smoky", "Dutch", 2020}, {"Amber", "Rex", 2019},    {"Small", "Texel", 2021},
    {"smith", "Satin", 2018}, {"Bramble", "Self", 2022}, {"Snowy", "Teddy", 2017},
};
// In name order: Amber 1, Bramble 4, Small 2, smith 3, Smoky 0, Snowy 5.
constexpr int kSmall = 2;
// Row 3 holds this record only because case is ignored; sorted by character code, smith would come
// after Snowy.
constexpr int kSmith = 3;
constexpr int kSmoky = 0;
constexpr int kAmber = 1;

class CShownRecordList : public CRecordListWnd
{
public:
    // Exposes the protected line builder. The row and the current flag are separate arguments, so
    // a test can ask for the same row with or without its mark. The mark's start and length are
    // handed out only where the caller wants them.
    CString Line(int row, BOOL current, int* markStart = nullptr, int* markLength = nullptr)
    {
        CString line;
        int start, length;
        COLORREF colour;
        BuildRowLine(row, current, line, start, length, colour);
        if (markStart) *markStart = start;
        if (markLength) *markLength = length;
        return line;
    }
    // Builds the line as for a row that is not current and returns just the colour given to its
    // title.
    COLORREF TitleColour(int row)
    {
        CString line;
        int start, length;
        COLORREF colour;
        BuildRowLine(row, FALSE, line, start, length, colour);
        return colour;
    }
    using CRecordListWnd::IsRowSelectable;
    BOOL CanLeave(CString& reason) { return CanLeaveRow(reason); }
};

// 0xFF000000 stands for no highlight. It cannot be mistaken for a real colour, as RGB leaves the
// top byte zero.
COLORREF HighlightChampions(const CString& style)
{
    return style == "champion" ? RGB(200, 0, 0) : 0xFF000000;
}

BOOL AlwaysDesigning()
{
    return TRUE;
}

// Records the cells the values draw through the dialog layer; the dialogs themselves are never asked for.
class CDrawnListCells : public CCellDrawingDialogs
{
public:
    struct CDrawn
    {
        CString text;
        CRect cell;
        BOOL selected;
    };
    // Keeps the cell's rectangle and whether it was drawn as selected, and paints nothing itself.
    void DrawCellText(CWnd*, CDC*, const RECT& cell, BOOL selected, COLORREF, COLORREF, LPCTSTR text) override
    {
        drawn.push_back({text, CRect(cell), selected});
    }

    // Finds the first cell with this text, or null if none was drawn. Clearing the log or drawing
    // again can make the pointer invalid.
    const CDrawn* Find(LPCTSTR text) const
    {
        for (const CDrawn& cell : drawn)
            if (cell.text == text) return &cell;
        return nullptr;
    }

    std::vector<CDrawn> drawn;
};

class RecordListWnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reg.Attach(table, CavySchema());
        for (int r = 0; r < int(std::size(kCavies)); ++r) {
            CRecord* record = reg.CreateRecordObject();
            record->SetFieldText(kCavyName, kCavies[r].name);
            record->SetFieldText(kCavyBreed, kCavies[r].breed);
            // The dates differ only in the year, so an index by birth runs from Snowy (2017) to
            // Bramble (2022).
            record->SetFieldDate(kCavyBorn, CPartialDate(kCavies[r].bornYear, 6, 1));
            reg.m_allocated.Add(r);
            reg.PlaceRecord(CRegister::kAddRecord, r, record);
        }
        byName = MakeIndex(CTextFieldType().CreateItem(kCavyName), {kCavyName, kCavyBreed});
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "Records", WS_POPUP, 0, 0, 300, 300, nullptr,
                                    nullptr));
        list.Register(kRecordListId);
        ASSERT_TRUE(list.Create("LISTWND", "", WS_VISIBLE, CRect(0, 0, 240, 200), &parent, kRecordListId));
    }
    void TearDown() override
    {
        // Both hooks are global and would otherwise reach into later tests.
        SetTitleHighlightLookup(nullptr);
        SetFormDesignModeQuery(nullptr);
        list.DestroyWindow();
        parent.DestroyWindow();
    }

    // Builds an index on one key with its displayed columns, adds it to the register and fills it
    // from the records already placed. The key need not be among the columns; the row line then
    // starts with the key's text.
    CRecordIndex* MakeIndex(CFieldItem* key, std::initializer_list<int> columnIds)
    {
        CIndexItemList keys;
        keys.m_items.Add(key);
        CColumnList columns;
        BuildColumnList(columns, columnIds);
        auto* index =
            new CRecordIndex("test", "Test", &reg, keys, CIndexConditionList(TRUE), CRecordIndex::kOrdinary,
                             &columns, TRUE, CRecordIndex::kUserIndexImage);
        reg.AddIndex(index);
        index->RebuildFrom(nullptr, nullptr);
        return index;
    }
    // SetIndex settles the current record, and Relayout brings the window's rows and selection
    // into line with it, which painting and GetCurSel need. A null excluded set leaves an earlier
    // one in force.
    void Show(CRecordIndex* index, int record, const CRecordSet* excluded = nullptr)
    {
        list.SetIndex(index, record, excluded);
        list.Relayout();
    }
    // Sends one WM_CHAR per character. The BYTE cast keeps a character above 127 from being
    // sign-extended into a huge value.
    void Type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            list.SendMessage(WM_CHAR, WPARAM(BYTE(*c)), 0);
    }

    CRegisterTable table;
    CRegister reg;
    CRecordIndex* byName = nullptr;
    CWnd parent;
    CShownRecordList list;
};

} // namespace

TEST_F(RecordListWnd, TypingSelectsTheFirstSelectableRecordBeginningWithTheText)
{
    CRecordSet excluded;
    excluded.Add(kSmall);
    Show(byName, kAmber, &excluded);
    EXPECT_EQ(list.GetCurSel(), 0);
    Type("SM");
    EXPECT_EQ(list.GetTypeAhead(), "SM");
    // Of the names beginning with SM, Small is row 2 and smith row 3, and capitals match small
    // letters.
    EXPECT_EQ(list.GetCurRecord(), kSmith) << "Small is excluded and skipped";
    int start = -1, length = -1;
    EXPECT_EQ(list.Line(3, TRUE, &start, &length), "smith, Satin");
    EXPECT_EQ(start, 0);
    // The mark covers the two typed characters, counted from the start of the line.
    EXPECT_EQ(length, 2);
    EXPECT_EQ(list.Line(3, FALSE, &start, &length), "smith, Satin");
    EXPECT_EQ(length, 0) << "only the current row shows the mark";
    Type("o");
    EXPECT_EQ(list.GetCurRecord(), kSmoky);
    Type("x");
    EXPECT_EQ(list.GetTypeAhead(), "SMo") << "an unmatched character is dropped";
    EXPECT_EQ(list.GetCurRecord(), kSmoky);
    // Backspace and Delete both take off the last typed character.
    list.SendMessage(WM_KEYDOWN, VK_BACK, 0);
    EXPECT_EQ(list.GetTypeAhead(), "SM");
    list.SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(list.GetTypeAhead(), "S");
    EXPECT_EQ(list.GetCurRecord(), kSmoky) << "shortening the prefix leaves the current record";
}

TEST_F(RecordListWnd, TheTypedPrefixIsPaintedInvertedInTheCurrentRow)
{
    Show(byName, kAmber);
    // The list is given the focus before typing, so it is painted as the focused window.
    list.SetFocus();
    Type("sm");
    CRect row;
    ASSERT_TRUE(list.GetRowRect(row, list.GetCurSel()));
    QImage image(list.GetQWidget()->size(), QImage::Format_RGB32);
    list.GetQWidget()->render(&image);
    const QRgb highlight =
        QColor(GetRValue(GetSysColor(COLOR_HIGHLIGHT)), GetGValue(GetSysColor(COLOR_HIGHLIGHT)),
               GetBValue(GetSysColor(COLOR_HIGHLIGHT)))
            .rgb();
    const QRgb highlightText =
        QColor(GetRValue(GetSysColor(COLOR_HIGHLIGHTTEXT)), GetGValue(GetSysColor(COLOR_HIGHLIGHTTEXT)),
               GetBValue(GetSysColor(COLOR_HIGHLIGHTTEXT)))
            .rgb();
    // Three points one pixel below the row's top: left of the text, inside the mark and near the
    // right edge. The mark swaps the two selection colours, so its background is the colour that
    // selected text otherwise has.
    EXPECT_EQ(image.pixel(row.left, row.top + 1), highlight) << "the row's padding";
    EXPECT_EQ(image.pixel(row.left + kCellTextIndent + 1, row.top + 1), highlightText)
        << "the mark's background";
    EXPECT_EQ(image.pixel(row.right - 3, row.top + 1), highlight) << "the rest of the row";
}

TEST_F(RecordListWnd, ARowTooLongForTheListEndsBeforeItsEdgeAndDrawsNoCellPastIt)
{
    CDrawnListCells cells;
    // The key is the birth date and is not a column, so row 0 reads as date, Snowy, Teddy, and the
    // breed is the first to fall off the end.
    CRecordIndex* byBorn = MakeIndex(CDateFieldType().CreateItem(kCavyBorn), {kCavyName, kCavyBreed});
    // Wide enough for the date and part of the name, not for the breed.
    list.MoveWindow(CRect(0, 0, 110, 200));
    Show(byBorn, kSmoky);
    QImage image(list.GetQWidget()->size(), QImage::Format_RGB32);
    list.GetQWidget()->render(&image);
    CRect row;
    ASSERT_TRUE(list.GetRowRect(row, 0));
    EXPECT_EQ(cells.Find("Teddy"), nullptr) << "a cell wholly past the cut is not drawn";
    // Without a drawn cell the loop below would pass while checking nothing.
    ASSERT_FALSE(cells.drawn.empty());
    for (const CDrawnListCells::CDrawn& cell : cells.drawn)
        EXPECT_LT(cell.cell.right, row.right) << cell.text << ": the ellipsis ends the row";
}

TEST_F(RecordListWnd, DisplayedColumnsDrawTheirOwnCellsOutsideTheTypedMark)
{
    CDrawnListCells cells;
    CRecordIndex* byBorn = MakeIndex(CDateFieldType().CreateItem(kCavyBorn), {kCavyName, kCavyBreed});
    Show(byBorn, kSmoky);
    QImage image(list.GetQWidget()->size(), QImage::Format_RGB32);
    list.GetQWidget()->render(&image);
    EXPECT_EQ(cells.Find("01/06/2017"), nullptr) << "the key's text is not a displayed column";
    CRect row;
    ASSERT_TRUE(list.GetRowRect(row, 0));
    const auto* snowy = cells.Find("Snowy");
    const auto* teddy = cells.Find("Teddy");
    ASSERT_TRUE(snowy && teddy);
    // The date is drawn ahead of the columns, so the first cell cannot start at the row's left
    // edge.
    EXPECT_GT(snowy->cell.left, row.left) << "after the key's text";
    EXPECT_GT(teddy->cell.left, snowy->cell.right) << "after the separator";
    EXPECT_EQ(snowy->cell.top, row.top);
    EXPECT_FALSE(snowy->selected);
    ASSERT_NE(cells.Find("Smoky"), nullptr);
    EXPECT_TRUE(cells.Find("Smoky")->selected) << "the current row";

    // The typed prefix stays inverted text; the other column of the row is drawn by its value.
    Show(byName, kAmber);
    list.SetFocus();
    Type("sm");
    // The first paint already logged Small and Texel; left in, they would spoil both lookups.
    cells.drawn.clear();
    list.GetQWidget()->render(&image);
    // The name carries the typed mark, so it is drawn as part of the line and not as a cell, while
    // the breed beside it still is one.
    EXPECT_EQ(cells.Find("Small"), nullptr);
    ASSERT_NE(cells.Find("Texel"), nullptr);
    EXPECT_TRUE(cells.Find("Texel")->selected);
}

TEST_F(RecordListWnd, AHerdSharingAPrefixShowsEveryNameWholeAndTipsOnlyARowCutShort)
{
    // 59 animals whose names differ only after "Hollyhock ": the cells must not lose their last letters.
    const int first = int(std::size(kCavies));
    for (int n = 0; n < 59; ++n) {
        CRecord* record = reg.CreateRecordObject();
        CString name;
        // Two letters count in base 26: n = 0 gives Haa, n = 27 gives Hbb and the last, n = 58,
        // gives Hcg.
        name.Format("Hollyhock H%c%c", 'a' + n / 26, 'a' + n % 26);
        record->SetFieldText(kCavyName, name);
        record->SetFieldText(kCavyBreed, n % 2 ? "Self Black" : "Satin");
        // Numbers carry on after the six records of the fixture, so the first new one is record 6.
        reg.m_allocated.Add(first + n);
        reg.PlaceRecord(CRegister::kAddRecord, first + n, record);
    }
    byName->RebuildFrom(nullptr, nullptr);
    CDrawnListCells cells;
    Show(byName, first);
    QImage image(list.GetQWidget()->size(), QImage::Format_RGB32);
    list.GetQWidget()->render(&image);
    ASSERT_NE(cells.Find("Hollyhock Haa"), nullptr);
    CClientDC dc(&list);
    // The measuring context needs the list's own font, or the widths would not be comparable with
    // the cells.
    dc.SelectObject(GetListFont());
    for (const CDrawnListCells::CDrawn& cell : cells.drawn)
        EXPECT_GE(cell.cell.Width() - kCellTextIndent, int(dc.GetTextExtent(cell.text).cx))
            << cell.text << ": the cell holds its whole text";
    for (int row = 0; row < list.GetRowCount(); ++row) {
        CRect rect;
        // Rows without a rectangle are passed over; an empty cut text means that the row fits.
        if (list.GetRowRect(rect, row)) {
            EXPECT_EQ(list.GetCutRowText(row), "") << "row " << row << " fits";
        }
    }

    // A list too narrow for the line keeps its ellipsis, and the tip holds the whole line.
    list.MoveWindow(CRect(0, 0, 90, 200));
    list.Relayout();
    // The current record is number 6, an even n, hence Satin. The tip is the full line although
    // the row itself is cut.
    EXPECT_EQ(list.GetCutRowText(list.GetCurSel()), "Hollyhock Haa, Satin");
}

TEST_F(RecordListWnd, ACellAfterASeparatorKeepsItsLastLetters)
{
    // Measured inside the line, "Frank" after "Price, " can come out a pixel narrower than on its own;
    // its cell must still hold it whole.
    const char* const forenames[] = {"Ann",   "Bill",  "Carol", "David", "Edith", "Frank", "Grace", "Henry",
                                     "Irene", "James", "Kate",  "Louis", "Mary",  "Neil",  "Olive", "Peter"};
    const char* const surnames[] = {"Price", "Parker", "Hughes", "O'Neil", "Walsh", "Rose"};
    int r = int(std::size(kCavies));
    for (const char* surname : surnames) {
        for (const char* forename : forenames) {
            CRecord* record = reg.CreateRecordObject();
            record->SetFieldText(kCavyName, surname);
            record->SetFieldText(kCavyBreed, forename);
            reg.m_allocated.Add(r);
            reg.PlaceRecord(CRegister::kAddRecord, r++, record);
        }
    }
    byName->RebuildFrom(nullptr, nullptr);
    // The loops add 6 x 16 = 96 records to the first six. A 200-pixel window would draw only a few
    // of them, and a cell that is not drawn is not measured.
    list.MoveWindow(CRect(0, 0, 400, 3000));
    CDrawnListCells cells;
    Show(byName, kAmber);
    QImage image(list.GetQWidget()->size(), QImage::Format_RGB32);
    list.GetQWidget()->render(&image);
    // Makes sure the pairing named above was really drawn before the widths are compared.
    ASSERT_NE(cells.Find("Frank"), nullptr);
    CClientDC dc(&list);
    dc.SelectObject(GetListFont());
    for (const CDrawnListCells::CDrawn& cell : cells.drawn)
        EXPECT_GE(cell.cell.Width() - kCellTextIndent, int(dc.GetTextExtent(cell.text).cx))
            << cell.text << ": the cell holds its whole text";
}

TEST_F(RecordListWnd, ExcludedRecordsAreSkippedByKeysAndTheWheel)
{
    CRecordSet excluded;
    excluded.Add(kSmall);
    excluded.Add(kSmith);
    Show(byName, kAmber, &excluded);
    EXPECT_FALSE(list.IsRowSelectable(2));
    EXPECT_TRUE(list.IsRowSelectable(1));
    list.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(list.GetCurRecord(), 4);
    list.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(list.GetCurRecord(), kSmoky) << "rows 2 and 3 are excluded";
    // A notch up from Smoky on row 4 passes the excluded rows 3 and 2 and ends on Bramble, row 1.
    list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(120))), 0);
    EXPECT_EQ(list.GetCurRecord(), 4);
    list.SendMessage(WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(list.GetCurRecord(), 5);
}

TEST_F(RecordListWnd, SetIndexPicksTheRecordOrTheFirstNotExcluded)
{
    CRecordSet excluded;
    excluded.Add(kAmber);
    excluded.Add(4);
    EXPECT_TRUE(list.SetIndex(byName, kSmoky, &excluded));
    EXPECT_EQ(list.GetCurRecord(), kSmoky);
    EXPECT_TRUE(list.SetIndex(byName, kAmber, nullptr)) << "the excluded set is kept";
    // Amber was asked for but is excluded, as is Bramble on row 1, so the choice falls on Small.
    EXPECT_EQ(list.GetCurRecord(), kSmall);
    EXPECT_TRUE(list.SetIndex(byName, CRecordListWnd::kNoRecord, nullptr));
    EXPECT_EQ(list.GetCurRecord(), kSmall);
    // The current record is known straight after SetIndex; the window's selected row is read only
    // after this layout.
    list.Relayout();
    EXPECT_EQ(list.GetCurSel(), 2);

    byName->Clear();
    EXPECT_FALSE(list.SetIndex(byName, kSmoky, nullptr));
    EXPECT_EQ(list.GetCurRecord(), CRecordListWnd::kNoRecord);
    // Takes the emptied index into the window, which then has no rows and no selection.
    list.Refresh();
    EXPECT_EQ(list.GetRowCount(), 0);
    EXPECT_EQ(list.GetCurSel(), -1);
}

TEST_F(RecordListWnd, ADateFirstKeyIgnoresTyping)
{
    CRecordIndex* byBorn = MakeIndex(CDateFieldType().CreateItem(kCavyBorn), {kCavyName});
    Show(byBorn, kSmoky);
    const int before = list.GetCurSel();
    // The digit would fit a year, but a date key takes no type-ahead: no prefix is kept and the
    // row stays.
    Type("2");
    EXPECT_EQ(list.GetTypeAhead(), "");
    EXPECT_EQ(list.GetCurSel(), before);
    EXPECT_EQ(list.Line(0, FALSE), "01/06/2017, Snowy") << "the key's field, then the column";
}

TEST_F(RecordListWnd, TheRowLineShowsEachFieldOnceWithItsSeparator)
{
    CRecord* amber = reg.GetRecord(kAmber);
    amber->SetFieldText(kCavyTitlePrefix, "Ch");
    amber->SetFieldText(kCavyTitle, "Amber Queen");
    amber->SetFieldText(kCavyTitleStyle, "champion");
    reg.GetRecord(4)->SetFieldText(kCavyTitle, "Bramble King");
    reg.GetRecord(kSmall)->SetFieldText(kCavyTitleStyle, "champion");
    CRecordIndex* titled =
        MakeIndex(CTextFieldType().CreateItem(kCavyName), {kCavyTitlePrefix, kCavyTitle, kCavyBreed});
    Show(titled, kAmber);
    // A space joins the prefix to its title, while other fields are parted by a comma and a space.
    EXPECT_EQ(list.Line(0, FALSE), "Amber, Ch Amber Queen, Rex");
    EXPECT_EQ(list.Line(1, FALSE), "Bramble, Bramble King, Self") << "no prefix: the usual separator";
    EXPECT_EQ(list.Line(2, FALSE), "Small, Texel") << "empty fields are skipped";
    EXPECT_EQ(list.TitleColour(0), 0xFF000000u) << "no highlight until the titles are installed";
    // The lookup is consulted whenever a line is built, so the colour changes without binding the
    // list again.
    SetTitleHighlightLookup(HighlightChampions);
    EXPECT_EQ(list.TitleColour(0), RGB(200, 0, 0));
    EXPECT_EQ(list.TitleColour(2), 0xFF000000u) << "a style without a title highlights nothing";
    // Bramble has a title but no style, so the lookup finds nothing to highlight.
    EXPECT_EQ(list.TitleColour(1), 0xFF000000u);

    list.m_bFirstColumnOnly = TRUE;
    // The key and the first column remain. That column is the prefix, so the title is dropped too.
    EXPECT_EQ(list.Line(0, FALSE), "Amber, Ch");
    Show(byName, kAmber);
    // Changed after Show and still in effect below, because the flag is read when the line is
    // built.
    list.m_bFirstColumnOnly = FALSE;
    EXPECT_EQ(list.Line(0, FALSE), "Amber, Rex") << "the name key is the name column, shown once";
}

TEST_F(RecordListWnd, TheDesignGuardKeepsTheRecordWhileAFormIsDesigned)
{
    Show(byName, kAmber);
    SetFormDesignModeQuery(AlwaysDesigning);
    list.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(list.GetCurRecord(), 4) << "without the guard the row changes";
    // Refusal takes both the guard and a form being designed; the move above went through with
    // only the second.
    list.m_bDesignGuard = TRUE;
    CString reason;
    EXPECT_FALSE(list.CanLeave(reason));
    EXPECT_EQ(reason, "You need to finish designing the form before you can change the selected record");
    // The wheel is refused by its result, and the record stays where it was.
    EXPECT_FALSE(list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(-120))), 0));
    EXPECT_EQ(list.GetCurRecord(), 4);
    CMessageRecorder messages;
    Type("sm");
    EXPECT_EQ(list.GetCurRecord(), 4) << "typing is refused like the other keys";
    // Two characters were typed, but the reason is shown only once.
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0].find(std::string(reason)), 0u) << "the reason, as the keys show it";
    // The guard stays on; with nothing being designed it no longer holds the record, and the wheel
    // moves from Bramble to Small.
    SetFormDesignModeQuery(nullptr);
    list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(-120))), 0);
    EXPECT_EQ(list.GetCurRecord(), kSmall);
}
