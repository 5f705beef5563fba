/*
 * Builds, lays out, paints and closes the calculator window, and turns mouse and keyboard input
 * into commands. The constructor makes the keys from the kKeys table, measures them, opens the
 * window and only then sets the value, because showing a value needs the measured capacity.
 * Clicks, characters and virtual keys all end in RunCommand, which changes the running value and
 * the entry that OnPaint draws. Closing first tells the owner the outcome and then leaves the rest
 * to the drop-down base.
 */
#include "ui/values/gui/CalculatorPopup.h"

#include "ui/desktop/CalculatorKey.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Keys.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/SystemMetrics.h"
#include "text/AnsiChars.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/PlacePopupRect.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

BEGIN_MESSAGE_MAP(CCalculatorPopup, CDropDownPopup)
ON_MESSAGE(WM_GETDLGCODE, &CCalculatorPopup::OnGetDlgCode)
END_MESSAGE_MAP()

namespace {

// A COLORREF keeps blue in the highest of its three bytes and red in the lowest, so 0x008B0000 is
// blue 0x8B with no red or green.
constexpr COLORREF kDigitColour = 0x008B0000;    // dark blue
constexpr COLORREF kOperatorColour = 0x0000008B; // dark red
constexpr COLORREF kClearingColour = 0x00800080; // purple

enum class KeyColour
{
    digit,
    op,
    clearing,
    ok,
};

// One row of the key table, from which BuildKeys makes a key. The order of the table is the order
// of the grid and also the order in which typed characters are matched.
struct KeyDefinition
{
    int id;
    const char* label;
    // Each character counts by itself: both "o" and "k" press OK. Letters must be lower case,
    // because OnChar lowers the typed character before it searches.
    const char* keyText; // the characters that press the key
    UINT virtualKey;     // a further key that presses it, 0 for none
    // The width in grid columns. The spans of each row add up to 5, which keeps the right edge
    // even.
    int cells;
    bool newRow;
    KeyColour colour;
};

using C = CCalculatorPopup;

// The grid, row by row.
const KeyDefinition kKeys[] = {
    {C::cmdDigit0 + 7, "7", "7", 0, 1, true, KeyColour::digit},
    {C::cmdDigit0 + 8, "8", "8", 0, 1, false, KeyColour::digit},
    {C::cmdDigit0 + 9, "9", "9", 0, 1, false, KeyColour::digit},
    {C::cmdMultiply, "*", "*", 0, 1, false, KeyColour::op},
    {C::cmdAdd, "+", "+", 0, 1, false, KeyColour::op},
    {C::cmdDigit0 + 4, "4", "4", 0, 1, true, KeyColour::digit},
    {C::cmdDigit0 + 5, "5", "5", 0, 1, false, KeyColour::digit},
    {C::cmdDigit0 + 6, "6", "6", 0, 1, false, KeyColour::digit},
    {C::cmdDivide, "/", "/", 0, 1, false, KeyColour::op},
    {C::cmdSubtract, "-", "-", 0, 1, false, KeyColour::op},
    {C::cmdDigit0 + 1, "1", "1", 0, 1, true, KeyColour::digit},
    {C::cmdDigit0 + 2, "2", "2", 0, 1, false, KeyColour::digit},
    {C::cmdDigit0 + 3, "3", "3", 0, 1, false, KeyColour::digit},
    {C::cmdPercent, "%", "%", 0, 1, false, KeyColour::op},
    {C::cmdDelete, "Del", "\b", VK_DELETE, 1, false, KeyColour::clearing},
    {C::cmdDigit0, "0", "0", 0, 2, true, KeyColour::digit},
    {C::cmdPoint, ".", ".", 0, 1, false, KeyColour::digit},
    {C::cmdClear, "C", "c", 0, 1, false, KeyColour::clearing},
    {C::cmdClearEntry, "CE", "e", 0, 1, false, KeyColour::clearing},
    {C::cmdEquals, "=", "=", VK_RETURN, 4, true, KeyColour::op},
    {C::cmdOK, "OK", "ok", 0, 1, false, KeyColour::ok},
};

COLORREF ColourOf(KeyColour colour)
{
    switch (colour) {
    case KeyColour::digit:
        return kDigitColour;
    case KeyColour::op:
        return kOperatorColour;
    case KeyColour::clearing:
        return kClearingColour;
    case KeyColour::ok:
        break;
    }
    // Only the OK key gets here; it follows the system's button text colour instead of a fixed
    // one.
    return SystemColours[COLOR_BTNTEXT];
}

// A copy of the owner's font, or of the system font when the owner has none.
void CopyOwnerFont(CWnd* pOwner, CFont& font)
{
    LOGFONT logFont{};
    CFont* ownerFont = pOwner ? pOwner->GetFont() : nullptr;
    if (!ownerFont || !ownerFont->GetLogFont(&logFont))
        GetObject(GetStockObject(SYSTEM_FONT), sizeof(logFont), &logFont);
    font.CreateFontIndirect(&logFont);
}

// Text extents in a font, measured as the screen.
CSize TextExtent(CFont& font, LPCTSTR text)
{
    CClientDC dc(nullptr);
    CFont* previous = dc.SelectObject(&font);
    const CSize extent = dc.GetTextExtent(text, int(strlen(text)));
    // The font belongs to the caller, so it is taken out of the DC before the DC is released.
    if (previous) dc.SelectObject(previous);
    return extent;
}

} // namespace

