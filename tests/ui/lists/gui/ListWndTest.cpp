// The list window: its rows, scrolling, keys, wheel, mouse, notifications and row colours, on a list of
// 20-pixel rows in a 200 by 200 client area (a page of 10 rows).

#include "ui/lists/gui/ListWnd.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/DC.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Keys.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WndClassRegistry.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// Sends real keyboard, wheel and mouse messages to a list window and checks the current row, the
// scroll position and the notices its parent receives. The fixture creates the parent, then the
// list as its child, and empties the notice log, so a test starts on row 0 with nothing recorded.
// The list subclass lets a test forbid rows, refuse to leave the current one and count edits. The
// colour test changes global preferences and has to put them back, and the last test binds lists
// through a dialog template without the fixture.
constexpr UINT kRowListId = 100;
constexpr int kRowHeight = 20;

// One notification flattened to plain values, so a test can read it after the message that caused
// it has returned. Which fields carry a meaning depends on the code.
struct CNoticeRecord
{
    UINT code;
    int row;
    int flags;
    int x;
    int y;
};

class CNoticeParent : public CWnd
{
public:
    std::vector<CNoticeRecord> notices;

protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        // The common header comes first in the longer structures, so the code is read through it
        // before lParam is cast to the structure that code calls for.
        const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
        // Row -2 marks a notice whose row was not read, which keeps it apart from -1, the row of a
        // context click below the last row.
        CNoticeRecord notice{hdr->code, -2, 0, 0, 0};
        if (hdr->code == LWN_ACTIVATE) {
            const auto* activate = reinterpret_cast<const NMLISTACTIVATE*>(lParam);
            notice.row = activate->nRow;
            notice.flags = activate->nFlags;
        } else if (hdr->code == LWN_CONTEXTMENU) {
            const auto* menu = reinterpret_cast<const NMLISTCONTEXTMENU*>(lParam);
            notice = {hdr->code, menu->nRow, menu->nFlags, menu->x, menu->y};
        }
        notices.push_back(notice);
        *pResult = 0;
        return TRUE;
    }
};

class CRowList : public CListWnd
{
public:
    std::set<int> unselectable;
    int edits = 0;
    // Not empty: the current row may not be left, for this reason.
    CString refusal;

    int TopRow() const { return m_nTopRow; }
    int RowsPerPage() const { return m_nRowsPerPage; }
    int VScrollMax() const { return m_nVScrollMax; }
    void UseButtonColours() { m_bWindowColours = FALSE; }
    using CListWnd::GetRowColours;

protected:
    // Fills the row with its background and draws no text. The colours come from the same
    // GetRowColours that the colour test calls directly.
    void DrawRow(CDC* pDC, int left, int top, int right, int bottom, int nRow, BOOL bCurrent) override
    {
        COLORREF text, back;
        GetRowColours(text, back, bCurrent, nRow);
        pDC->FillSolidRect(left, top, right - left, bottom - top, back);
    }
    BOOL IsRowSelectable(int nRow) override { return unselectable.count(nRow) == 0; }
    void OnEditCurrent() override { ++edits; }
    // One string serves as both answer and reason: while it is empty the row may be left, and any
    // text in it forbids that.
    BOOL CanLeaveRow(CString& strReason) override
    {
        strReason = refusal;
        return refusal.IsEmpty();
    }
};

// Packs client coordinates as a mouse message carries them, x in the low word and y in the high
// word. Going through short keeps the 16-bit pattern of a negative coordinate, so -1 becomes
// 0xFFFF.
LPARAM PointParam(int x, int y)
{
    return MAKELPARAM(WORD(short(x)), WORD(short(y)));
}

class ListWnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "Lists", WS_POPUP, 0, 0, 300, 300, nullptr,
                                      nullptr));
        m_list.Register(kRowListId);
        ASSERT_TRUE(m_list.Create("LISTWND", "", WS_VISIBLE, CRect(0, 0, 200, 200), &m_parent, kRowListId));
        m_list.SetExtent(150, kRowHeight);
        m_list.SetRowCount(50);
        // Drops whatever creating and filling the list may have reported, so that tests can
        // compare the whole log.
        m_parent.notices.clear();
    }
    void TearDown() override
    {
        m_list.DestroyWindow();
        m_parent.DestroyWindow();
    }

    BOOL Wheel(short delta, UINT flags = 0)
    {
        // The signed turn travels in the high word and the key flags in the low one. The result
        // tells whether the list acted on the wheel.
        return BOOL(m_list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(WORD(flags), WORD(delta)), 0));
    }
    void Key(UINT key) { m_list.SendMessage(WM_KEYDOWN, key, 0); }
    std::vector<UINT> Codes() const
    {
        std::vector<UINT> codes;
        for (const CNoticeRecord& notice : m_parent.notices)
            codes.push_back(notice.code);
        return codes;
    }

    CNoticeParent m_parent;
    CRowList m_list;
};

} // namespace

