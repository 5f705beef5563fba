// The column list: column layout with stored and spare widths, dragged widths, the cells asked of the
// parent, and the cell cursor.

#include "ui/lists/gui/ColumnListWnd.h"

#include "persist/SettingsGroups.h"
#include "platform/base/AppProfile.h"
#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "platform/gui/Keys.h"
#include "platform/gui/WndClassRegistry.h"
#include "platform/gui/Cursor.h"
#include "ui/lists/gui/ColumnExtents.h"
#include "ui/lists/gui/ListCursors.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "ui/lists/gui/ListFonts.h"

#include <QCursor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT kColumnListId = 120;

// One notification from the list, either to draw or to edit a cell. The data is the number given
// to AddColumn for that column, and selected stays FALSE for an edit.
struct CCellRecord
{
    UINT code;
    int row;
    int column;
    int data;
    BOOL selected;
    CRect rect;
};

// Stands in for the window that owns the cell texts: it records each draw and edit request in
// order of arrival and answers a draw request by painting a text.
class CCellParent : public CWnd
{
public:
    std::vector<CCellRecord> cells;

protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        // Both notifications begin with an NMHDR, so the code is read through that first and then
        // decides which larger structure lParam points to.
        const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
        if (hdr->code == LWN_DRAWCELL) {
            const auto* draw = reinterpret_cast<const NMLISTDRAWCELL*>(lParam);
            cells.push_back(
                {hdr->code, draw->nRow, draw->nColumn, draw->nData, draw->bSelected, draw->rcCell});
            // The sender does the drawing with the colours it passed along. The cast holds because
            // the column list is the one child this parent is given.
            auto* list = static_cast<CColumnListWnd*>(CWnd::FromHandle(hdr->hwndFrom));
            const CRect& r = draw->rcCell;
            list->DrawCellText(CDC::FromHandle(draw->hDC), r.left, r.top, r.right, r.bottom, draw->bSelected,
                               draw->crText, draw->crBack, "A cell text");
        } else if (hdr->code == LWN_EDITCELL) {
            const auto* edit = reinterpret_cast<const NMLISTEDITCELL*>(lParam);
            cells.push_back({hdr->code, edit->nRow, edit->nColumn, edit->nData, FALSE, edit->rcCell});
        }
        *pResult = 0;
        // Every notification counts as handled, also those with a code that is not recorded.
        return TRUE;
    }
};

// Gives the tests access to the inherited divider search and layout measures.
class CTestColumnList : public CColumnListWnd
{
public:
    using CColumnListWnd::GetDividerAt;
    int HeaderHeight() const { return m_nHeaderHeight; }
    int FooterHeight() const { return m_nFooterHeight; }
    int RowHeight() const { return m_nRowHeight; }
    int TotalExtent() const { return m_nTotalWidth; }
    int CurColumn() const { return m_nCurColumn; }
};

// The casts through short and WORD keep a negative coordinate as its 16-bit pattern and stop it
// from spilling into the other half of the LPARAM.
LPARAM ClientPoint(int x, int y)
{
    return MAKELPARAM(WORD(short(x)), WORD(short(y)));
}

class ColumnListWnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The stored widths are shared by the whole process. They are cleared before and after
        // each test, since a leftover width would change the layout.
        ClearColumnExtents();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "Columns", WS_POPUP, 0, 0, 400, 300, nullptr,
                                      nullptr));
        m_list.Register(kColumnListId);
        ASSERT_TRUE(
            m_list.Create("LISTWND", "", WS_VISIBLE, CRect(0, 0, 300, 200), &m_parent, kColumnListId));
    }
    void TearDown() override
    {
        // The child window goes first, while its parent still exists.
        m_list.DestroyWindow();
        m_parent.DestroyWindow();
        ClearColumnExtents();
        SettingsChanged = FALSE;
    }

    // Three columns of fixed widths 50, 60 and 70 without headings.
    void AddFixedColumns(const char* firstKey = "t_a", const char* secondKey = "t_b")
    {
        m_list.ResetColumns();
        // A negative width is in pixels; a positive one counts characters.
        m_list.AddColumn("", -50, 0, firstKey, 1);
        m_list.AddColumn("", -60, 0, secondKey, 2);
        m_list.AddColumn("", -70, 0, "t_c", 3);
        m_list.LayoutColumns();
    }
    std::vector<int> Widths() const
    {
        std::vector<int> widths;
        for (int i = 0; i < m_list.GetColumnCount(); ++i)
            widths.push_back(m_list.GetColumn(i).nWidth);
        return widths;
    }

    CCellParent m_parent;
    CTestColumnList m_list;
};

} // namespace

