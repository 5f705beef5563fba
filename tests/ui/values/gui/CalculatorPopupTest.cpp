// The calculator popup: its arithmetic from left to right, the error state, the display's limits, the
// keyboard and the mouse, its layout and placement, and what its owner hears when it closes.

#include "ui/values/gui/CalculatorPopup.h"

#include "ui/desktop/CalculatorKey.h"
#include "platform/gui/SystemParameters.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/PopupOwner.h"
#include "ui/drawing/SystemColours.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

namespace {

// Joins the two halves of a posted result into the double again. The casts to DWORD cut each half
// to 32 bits; without the one on lParam, a sign-extended low half would overwrite the high half
// with ones.
double ResultOf(const PostedToOwner& posted)
{
    return std::bit_cast<double>((std::uint64_t(DWORD(posted.wParam)) << 32) | DWORD(posted.lParam));
}

// Opens calculators over an owner window that records what is posted to it. The popup's handle is
// kept beside its pointer, so IsOpen can ask about a popup that has closed without touching the
// object, which the fixture never deletes.
class CalculatorPopup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RefreshSystemColours();
        ASSERT_TRUE(m_font.CreatePointFont(80, "MS Sans Serif"));
        ASSERT_TRUE(m_owner.Open());
        m_owner.SetFont(&m_font);
    }
    void TearDown() override
    {
        // The owner goes first, then the messages still waiting are handled, so that nothing left
        // over from one test runs during the next.
        m_owner.DestroyWindow();
        PumpPending();
        SetWorkAreaForTests(CRect());
    }

    // Opens a popup and waits until it has the focus. The checks are EXPECT, not ASSERT, because a
    // fatal assertion needs a function returning void. The default position leaves 20 pixels
    // between the top and the bottom of the imagined button.
    CCalculatorPopup* Open(double value, int x = 60, int y = 100, int yTop = 80)
    {
        m_popup = new CCalculatorPopup(x, y, x + 20, yTop, &m_owner, value);
        m_hWndPopup = m_popup->m_hWnd;
        EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == m_popup; }));
        return m_popup;
    }
    bool IsOpen() const { return IsWindow(m_hWndPopup) != FALSE; }
    // Types the characters on the keyboard.
    void Type(const char* keys) { QTest::keyClicks(m_popup->GetQWidget(), keys); }
    void Press(Qt::Key key) { QTest::keyClick(m_popup->GetQWidget(), key); }

    // Finds a key by its caption. A missing one is recorded as a failure here, with the label,
    // because a null pointer alone would not say which key was wanted.
    CCalculatorKey* KeyLabelled(const char* label) const
    {
        for (int i = 0; i < m_popup->m_keys.GetSize(); ++i) {
            auto* key = static_cast<CCalculatorKey*>(m_popup->m_keys[i]);
            if (key->m_strCaption == label) return key;
        }
        ADD_FAILURE() << "no key " << label;
        return nullptr;
    }
    // The widget position of a client point.
    QPoint WidgetPoint(CPoint point) const
    {
        // The point goes by way of the screen, since client coordinates and widget coordinates
        // need not have the same origin.
        m_popup->ClientToScreen(&point);
        return m_popup->GetQWidget()->mapFromGlobal(QPoint(point.x, point.y));
    }
    QPoint KeyCentre(const char* label) const
    {
        return WidgetPoint(KeyLabelled(label)->m_rect.CenterPoint());
    }

    CFont m_font;
    CPopupOwner m_owner;
    CCalculatorPopup* m_popup = nullptr;
    HWND m_hWndPopup = nullptr;
};

struct Sum
{
    double start;
    const char* keys;
    const char* display;
};

TEST_F(CalculatorPopup, WorksFromLeftToRight)
{
    // There is no precedence: 2+3*4= gives (2+3)*4 = 20. A percent after * or / works on the
    // number before it, so 200*10% and 200/10% both show 20, while after + it shows 0. A second +
    // adds the shown number again, so 5++ is 10. A second decimal point is ignored. The key e
    // clears only the entry, so 5+3e= is 5+0, while c clears the pending sum too. A starting value
    // is replaced by the first digit typed but can be worked on: 12.5*2= is 25.
    const Sum sums[] = {
        {0, "2+3*4=", "20."}, {0, "200*10%", "20."}, {0, "200/10%", "20."}, {0, "200+10%", "0."},
        {0, "5++", "10."},    {0, "7-9=", "-2."},    {0, "1.5*4=", "6."},   {0, "10/4=", "2.5"},
        {0, "0", "0."},       {0, ".0", "0.0"},      {0, "007", "7."},      {0, "1.2.3", "1.23"},
        {12.5, "", "12.5"},   {12.5, "7", "7."},     {12.5, "*2=", "25."},  {12, "", "12."},
        {0, "123\b", "12."},  {0, "5+\b", "5."},     {0, "1\b", "0."},      {0, "5+3e=", "5."},
        {0, "5+3c", "0."},    {0, "5+3c2=", "2."},   {-3, "", "-3."},       {0, "2=3=", "3."},
    };
    for (const Sum& sum : sums) {
        SCOPED_TRACE(std::string(sum.keys) + " from " + std::to_string(sum.start));
        // Every sum gets a new popup, so no pending operation or half-typed number can leak into
        // the next row.
        Open(sum.start);
        Type(sum.keys);
        EXPECT_STREQ(m_popup->GetDisplayText(), sum.display);
        m_popup->DestroyWindow();
    }
    // Destroying the window directly is neither accepting nor cancelling, so the owner hears
    // nothing.
    EXPECT_TRUE(m_owner.m_posted.empty());
}