// SetValue must come after CreatePopupWindow: until Layout has run, m_nCapacity is 0, and
// ShowValue would find even a single digit too long and enter the error state.
CCalculatorPopup::CCalculatorPopup(int x, int y, int xOther, int yTop, CWnd* pOwner, double value)
    : m_hWndOwner(pOwner ? pOwner->m_hWnd : nullptr)
{
    CreatePopupWindow(x, y, xOther, yTop);
    SetValue(value);
}

void CCalculatorPopup::CreatePopupWindow(int x, int y, int xOther, int yTop)
{
    CWnd* owner = CWnd::FromHandle(m_hWndOwner);
    BuildKeys(owner);
    CopyOwnerFont(owner, m_displayFont);
    // Only the height counts here; Layout reads it and then sets the real position and width. The
    // 4 pixels are the two one-pixel frames that OnPaint draws at the top and at the bottom.
    m_rcDisplay.SetRect(0, 0, 0, TextExtent(m_displayFont, "T").cy + 4);
    const CSize client = Layout();
    // The border of WS_BORDER lies outside the client area.
    const CSize outer(client.cx + 2 * GetSystemMetrics(SM_CXBORDER),
                      client.cy + 2 * GetSystemMetrics(SM_CYBORDER));
    const CRect rect = PlacePopupRect(x, y, xOther, yTop, outer.cx, outer.cy);
    if (!CreateEx(0, m_strClassName, nullptr, WS_POPUP | WS_VISIBLE | WS_BORDER, rect, owner, 0)) return;
    m_hWndPopup = m_hWnd;
    UpdateWindow();
    SetFocus();
}

void CCalculatorPopup::BuildKeys(CWnd* pOwner)
{
    CopyOwnerFont(pOwner, m_keyFont);
    const CSize base = GetFontBaseUnits(m_keyFont.GetQFont());
    // A cell is 16 by 14 dialog units, so it grows with the font: base units of 6 by 13 give 24 by
    // 23 pixels (22.75 rounded).
    m_sizeCell = CSize(MulDiv(16, base.cx, 4), MulDiv(14, base.cy, 8));
    for (const KeyDefinition& definition : kKeys) {
        CCalculatorKeyStyle style;
        style.Set(0, ColourOf(definition.colour), m_keyFont, nullptr);
        auto key = std::make_unique<CCalculatorKey>();
        key->Set(style, definition.id, definition.label, definition.keyText, definition.cells,
                 definition.newRow);
        key->m_nVirtualKey = int(definition.virtualKey);
        // The unique_ptr holds the key until this point, so an exception while the key is being
        // set up cannot leak it.
        m_keys.Add(key.release());
    }
}

CSize CCalculatorPopup::Layout()
{
    // Read before the rectangle is overwritten below; the height is all that the caller has filled
    // in.
    const int displayHeight = m_rcDisplay.Height();
    int x = kMarginX;
    int y = kMarginY + displayHeight + kRowGap;
    int right = kMarginX;
    for (int i = 0; i < m_keys.GetSize(); ++i) {
        CCalculatorKey* key = Key(i);
        if (i > 0 && (key->m_dwFlags & CCalculatorKey::flagNewRow)) {
            y += m_sizeCell.cy + kRowGap;
            x = kMarginX;
        } else if (i > 0) {
            x += kKeyGap;
        }
        // A wide key also covers the gaps between the columns it spans. With 24-pixel cells, "="
        // is 4 * 24 + 3 * 1 = 99 pixels wide and ends level with the fourth column above it.
        const int width = key->m_nSpan * m_sizeCell.cx + (key->m_nSpan - 1) * kKeyGap;
        key->m_rect.SetRect(x, y, x + width, y + m_sizeCell.cy);
        x += width;
        right = std::max(right, x);
    }
    m_rcDisplay.SetRect(kMarginX, kMarginY, right, kMarginY + displayHeight);

    // Room for the frame and a trailing decimal point; one digit is kept spare.
    const int digitWidth = std::max(1, TextExtent(m_displayFont, "0").cx);
    // The 4 is the frame, two pixels on each side. A display 124 pixels wide with 6-pixel digits
    // and a 3-pixel point gives (124 - 4 - 3) / 6 = 19, less the spare one 18. The lower bound on
    // digitWidth rules out a division by zero.
    m_nCapacity = (m_rcDisplay.Width() - 4 - TextExtent(m_displayFont, ".").cx) / digitWidth - 1;
    // This can only lower the limit: a capacity of 18 leaves 15 decimals, a capacity of 12 cuts
    // them to 12.
    m_nDecimals = std::min(m_nDecimals, m_nCapacity);

    const int bottom =
        m_keys.IsEmpty() ? m_rcDisplay.bottom : Key(int(m_keys.GetUpperBound()))->m_rect.bottom;
    return CSize(right + kMarginX, bottom + kMarginY);
}

