/*
 * Checks that owner-drawn buttons, lists and combos are painted through WM_DRAWITEM, and that the
 * drawing calls behind classic control faces give the expected pixels. A draw request or click can
 * be taken by the control itself, through DrawItem or OnChildNotify, or by its parent, through
 * OnWndMsg or OnCommand. The helper classes note what they receive there. Grabbing a control's
 * widget forces the paint that sends the messages, so each test sets its state first, grabs, and
 * then reads the notes or pixels. The closing tests draw straight on the DrawTest fixture's DC
 * instead.
 */
#include "DrawFixture.h"

#include "platform/gui/Button.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Font.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/SysColors.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QHoverEvent>
#include <QWidget>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// An owner-drawn button that paints itself black and notes each draw and click it hears.
class CBlackButton : public CButton
{
public:
    std::vector<UINT> m_states;
    bool m_keepClicks = false;
    int m_clicks = 0;

    // Notes the state before painting, so the last entry of m_states belongs to the latest draw.
    // The fill covers the whole item rectangle, which lets the test look for black at the corners.
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        m_states.push_back(item->itemState);
        EXPECT_EQ(item->CtlType, ODT_BUTTON);
        EXPECT_EQ(item->hwndItem, m_hWnd);
        CDC* dc = CDC::FromHandle(item->hDC);
        ASSERT_NE(dc, nullptr);
        dc->FillSolidRect(&item->rcItem, RGB(0, 0, 0));
    }
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
            ++m_clicks;
            // Returning TRUE marks the click as handled, so it stops here and the parent's
            // OnCommand does not run. Otherwise the base class decides and the click goes on to
            // the parent.
            if (m_keepClicks) return TRUE;
        }
        return CButton::OnChildNotify(message, wParam, lParam, pResult);
    }
};

// A parent that counts the clicks that reach it.
class CClickCountParent : public CWnd
{
public:
    int m_clicks = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == BN_CLICKED) ++m_clicks;
        return CWnd::OnCommand(wParam, lParam);
    }
};

// Gives each test a fresh parent with one owner-drawn button, 40 wide and 20 high. The windows are
// destroyed in TearDown while both C++ objects are still alive.
class OwnerDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, "PellidorOwnerDrawTest", "", WS_OVERLAPPED, CRect(0, 0, 200, 100),
                                      nullptr, 0));
        ASSERT_TRUE(
            m_button.Create("Go", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 50, 30), &m_parent, 7));
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    CClickCountParent m_parent;
    CBlackButton m_button;
};

} // namespace

TEST_F(OwnerDrawTest, ButtonFaceIsDrawnByItsReflectedDrawItem)
{
    const QImage image = m_button.GetQWidget()->grab().toImage();
    ASSERT_FALSE(m_button.m_states.empty());
    // Looks at the last noted state because one grab may draw the button more than once.
    EXPECT_EQ(m_button.m_states.back() & (ODS_SELECTED | ODS_DISABLED), 0u);
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0u);
    // The button spans 10 to 50 across and 10 to 30 down, so in its own coordinates (39, 19) is
    // the last pixel inside it.
    EXPECT_EQ(image.pixel(39, 19) & 0xFFFFFF, 0u);

    m_button.EnableWindow(FALSE);
    // A new grab is needed so that the last noted state comes from a draw made after the button
    // was disabled.
    m_button.GetQWidget()->grab();
    EXPECT_NE(m_button.m_states.back() & ODS_DISABLED, 0u);
}

TEST_F(OwnerDrawTest, ReflectedClickKeptByTheControlNeverReachesTheParent)
{
    auto* widget = qobject_cast<QAbstractButton*>(m_button.GetQWidget());
    widget->click();
    EXPECT_EQ(m_button.m_clicks, 1);
    EXPECT_EQ(m_parent.m_clicks, 1);
    m_button.m_keepClicks = true;
    // The second click raises the button's count to 2, while the parent's stays at the 1 it got
    // from the first.
    widget->click();
    EXPECT_EQ(m_button.m_clicks, 2);
    EXPECT_EQ(m_parent.m_clicks, 1);
}