TEST_F(CalculatorPopup, ErrorStateOnlyClearingKeysLeave)
{
    Open(0);
    Type("1/0=");
    EXPECT_STREQ(m_popup->GetDisplayText(), "Error ");
    // Digits and operators are ignored in the error state, so none of these three keys may change
    // the display or be remembered for later.
    Type("5+=");
    EXPECT_STREQ(m_popup->GetDisplayText(), "Error ");
    Type("c");
    EXPECT_STREQ(m_popup->GetDisplayText(), "0.");
    // Showing 4 proves that clearing also dropped the failed division; otherwise the old operation
    // would be applied to the new number.
    Type("4=");
    EXPECT_STREQ(m_popup->GetDisplayText(), "4.");

    Type("/0=");
    EXPECT_STREQ(m_popup->GetDisplayText(), "Error ");
    // The entry-clearing key leaves the error state as well, and the sum restarts from 0: 0+2
    // gives 2.
    Type("e");
    EXPECT_STREQ(m_popup->GetDisplayText(), "0.");
    Type("+2=");
    EXPECT_STREQ(m_popup->GetDisplayText(), "2.");
}

TEST_F(CalculatorPopup, AcceptingInTheErrorStateReportsACancel)
{
    Open(0);
    Type("1/0=");
    // There is no number to hand back, so Enter closes the popup with the cancel message instead
    // of a result.
    Press(Qt::Key_Return);
    PumpPending();
    EXPECT_FALSE(IsOpen());
    ASSERT_EQ(m_owner.m_posted.size(), 1u);
    EXPECT_EQ(m_owner.m_posted[0].message, WM_POPUPCANCEL);
}

TEST_F(CalculatorPopup, ResultsWiderThanTheDisplayAreErrors)
{
    Open(0);
    ASSERT_GE(m_popup->m_nCapacity, 13);
    // The product is 99999980000001, which has 14 digits, one more than the 13 whole digits that
    // are allowed.
    Type("9999999*9999999=");
    EXPECT_STREQ(m_popup->GetDisplayText(), "Error ");
    // This multiplication overflows a double to infinity, which must show as the error and not as
    // text made from it.
    m_popup->SetValue(1e300 * 1e300);
    EXPECT_STREQ(m_popup->GetDisplayText(), "Error ");
    // A value of 13 whole digits still shows.
    m_popup->SetValue(1234567890123.0);
    EXPECT_STREQ(m_popup->GetDisplayText(), "1234567890123.");
}

TEST_F(CalculatorPopup, ShowsAsManyDecimalsAsTheDisplayHolds)
{
    Open(0);
    const int capacity = m_popup->m_nCapacity;
    ASSERT_GE(capacity, 13);
    // Two limits hold at once: never over 15 decimals, and never more than the display has room
    // for.
    EXPECT_LE(m_popup->m_nDecimals, 15);
    EXPECT_LE(m_popup->m_nDecimals, capacity);

    Type("1/3=");
    // The leading 0 counts among the digits the display holds.
    const int decimals = std::min({m_popup->m_nDecimals, std::min(capacity, 16) - 1});
    // With a capacity of 13 and at least 12 decimals allowed, the leading 0 takes one place and 12
    // threes follow.
    EXPECT_STREQ(m_popup->GetDisplayText(), "0." + CString(std::string(size_t(decimals), '3').c_str()));

    Type("c200/3=");
    // Two whole digits use two of at most 15 places. A capacity of 13 leaves 11 decimals: ten
    // sixes and a final 7, since the last digit is rounded. The leading c in the typed keys clears
    // the result of 1/3.
    const int wholeDecimals = std::min(m_popup->m_nDecimals, std::min(capacity, 15) - 2);
    EXPECT_STREQ(m_popup->GetDisplayText(),
                 "66." + CString(std::string(size_t(wholeDecimals - 1), '6').c_str()) + "7");
}