TEST_F(ListWnd, LaysOutAPageOfRowsWithAVerticalBar)
{
    EXPECT_EQ(m_list.RowsPerPage(), 10);
    EXPECT_EQ(m_list.GetCurSel(), 0);
    EXPECT_TRUE(m_list.GetStyle() & WS_VSCROLL);
    EXPECT_FALSE(m_list.GetStyle() & WS_HSCROLL) << "150 wide rows fit beside the bar";
    // The largest top row is the row count less one page: 50 - 10 = 40.
    EXPECT_EQ(m_list.VScrollMax(), 40);
}

TEST_F(ListWnd, WheelMovesBySelectableRowsNeverMoreThanAPage)
{
    // One notch is 120 and moves one selectable row, so from 5 a notch up passes 4 and 3 and lands
    // on 2. The limit of a page counts plain rows: 2400 is twenty notches, yet from 12 the list
    // stops at 12 - 10 = 2, although rows 3 and 4 lie between and cannot be selected.
    const struct
    {
        int from;
        short delta;
        int to;
    } cases[] = {
        {5, -120, 6}, {5, -360, 8}, {5, 120, 2}, {5, -2400, 15}, {12, 2400, 2}, {2, -120, 5}, {6, 120, 5},
    };
    // Rows 3 and 4 are skipped.
    m_list.unselectable = {3, 4};
    for (const auto& c : cases) {
        m_list.SetCurSel(c.from);
        m_parent.notices.clear();
        EXPECT_TRUE(Wheel(c.delta));
        EXPECT_EQ(m_list.GetCurSel(), c.to) << c.from << " by " << c.delta;
        EXPECT_EQ(Codes(), std::vector<UINT>{LWN_SELCHANGE}) << c.from << " by " << c.delta;
    }
    m_list.SetCurSel(5);
    // With Shift or Ctrl held the list declines the wheel and leaves the row alone.
    EXPECT_FALSE(Wheel(-120, MK_SHIFT));
    EXPECT_FALSE(Wheel(-120, MK_CONTROL));
    EXPECT_EQ(m_list.GetCurSel(), 5);
}

TEST_F(ListWnd, WithNoSelectableRowBelowDownAndTheWheelScrollOneRow)
{
    // Leaves row 5 as the last selectable one, so a downward step has nowhere to take the
    // selection and moves the view instead.
    for (int row = 6; row < 50; ++row)
        m_list.unselectable.insert(row);
    m_list.SetCurSel(5);
    Key(VK_DOWN);
    EXPECT_EQ(m_list.GetCurSel(), 5);
    EXPECT_EQ(m_list.TopRow(), 1);
    EXPECT_TRUE(Wheel(-120));
    EXPECT_EQ(m_list.GetCurSel(), 5);
    EXPECT_EQ(m_list.TopRow(), 2);
    // Scrolling alone is not a selection change, so the parent hears nothing.
    EXPECT_TRUE(m_parent.notices.empty());
}

TEST_F(ListWnd, KeysMoveTheCurrentRowAndScroll)
{
    m_list.SetCurSel(3);
    Key(VK_PRIOR);
    EXPECT_EQ(m_list.GetCurSel(), 0) << "Page Up from row 3 with a page of 10";
    Key(VK_NEXT);
    EXPECT_EQ(m_list.GetCurSel(), 10);
    EXPECT_EQ(m_list.TopRow(), 1) << "the new row is the last whole row";
    Key(VK_END);
    EXPECT_EQ(m_list.GetCurSel(), 49);
    // The last page starts at 49 - 9 = 40, with row 49 as its tenth row.
    EXPECT_EQ(m_list.TopRow(), 40);
    Key(VK_HOME);
    EXPECT_EQ(m_list.GetCurSel(), 0);
    EXPECT_EQ(m_list.TopRow(), 0);
    Key(VK_UP);
    EXPECT_EQ(m_list.GetCurSel(), 0);
    // Four notices for the four keys that moved the row. Neither SetCurSel(3) nor Up on row 0
    // sends one.
    EXPECT_EQ(Codes(), (std::vector<UINT>{LWN_SELCHANGE, LWN_SELCHANGE, LWN_SELCHANGE, LWN_SELCHANGE}));
    Key(VK_F2);
    EXPECT_EQ(m_list.edits, 1);
}