CCalculatorKey* CCalculatorPopup::Key(int index) const
{
    // The cast relies on BuildKeys being the one place that fills m_keys. The index must be valid;
    // a -1 from KeyAt must not get here.
    return static_cast<CCalculatorKey*>(m_keys.GetAt(index));
}

int CCalculatorPopup::KeyAt(CPoint point) const
{
    for (int i = 0; i < m_keys.GetSize(); ++i) {
        if (Key(i)->m_rect.PtInRect(point)) return i;
    }
    // The point lies on the display, in a margin or in a gap between keys.
    return -1;
}

void CCalculatorPopup::SetKeyPressed(int index, BOOL pressed)
{
    CCalculatorKey* key = Key(index);
    const DWORD flags = pressed ? key->m_dwFlags | CCalculatorKey::flagPressed
                                : key->m_dwFlags & ~DWORD(CCalculatorKey::flagPressed);
    // Mouse moves call this again and again with the same state; leaving here avoids needless
    // repainting.
    if (flags == key->m_dwFlags) return;
    key->m_dwFlags = flags;
    InvalidateRect(&key->m_rect, FALSE);
}

void CCalculatorPopup::PressKey(int index)
{
    SetKeyPressed(index, TRUE);
    // Paints the pressed key now. Without this the press and the release would merge into one
    // later paint and the press would never be seen.
    UpdateWindow();
    // The popup must outlive this call, as the key is used again below. That is why cmdOK only
    // posts an Enter key-down instead of accepting at once.
    RunCommand(Key(index)->m_nId);
    SetKeyPressed(index, FALSE);
    UpdateWindow();
}

// --- Closing ---

void CCalculatorPopup::Accept()
{
    if (m_nFlags & flagError) {
        // No value to hand back: the owner hears that the calculator was cancelled.
        NotifyOwnerCancelled(m_hWndOwner);
        // The base version is called directly, because the popup's own Cancel would notify the
        // owner a second time.
        CDropDownBehaviour::Cancel();
        return;
    }
    const auto bits = std::bit_cast<std::uint64_t>(m_dValue);
    // A double has 64 bits and a message parameter may have only 32, hence the two halves. The
    // owner is told before the base class closes the popup, while the members are still there to
    // read.
    NotifyOwnerAccepted(m_hWndOwner, WPARAM(bits >> 32), LPARAM(bits & 0xFFFFFFFFu));
    CDropDownBehaviour::Accept();
}

void CCalculatorPopup::Cancel()
{
    NotifyOwnerCancelled(m_hWndOwner);
    CDropDownBehaviour::Cancel();
}

// --- Painting ---