TEST_F(CalculatorPopup, RefusesDigitsBeyondItsLimits)
{
    Open(0);
    const int capacity = m_popup->m_nCapacity;
    ASSERT_GE(capacity, 13);
    // No more than 13 whole digits.
    Type("12345678901234567");
    EXPECT_STREQ(m_popup->GetDisplayText(), "1234567890123.");
    // With a decimal point, no more digits in all than the display holds (at most 15).
    Type(".99999");
    const int digits = std::min(capacity, 15);
    // The extra one is the decimal point. With a capacity of 13 the point is added but no 9 fits,
    // giving 14 characters; with 15 or more, two of the nines are taken, giving 16.
    EXPECT_EQ(m_popup->GetDisplayText().GetLength(), digits + 1);
    // A leading 0 leaves room for one more: 16 at most.
    Type("c0.");
    Type("11111111111111111111");
    // The 2 stands for the characters of "0.". With a capacity of 16 and 15 decimals allowed, 15
    // of the twenty ones are kept and the text is 17 long.
    EXPECT_EQ(m_popup->GetDisplayText().GetLength(),
              2 + std::min({m_popup->m_nDecimals, std::min(capacity, 16) - 1}));
}

TEST_F(CalculatorPopup, EnterHandsBackTheResultSpaceTheRunningValue)
{
    Open(12.5);
    Type("7");
    Press(Qt::Key_Return);
    PumpPending();
    EXPECT_FALSE(IsOpen());
    ASSERT_EQ(m_owner.m_posted.size(), 1u);
    EXPECT_EQ(m_owner.m_posted[0].message, WM_POPUPRESULT);
    // The typed 7 replaced the starting 12.5, so 7 alone comes back.
    EXPECT_EQ(ResultOf(m_owner.m_posted[0]), 7.0);

    m_owner.m_posted.clear();
    Open(12.5);
    Type("+7");
    Press(Qt::Key_Space);
    PumpPending();
    EXPECT_FALSE(IsOpen());
    ASSERT_EQ(m_owner.m_posted.size(), 1u);
    // Space hands back the number before the pending +, so the result is 12.5, neither the typed 7
    // nor the sum 19.5.
    EXPECT_EQ(ResultOf(m_owner.m_posted[0]), 12.5);

    m_owner.m_posted.clear();
    Open(12.5);
    Type("+7");
    Press(Qt::Key_Escape);
    PumpPending();
    EXPECT_FALSE(IsOpen());
    ASSERT_EQ(m_owner.m_posted.size(), 1u);
    EXPECT_EQ(m_owner.m_posted[0].message, WM_POPUPCANCEL);
}

TEST_F(CalculatorPopup, TypingOOrKPressesOKWhichAppliesTheSumAndAccepts)
{
    // One letter is in lower case and the other in upper case, so both the choice of letter and
    // its case are covered.
    for (const char* ok : {"o", "K"}) {
        SCOPED_TRACE(ok);
        m_owner.m_posted.clear();
        Open(0);
        Type("2+3");
        Type(ok);
        EXPECT_TRUE(PumpUntil([&] { return !m_owner.m_posted.empty(); }));
        EXPECT_FALSE(IsOpen());
        ASSERT_EQ(m_owner.m_posted.size(), 1u);
        EXPECT_EQ(m_owner.m_posted[0].message, WM_POPUPRESULT);
        // OK finishes the pending sum before accepting, as = would: 2+3 comes back as 5, not as
        // the last number typed.
        EXPECT_EQ(ResultOf(m_owner.m_posted[0]), 5.0);
    }
}

TEST_F(CalculatorPopup, DeleteAndBackspacePressDel)
{
    Open(0);
    Type("1234");
    Press(Qt::Key_Delete);
    // The effect of Delete is waited for, while that of Backspace below is read straight after the
    // key.
    EXPECT_TRUE(PumpUntil([&] { return m_popup->GetDisplayText() == "123."; }));
    Press(Qt::Key_Backspace);
    EXPECT_STREQ(m_popup->GetDisplayText(), "12.");
    // Keys that press nothing leave it as it was and keep it open.
    Press(Qt::Key_Tab);
    Type("x");
    EXPECT_STREQ(m_popup->GetDisplayText(), "12.");
    EXPECT_TRUE(IsOpen());
}