TEST_F(ListWnd, MouseAndKeyboardNotifyTheParent)
{
    // With 20-pixel rows, y = 45 falls in row 2 (40 to 59).
    m_list.SendMessage(WM_LBUTTONDOWN, 0, PointParam(10, 45));
    EXPECT_EQ(m_list.GetCurSel(), 2);
    EXPECT_EQ(m_list.edits, 0);
    m_list.SendMessage(WM_LBUTTONDOWN, 0, PointParam(10, 45));
    EXPECT_EQ(m_list.edits, 1) << "a click on the current row edits it";
    // The second click sends a selection notice too, although the row stays the same; Up on row 0
    // sends none.
    EXPECT_EQ(Codes(), (std::vector<UINT>{LWN_SELCHANGE, LWN_SELCHANGE}));

    m_parent.notices.clear();
    m_list.SendMessage(WM_LBUTTONDBLCLK, MK_SHIFT | MK_CONTROL, PointParam(10, 65));
    ASSERT_EQ(m_parent.notices.size(), 2u);
    EXPECT_EQ(m_parent.notices[1].code, LWN_ACTIVATE);
    EXPECT_EQ(m_parent.notices[1].row, 3);
    // The flags are the mouse message's key bits: MK_SHIFT (4) plus MK_CONTROL (8).
    EXPECT_EQ(m_parent.notices[1].flags, 12);

    // A right click below the last row.
    m_list.SetRowCount(4);
    // Four rows end at y = 80, so the click at y = 150 hits no row. Row 3 is still current, which
    // the keyboard menu below relies on.
    m_parent.notices.clear();
    m_list.SendMessage(WM_RBUTTONDOWN, MK_SHIFT, PointParam(30, 150));
    ASSERT_EQ(m_parent.notices.size(), 1u);
    const CNoticeRecord& click = m_parent.notices[0];
    EXPECT_EQ(click.code, LWN_CONTEXTMENU);
    EXPECT_EQ(click.row, -1);
    EXPECT_EQ(click.flags, 4);
    EXPECT_EQ(click.x, 30);
    EXPECT_EQ(click.y, 150);

    m_parent.notices.clear();
    // A position of -1, -1 is how Windows marks a menu asked for from the keyboard. The list then
    // reports its current row and passes the -1s on.
    m_list.SendMessage(WM_CONTEXTMENU, WPARAM(m_list.m_hWnd), MAKELPARAM(0xFFFF, 0xFFFF));
    ASSERT_EQ(m_parent.notices.size(), 1u);
    EXPECT_EQ(m_parent.notices[0].row, 3);
    EXPECT_EQ(m_parent.notices[0].x, -1);
    EXPECT_EQ(m_parent.notices[0].y, -1);
}

TEST_F(ListWnd, RefusedLeavingKeepsTheRowAndSaysWhyExceptForTheWheel)
{
    CMessageRecorder recorder;
    m_list.SetCurSel(4);
    // Set only once row 4 is current, so the refusal cannot get in the way of reaching it.
    m_list.refusal = "Finish the entry first";
    Key(VK_DOWN);
    // y = 125 lies in row 6, so this click has to leave row 4 and is refused.
    m_list.SendMessage(WM_LBUTTONDOWN, 0, PointParam(10, 125));
    EXPECT_FALSE(Wheel(-120));
    EXPECT_EQ(m_list.GetCurSel(), 4);
    ASSERT_EQ(recorder.Texts().size(), 2u) << "the key and the click say why, the wheel does not";
    // rfind limited to position 0 tests only the beginning, as the message may go on after the
    // reason.
    for (const std::string& text : recorder.Texts())
        EXPECT_EQ(text.rfind("Finish the entry first", 0), 0u) << text;
    EXPECT_TRUE(m_parent.notices.empty());
}

TEST_F(ListWnd, EmptyListHasNoCurrentRowAndPaintsTheWindowColour)
{
    m_list.SetRowCount(0);
    EXPECT_EQ(m_list.GetCurSel(), -1);
    EXPECT_FALSE(Wheel(-120));
    Key(VK_DOWN);
    EXPECT_EQ(m_list.GetCurSel(), -1);
    const QImage picture = m_list.GetQWidget()->grab().toImage();
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(picture.pixelColor(50, 50), QColor(GetRValue(window), GetGValue(window), GetBValue(window)));

    // No row height: no bars, and the same empty window.
    m_list.SetRowCount(50);
    m_list.SetExtent(150, 0);
    EXPECT_FALSE(m_list.GetStyle() & (WS_VSCROLL | WS_HSCROLL));
    EXPECT_EQ(m_list.GetQWidget()->grab().toImage().pixelColor(50, 50),
              QColor(GetRValue(window), GetGValue(window), GetBValue(window)));
}