void CCalculatorPopup::OnPaint()
{
    CPaintDC dc(this);
    CRect frame = m_rcDisplay;
    dc.Draw3dRect(&frame, SystemColours[COLOR_BTNSHADOW], SystemColours[COLOR_BTNHIGHLIGHT]);
    // Each frame is one pixel thick, so the second is drawn inside the first and the text area
    // starts two pixels in.
    frame.DeflateRect(1, 1);
    dc.Draw3dRect(&frame, SystemColours[COLOR_3DDKSHADOW], SystemColours[COLOR_3DLIGHT]);
    frame.DeflateRect(1, 1);
    dc.FillSolidRect(&frame, SystemColours[COLOR_WINDOW]);
    CFont* previous = dc.SelectObject(&m_displayFont);
    dc.SetTextColor(SystemColours[COLOR_WINDOWTEXT]);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(GetDisplayText(), &frame, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (previous) dc.SelectObject(previous);

    CRect update(dc.m_ps.rcPaint);
    for (int i = 0; i < m_keys.GetSize(); ++i) {
        CRect overlap;
        // Only keys touching the area to repaint are drawn, so pressing one key does not redraw
        // the whole grid.
        if (overlap.IntersectRect(Key(i)->m_rect, update)) Key(i)->Draw(&dc);
    }
}

// --- Keyboard ---

LRESULT CCalculatorPopup::OnGetDlgCode(WPARAM, LPARAM)
{
    // Claims all keys, so that dialog keyboard handling does not take Enter, Tab or the arrows
    // away from the calculator.
    return DLGC_WANTCHARS | DLGC_WANTALLKEYS;
}

BOOL CCalculatorPopup::PreTranslateMessage(MSG* pMsg)
{
    // The key-down that cmdOK posts passes through here too, which makes the OK key and Enter do
    // the same.
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd) {
        if (pMsg->wParam == VK_RETURN) {
            RunCommand(cmdEquals);
            // If = has just failed, as with 5 / 0, the error flag is set and Accept reports a
            // cancellation. The popup may be gone after this call, so no member is touched any
            // more.
            Accept();
            return TRUE;
        }
        if (pMsg->wParam == VK_DELETE) {
            // The message loop turns no posted key-down into a character, so the Del key's character,
            // backspace, is posted itself.
            PostMessage(WM_CHAR, '\b', 1);
            return TRUE;
        }
    }
    return CDropDownPopup::PreTranslateMessage(pMsg);
}

void CCalculatorPopup::OnChar(UINT nChar, UINT, UINT)
{
    const char typed = char(AnsiToLower(int(nChar & 0xFF)));
    if (typed != '\0') {
        for (int i = 0; i < m_keys.GetSize(); ++i) {
            // The first key in grid order that lists the character wins. A typed "C" becomes "c"
            // and clears; a backspace presses Del.
            if (Key(i)->m_strKeyText.Find(typed) >= 0) {
                PressKey(i);
                return;
            }
        }
    }
    Default();
}

void CCalculatorPopup::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_TAB:
        break;
    case VK_RETURN:
        // Enter coming through the message loop is already dealt with in PreTranslateMessage; one
        // sent straight to the window gets = applied here and then goes to the base class.
        RunCommand(cmdEquals);
        break;
    // Digits not yet applied are left out: after 2 + 3, Space gives 2, while Enter applies = first
    // and gives 5.
    case VK_SPACE:
        // Hands back the running value as it stands; the popup is gone afterwards.
        Accept();
        return;
    default:
        for (int i = 0; i < m_keys.GetSize(); ++i) {
            // 0 marks a key without a virtual key and must not match.
            if (Key(i)->m_nVirtualKey != 0 && UINT(Key(i)->m_nVirtualKey) == nChar) {
                PressKey(i);
                return;
            }
        }
        break;
    }
    CDropDownPopup::OnKeyDown(nChar, nRepCnt, nFlags);
}

// --- Mouse ---

void CCalculatorPopup::OnLButtonDown(UINT, CPoint point)
{
    if (GetFocus() != this) {
        CRect client;
        GetClientRect(&client);
        // Without the focus, a press outside the client area is ignored; one inside takes the
        // focus and still presses the key under it.
        if (!client.PtInRect(point)) return;
        SetFocus();
    }
    const int index = KeyAt(point);
    if (index < 0) {
        Default();
        return;
    }
    // Qt sends the moves and the release to the window the button went down in: that is the capture.
    m_nFlags |= flagMouseCaptured;
    // Meaningful only while flagMouseCaptured is set; the index is not reset on release.
    m_nCapturedKey = index;
    SetKeyPressed(index, TRUE);
}

void CCalculatorPopup::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The second click of a quick pair arrives as a double-click; it presses the key again all the same.
    OnLButtonDown(nFlags, point);
}

void CCalculatorPopup::OnMouseMove(UINT, CPoint point)
{
    if (!(m_nFlags & flagMouseCaptured)) {
        Default();
        return;
    }
    // Sliding off the key shows it released and sliding back shows it pressed again. Other keys
    // under the mouse do not react, since the captured key stays the same.
    SetKeyPressed(m_nCapturedKey, Key(m_nCapturedKey)->m_rect.PtInRect(point));
}

void CCalculatorPopup::OnLButtonUp(UINT, CPoint point)
{
    if (!(m_nFlags & flagMouseCaptured)) {
        Default();
        return;
    }
    m_nFlags &= ~DWORD(flagMouseCaptured);
    SetKeyPressed(m_nCapturedKey, FALSE);
    // The command runs on release, and only over the key that was pressed, so a press can be taken
    // back by moving away before letting go.
    if (Key(m_nCapturedKey)->m_rect.PtInRect(point)) RunCommand(Key(m_nCapturedKey)->m_nId);
}