// A parent that notes the font each owner-drawn control's DC starts with.
class CFontNotingParent : public CWnd
{
public:
    std::vector<std::pair<UINT, HGDIOBJ>> m_fonts;

protected:
    // Takes WM_DRAWITEM before the base class can pass it on, which lets plain controls be used
    // without a DrawItem of their own. The font is read before anything is selected into the DC,
    // so it is the one the control supplied.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_DRAWITEM) {
            const auto* item = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
            CFont* font = CDC::FromHandle(item->hDC)->GetCurrentFont();
            // A DC without a current font is noted as a null handle, which then fails the
            // comparison with the real font instead of crashing.
            m_fonts.emplace_back(item->CtlType, font ? font->m_hObject : nullptr);
            *pResult = TRUE;
            return TRUE;
        }
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

TEST(OwnerDrawnRowsTest, RowsAndButtonFacesStartInTheControlsFont)
{
    CFontNotingParent parent;
    ASSERT_TRUE(parent.CreateEx(0, "PellidorOwnerDrawFontTest", "", WS_OVERLAPPED, CRect(0, 0, 300, 200),
                                nullptr, 0));
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(80, "MS Sans Serif"));
    CButton button;
    CListBox list;
    CComboBox combo;
    ASSERT_TRUE(button.Create("Go", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 50, 30), &parent, 7));
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
                            CRect(10, 40, 150, 120), &parent, 8));
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                             CRect(160, 40, 290, 140), &parent, 9));
    for (CWnd* control : {static_cast<CWnd*>(&button), static_cast<CWnd*>(&list), static_cast<CWnd*>(&combo)})
        control->SetFont(&font);
    list.AddString("VAT 20%");
    combo.AddString("Centre");
    combo.SetCurSel(0);
    for (CWnd* control : {static_cast<CWnd*>(&button), static_cast<CWnd*>(&list), static_cast<CWnd*>(&combo)})
        control->GetQWidget()->grab();
    for (const UINT kind : {UINT(ODT_BUTTON), UINT(ODT_LISTBOX), UINT(ODT_COMBOBOX)}) {
        // Takes the first draw noted for each kind; a control that never asked to be drawn stops
        // the test at the assertion below, before the end iterator is dereferenced.
        const auto drawn = std::find_if(parent.m_fonts.begin(), parent.m_fonts.end(),
                                        [kind](const auto& entry) { return entry.first == kind; });
        ASSERT_NE(drawn, parent.m_fonts.end()) << "kind " << kind;
        EXPECT_EQ(drawn->second, font.m_hObject) << "kind " << kind;
    }
    parent.DestroyWindow();
}

// A parent that notes which rows of an owner-drawn list are drawn highlighted.
class CRowStateParent : public CWnd
{
public:
    std::vector<int> m_highlighted;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_DRAWITEM) {
            const auto* item = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
            // A combo's closed field is drawn through the same message, marked ODS_COMBOBOXEDIT.
            // It is left out so that only rows of the opened list are counted.
            if (!(item->itemState & ODS_COMBOBOXEDIT) && (item->itemState & ODS_SELECTED))
                m_highlighted.push_back(int(item->itemID));
            *pResult = TRUE;
            return TRUE;
        }
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