TEST_F(CalculatorPopup, ClickedKeysRunWhenReleasedOverThem)
{
    Open(0);
    QWidget* widget = m_popup->GetQWidget();
    QTest::mouseClick(widget, Qt::LeftButton, {}, KeyCentre("7"));
    EXPECT_STREQ(m_popup->GetDisplayText(), "7.");

    // Pressed, the key follows the mouse; released elsewhere, it does nothing.
    CCalculatorKey* eight = KeyLabelled("8");
    // The press alone only marks the key as pressed. The flag must go off over +, come on again
    // over 8, and stay off after the release over 9.
    QTest::mousePress(widget, Qt::LeftButton, {}, KeyCentre("8"));
    EXPECT_TRUE(eight->m_dwFlags & CCalculatorKey::flagPressed);
    QTest::mouseMove(widget, KeyCentre("+"));
    EXPECT_FALSE(eight->m_dwFlags & CCalculatorKey::flagPressed);
    QTest::mouseMove(widget, KeyCentre("8"));
    EXPECT_TRUE(eight->m_dwFlags & CCalculatorKey::flagPressed);
    QTest::mouseMove(widget, KeyCentre("9"));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, KeyCentre("9"));
    EXPECT_FALSE(eight->m_dwFlags & CCalculatorKey::flagPressed);
    // The release came over 9 after a press on 8, so neither digit is added.
    EXPECT_STREQ(m_popup->GetDisplayText(), "7.");

    // A quick second click arrives as press, release, double-click, release: it presses the key again.
    QTest::mouseClick(widget, Qt::LeftButton, {}, KeyCentre("0"));
    QTest::mouseDClick(widget, Qt::LeftButton, {}, KeyCentre("0"));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, KeyCentre("0"));
    // The first click on 0 and the double-click each add a zero, turning 7 into 700.
    EXPECT_STREQ(m_popup->GetDisplayText(), "700.");
    QTest::mouseClick(widget, Qt::LeftButton, {}, KeyCentre("OK"));
    EXPECT_TRUE(PumpUntil([&] { return !m_owner.m_posted.empty(); }));
    ASSERT_EQ(m_owner.m_posted.size(), 1u);
    EXPECT_EQ(ResultOf(m_owner.m_posted[0]), 700.0);
}

TEST_F(CalculatorPopup, LaysItsKeysOutInFiveEqualRowsUnderTheDisplay)
{
    Open(0);
    // Five rows of five cells make 25 places; 0 covers two of them and = covers four, which leaves
    // 21 keys.
    ASSERT_EQ(m_popup->m_keys.GetSize(), 21);
    const CRect display = m_popup->m_rcDisplay;
    EXPECT_EQ(display.TopLeft(), CPoint(4, 4));
    const CSize cell = m_popup->m_sizeCell;
    const char* rowEnds[] = {"+", "-", "Del", "CE", "OK"};
    const char* rowStarts[] = {"7", "4", "1", "0", "="};
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        const CRect first = KeyLabelled(rowStarts[row])->m_rect;
        const CRect last = KeyLabelled(rowEnds[row])->m_rect;
        EXPECT_EQ(first.left, 4);
        // Rows are one cell height plus a gap of 1 apart, starting 1 below the display. With cells
        // 20 high, row 2 starts 43 below the display's bottom.
        EXPECT_EQ(first.top, display.bottom + 1 + row * (cell.cy + 1));
        EXPECT_EQ(last.right, display.right);
        EXPECT_EQ(first.Height(), cell.cy);
    }
    // Five cells and the four gaps between them. The same rule gives the wide keys: 0 spans two
    // cells and one gap, = spans four cells and three gaps.
    EXPECT_EQ(display.Width(), 5 * cell.cx + 4);
    EXPECT_EQ(KeyLabelled("0")->m_rect.Width(), 2 * cell.cx + 1);
    EXPECT_EQ(KeyLabelled("=")->m_rect.Width(), 4 * cell.cx + 3);

    CRect client;
    m_popup->GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(display.right + 4, KeyLabelled("OK")->m_rect.bottom + 4));
    SaveShot(m_popup, "calculator");
}

TEST_F(CalculatorPopup, OpensUnderTheButtonOrAboveItAtTheBottom)
{
    // A fixed work area makes the placement independent of the screen the tests run on. TearDown
    // sets it back to an empty rectangle.
    SetWorkAreaForTests(CRect(0, 0, 1000, 700));
    Open(0, 60, 100, 80);
    CRect window;
    m_popup->GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(60, 100));
    const CSize size = window.Size();
    m_popup->DestroyWindow();

    // Only 10 pixels remain below 690, so the popup goes above the button, with its bottom edge at
    // 670, the fourth coordinate. Its size must be the one measured at the first opening.
    Open(0, 60, 690, 670);
    m_popup->GetWindowRect(&window);
    EXPECT_EQ(window, CRect(60, 670 - size.cy, 60 + size.cx, 670));
}

} // namespace