TEST_F(ListWnd, ButtonColourRowsShadeEvenRowsAndTakePreferences)
{
    m_list.UseButtonColours();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Adds a tenth to a channel in whole numbers, capped at 255: 200 becomes 220, while 240 would
    // become 264 and stays at 255.
    auto lighten = [](int c) { return std::min(255, c + c * 10 / 100); };
    const COLORREF alternate =
        RGB(BYTE(lighten(GetRValue(face))), BYTE(lighten(GetGValue(face))), BYTE(lighten(GetBValue(face))));
    COLORREF text, back;
    m_list.GetRowColours(text, back, FALSE, 2);
    EXPECT_EQ(back, alternate);
    m_list.GetRowColours(text, back, FALSE, 3);
    EXPECT_EQ(back, face);
    // The current row in the desktop's selection colours.
    m_list.GetRowColours(text, back, TRUE, 2);
    EXPECT_EQ(back, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(text, GetSysColor(COLOR_HIGHLIGHTTEXT));

    AlternatingIndexBackgroundColours = FALSE;
    m_list.GetRowColours(text, back, FALSE, 2);
    EXPECT_EQ(back, face);
    AlternatingIndexBackgroundColours = TRUE;

    // Once set, these replace the button face and its lighter shade: odd rows take EntBg, even
    // rows EntBgAlternate.
    EntBg = RGB(1, 2, 3);
    EntBgAlternate = RGB(4, 5, 6);
    EntColour = RGB(7, 8, 9);
    m_list.GetRowColours(text, back, FALSE, 1);
    EXPECT_EQ(back, RGB(1, 2, 3));
    EXPECT_EQ(text, RGB(7, 8, 9));
    m_list.GetRowColours(text, back, FALSE, 0);
    EXPECT_EQ(back, RGB(4, 5, 6));

    // Text equal to the background takes the current-row text; still equal, grey on white.
    EntColour = RGB(1, 2, 3);
    m_list.GetRowColours(text, back, FALSE, 1);
    EXPECT_EQ(text, GetSysColor(COLOR_BTNHIGHLIGHT));
    // Now the replacement text colour equals the background as well, so the second fallback sets
    // both colours.
    EntBg = EntColour = GetSysColor(COLOR_BTNHIGHLIGHT);
    m_list.GetRowColours(text, back, FALSE, 1);
    EXPECT_EQ(text, COLORREF(0xC0C0C0));
    EXPECT_EQ(back, COLORREF(0xFFFFFF));
    // The preferences are globals that outlive the fixture, so the test's colours must not stay in
    // them. The checks above are EXPECTs, so these lines run even when one fails.
    EntColour = 0;
    EntBg = EntBgAlternate = 0xFF000000;
}

TEST(ListWndBinding, TemplateControlsBindToTheirAnnouncedListsHoweverMany)
{
    constexpr int kLists = 25;
    // The lists live on the heap, so their addresses stay put while the vector grows; the binding
    // is checked by address.
    std::vector<std::unique_ptr<CRowList>> lists;
    std::vector<CDialogTemplateItem> items;
    for (int i = 0; i < kLists; ++i) {
        lists.push_back(std::make_unique<CRowList>());
        lists.back()->Register(UINT(200 + i));
        CDialogTemplateItem item = TemplateItem(0x82, DWORD(200 + i), WS_VISIBLE, 2, short(2 + i * 4), 40, 4);
        item.m_nClassOrdinal = -1;
        item.m_strClass = "LISTWND";
        items.push_back(item);
    }
    // Same window class as the lists, but with an id no list was registered for.
    CDialogTemplateItem stray = items.back();
    stray.m_nId = 299;
    items.push_back(stray);
    CDialogTemplate dlgTemplate = MakeTemplate(WS_POPUP, 100, 120, "Lists", {});
    dlgTemplate.m_items = items;
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(dlgTemplate));
    // The dialog must return the very objects registered above, not some other wrapper around the
    // same window.
    for (int i = 0; i < kLists; ++i)
        EXPECT_EQ(dialog.GetDlgItem(200 + i), lists[size_t(i)].get()) << i;
    CWnd* unbound = dialog.GetDlgItem(299);
    ASSERT_NE(unbound, nullptr);
    EXPECT_FALSE(unbound->IsKindOf(RUNTIME_CLASS(CListWnd)));
    dialog.DestroyWindow();
}