TEST_F(ColumnListWnd, SpareWidthGoesToColumnsWithoutStoredWidths)
{
    // 189 pixels of columns in 300: 111 to share.
    AddFixedColumns();
    // 111 / 3 is 37 for each column: 50 becomes 87, 60 becomes 97 and 70 becomes 107.
    EXPECT_EQ(Widths(), (std::vector<int>{87, 97, 107}));
    EXPECT_EQ(m_list.TotalExtent(), 300);
    // The second column's text starts at 91: 1 pixel before the first column, its 87, 1 pixel
    // after it and 2 before the second.
    EXPECT_EQ(m_list.GetColumn(1).x, 1 + 87 + 1 + 2);

    StoreColumnExtent("t_a", 40);
    AddFixedColumns();
    // A column with a stored width takes no share. The columns now need 40 + 60 + 70 + 9 = 179
    // pixels, and the 121 left give 60 to each of the other two, with one odd pixel over.
    EXPECT_EQ(Widths(), (std::vector<int>{40, 120, 130}));

    StoreColumnExtent("t_b", 50);
    StoreColumnExtent("t_c", 60);
    AddFixedColumns();
    EXPECT_EQ(Widths(), (std::vector<int>{40, 50, 60})) << "all stored: the spare width stays empty";
}

TEST_F(ColumnListWnd, SpareWidthIsWeightedByRequestedCharacters)
{
    m_list.ResetColumns();
    m_list.AddColumn("", 1);
    m_list.AddColumn("", 3);
    m_list.LayoutColumns();
    const int average = GetListFontMetrics().tmAveCharWidth;
    // Before the sharing a column is as wide as its characters at the average width, but at least
    // 10 pixels, so that much is taken off to find its share.
    const int extraFirst = m_list.GetColumn(0).nWidth - std::max(10, average);
    const int extraSecond = m_list.GetColumn(1).nWidth - std::max(10, 3 * average);
    EXPECT_GT(extraFirst, 0);
    // An exact factor of 3 needs a share in whole pixels per requested character; rounding each
    // column's share by itself could miss it.
    EXPECT_EQ(extraSecond, 3 * extraFirst);
}

TEST_F(ColumnListWnd, HeadingsWidenColumnsAndFixTheStrips)
{
    // A list of 40 pixels is narrower than its columns, so there is no spare width to blur the
    // widths checked below.
    m_list.MoveWindow(0, 0, 40, 200);
    const CString heading = "A long column heading";
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The heading is measured in the bold font the list uses for it, and the earlier font is
    // selected again before the device context goes.
    CFont* previous = dc.SelectObject(GetListBoldFont());
    const int headingWidth = dc.GetTextExtent(heading).cx;
    dc.SelectObject(previous);
    m_list.ResetColumns();
    m_list.AddColumn(heading, -5, 4);
    m_list.AddColumn("", -300, 4);
    m_list.LayoutColumns();
    // The first column asked for 5 pixels, but its heading needs more and wins, with 10 pixels of
    // room added.
    EXPECT_EQ(Widths(), (std::vector<int>{headingWidth + 10, 300}));
    EXPECT_EQ(m_list.HeaderHeight(), GetListBoldFontHeight() + 6);
    EXPECT_EQ(m_list.FooterHeight(), 2);
    EXPECT_EQ(m_list.RowHeight(), 15);
}