TEST(OwnerDrawnRowsTest, AnOpenedListHighlightsTheCurrentRowNotOneTheMouseLeftLastTime)
{
    CRowStateParent parent;
    ASSERT_TRUE(
        parent.CreateEx(0, "PellidorOwnerDrawRowTest", "", WS_OVERLAPPED, CRect(0, 0, 300, 200), nullptr, 0));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                             CRect(10, 10, 200, 150), &parent, 9));
    for (const char* type : {"Cavies", "Contacts", "Matings"})
        combo.AddString(type);
    auto* widget = static_cast<QComboBox*>(combo.GetQWidget());
    // The list once open with the mouse over its last row, then closed.
    combo.SetCurSel(2);
    combo.ShowDropDown(TRUE);
    QWidget* rows = widget->view()->viewport();
    const QPoint last = widget->view()->visualRect(widget->model()->index(2, 0)).center();
    // Sent straight to the list's viewport, this stands in for a mouse resting on row 2, so the
    // test does not depend on the real pointer.
    QHoverEvent hover(QEvent::HoverMove, last, last, QPointF(-1, -1));
    QCoreApplication::sendEvent(rows, &hover);
    combo.ShowDropDown(FALSE);
    // Another record type chosen by the program, then the list opened again.
    combo.SetCurSel(0);
    combo.ShowDropDown(TRUE);
    // Drops whatever was noted while the list was opened and closed before, so only the grab below
    // counts.
    parent.m_highlighted.clear();
    rows->grab();
    combo.ShowDropDown(FALSE);
    // The braces make a vector holding one element, 0, so exactly one highlighted draw is allowed
    // and it must be the first row. A leftover highlight on row 2 would add a second entry.
    EXPECT_EQ(parent.m_highlighted, std::vector<int>{0});
    parent.DestroyWindow();
}

TEST_F(DrawTest, PushFrameIsRaisedAtRestAndSunkWhenPushed)
{
    // Two 20 by 20 frames with a gap of 10 between them. Right and bottom edges are exclusive, so
    // the last pixels are (19, 19) and (49, 19).
    CRect rest(0, 0, 20, 20), pushed(30, 0, 50, 20);
    EXPECT_TRUE(m_dc.DrawFrameControl(&rest, DFC_BUTTON, DFCS_BUTTONPUSH));
    EXPECT_TRUE(m_dc.DrawFrameControl(&pushed, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED));
    const auto brightness = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
    // Light top-left and dark bottom-right at rest; the other way round when pushed.
    EXPECT_GT(brightness(m_dc.GetPixel(0, 0)), brightness(m_dc.GetPixel(19, 19)));
    EXPECT_LT(brightness(m_dc.GetPixel(30, 0)), brightness(m_dc.GetPixel(49, 19)));
    EXPECT_EQ(m_dc.GetPixel(10, 10), GetSysColor(COLOR_BTNFACE));
    CRect other(0, 0, 10, 10);
    // A frame type other than DFC_BUTTON, here 3, must be reported as a failure.
    EXPECT_FALSE(m_dc.DrawFrameControl(&other, 3, 0));
}

TEST_F(DrawTest, DisabledStateTextIsEmbossedAndPrefixUnderlines)
{
    m_dc.SetTextColor(RGB(0, 0, 0));
    // The blue ground keeps pixels the text does not touch from being counted as black.
    m_dc.FillSolidRect(0, 0, 60, 30, RGB(0, 0, 255));
    EXPECT_TRUE(m_dc.DrawState(CPoint(2, 2), CSize(0, 0), "WWW", DST_TEXT | DSS_DISABLED));
    bool shadow = false, highlight = false, black = false;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 60; ++x) {
            const COLORREF c = m_dc.GetPixel(x, y);
            // Colours are compared exactly, so at least one pixel must carry the pure shadow
            // colour and one the pure highlight colour; blended edge pixels do not count.
            shadow |= c == GetSysColor(COLOR_BTNSHADOW);
            highlight |= c == GetSysColor(COLOR_BTNHIGHLIGHT);
            black |= c == RGB(0, 0, 0);
        }
    }
    EXPECT_TRUE(shadow);
    EXPECT_TRUE(highlight);
    EXPECT_FALSE(black);
    // Drawing in the disabled colours must leave the DC's own text colour as it was set.
    EXPECT_EQ(m_dc.GetTextColor(), RGB(0, 0, 0));

    m_dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    m_dc.DrawState(CPoint(2, 2), CSize(0, 0), "&W", DST_TEXT);
    const CRect plain = InkBounds();
    // Wipes the first text, which would otherwise still lie within the measured bounds.
    m_dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    m_dc.DrawState(CPoint(2, 2), CSize(0, 0), "&W", DST_PREFIXTEXT);
    // DST_TEXT draws the ampersand as a character, while DST_PREFIXTEXT takes it as the underline
    // mark, so the second text must be narrower.
    EXPECT_LT(InkBounds().Width(), plain.Width());
}