TEST_F(ColumnListWnd, DraggedWidthsAreStoredAndLimited)
{
    // The first column has no key, so its width could not be stored and its divider cannot be
    // dragged.
    AddFixedColumns("", "t_b");
    m_parent.ShowWindow(SW_SHOW);
    // 87 and 97 are the widths after sharing, as in the spare width test, which puts the dividers
    // at 89 and 189.
    const int firstEnd = m_list.GetColumn(0).x + 87 + 1;
    const int secondEnd = m_list.GetColumn(1).x + 97 + 1;
    EXPECT_EQ(m_list.GetDividerAt(firstEnd), -1) << "a column without a key";
    // A divider can be caught up to 2 pixels to its right: 191 still hits, 192 does not.
    EXPECT_EQ(m_list.GetDividerAt(secondEnd + 2), 1);
    EXPECT_EQ(m_list.GetDividerAt(secondEnd + 3), -1);
    EXPECT_EQ(m_list.GetDividerAt(m_list.TotalExtent()), -1) << "the last column";

    // Over a divider the pointer shows the divider cursor.
    CPoint screen(secondEnd, 50);
    m_list.ClientToScreen(&screen);
    // WM_SETCURSOR carries a hit code but no position, so the real pointer has to be over the
    // divider. The check after it stops the test where the pointer cannot be moved.
    QCursor::setPos(screen.x, screen.y);
    ASSERT_EQ(QCursor::pos(), QPoint(screen.x, screen.y));
    EXPECT_TRUE(m_list.SendMessage(WM_SETCURSOR, WPARAM(m_list.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), LoadListCursor(IDC_COLUMN_DIVIDER));

    // The width is saved when the drag ends, not left for the exit: on the disk before anything else.
    const CTempSettingsFolder settings;
    // Groups registered elsewhere are dropped, so the save at the end of the drag runs this one
    // group, under the names set next.
    ResetSettingsGroupsForTests();
    AfxGetAppProfile().SetRegistryKey("Quilbo Ltd");
    AfxGetAppProfile().SetProfileName("Test");
    RegisterSettingsGroup(ExchangeListWindowSettings);
    SettingsChanged = FALSE;
    m_list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(secondEnd, 50));
    m_list.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(secondEnd - 30, 50));
    m_list.SendMessage(WM_LBUTTONUP, 0, ClientPoint(secondEnd - 30, 50));
    // Dragging 30 pixels to the left takes 97 down to 67, and the next column moves along by the
    // same 30.
    EXPECT_EQ(m_list.GetColumn(1).nWidth, 67);
    EXPECT_EQ(LookupColumnExtent("t_b"), 67);
    EXPECT_EQ(m_list.GetColumn(2).x, secondEnd - 30 + 2);
    // The flag is down again because the drag has already written the settings.
    EXPECT_FALSE(SettingsChanged);
    EXPECT_NE(settings.FileText().find("[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Test\\ListWindows]\n"
                                       "\"Extents\"=\"8,b,1,t_b=67\"\n"),
              std::string::npos)
        << settings.FileText();
    ResetSettingsGroupsForTests();

    // The drag stops 4 pixels right of the column's start: 3 pixels or less is refused.
    const int start = m_list.GetColumn(1).x;
    const int end = start + 67 + 1;
    m_list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(end, 50));
    // Released at x 0, left of the column's start at 91, the drag would give a negative width, so
    // 67 stays.
    m_list.SendMessage(WM_LBUTTONUP, 0, ClientPoint(0, 50));
    EXPECT_EQ(m_list.GetColumn(1).nWidth, 67);
}

TEST_F(ColumnListWnd, CellsAreAskedOfTheParentAndTheCellCursorEdits)
{
    m_list.m_bCellMode = TRUE;
    AddFixedColumns();
    m_list.SetRowCount(3);
    m_list.SetCurSel(1);
    // Forgets requests from any earlier painting, so the count below belongs to this one grab: 3
    // rows by 3 columns are 9 cells.
    m_parent.cells.clear();
    const QImage picture = m_list.GetQWidget()->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    ASSERT_EQ(m_parent.cells.size(), 9u);
    for (const CCellRecord& cell : m_parent.cells) {
        EXPECT_EQ(cell.code, LWN_DRAWCELL);
        EXPECT_EQ(cell.data, cell.column + 1);
        // In cell mode the selection marks the single cell under the cell cursor, not the whole
        // row.
        EXPECT_EQ(cell.selected, cell.row == 1 && cell.column == 0) << cell.row << ", " << cell.column;
    }

    // A point 2 pixels into row 1, below the header and one full row.
    const int rowY = m_list.HeaderHeight() + m_list.RowHeight() + 2;
    const int secondX = m_list.GetColumn(1).x + 5;
    // The first click on another cell just moves the cell cursor there; the second, on the cell
    // that already has it, asks for the edit.
    m_list.SendMessage(WM_LBUTTONDOWN, 0, ClientPoint(secondX, rowY));
    EXPECT_EQ(m_list.CurColumn(), 1);
    m_parent.cells.clear();
    m_list.SendMessage(WM_LBUTTONDOWN, 0, ClientPoint(secondX, rowY));
    ASSERT_EQ(m_parent.cells.size(), 1u);
    const CCellRecord& edit = m_parent.cells[0];
    EXPECT_EQ(edit.code, LWN_EDITCELL);
    EXPECT_EQ(edit.row, 1);
    EXPECT_EQ(edit.column, 1);
    EXPECT_EQ(edit.data, 2);
    // The rectangle for editing covers the whole cell: the column's text area plus 2 pixels on its
    // left and 1 on its right.
    EXPECT_EQ(edit.rect.left, m_list.GetColumn(1).x - 2);
    EXPECT_EQ(edit.rect.right, m_list.GetColumn(1).x + 97 + 1);

    m_list.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(m_list.CurColumn(), 2);
    // On the last column the key has nowhere to go, and the cursor does not wrap round to the
    // first.
    m_list.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(m_list.CurColumn(), 2);
}
