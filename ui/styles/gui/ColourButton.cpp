/*
 * Draws an owner-drawn button whose caption is plain text or markup passed to a registered drawer,
 * with an optional edge, focus frame and colours. The setters store state that DrawItem reads at
 * the next paint, and GetCaptionColour picks the colour by whether the button is enabled.
 * IsCaptionCut measures with the same font and room that DrawItem uses. A click can go as a chosen
 * message to another window in place of the usual handling.
 */
#include "ui/styles/gui/ColourButton.h"

#include "platform/gui/DC.h"
#include "platform/gui/DCTypes.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WindowStyles.h"
#include "ui/drawing/SystemColours.h"

IMPLEMENT_DYNAMIC(CColourButton, CMyButton)

namespace {
// Shared by every button; while it is null, markup buttons draw their bare caption in the default
// format.
ColourButtonMarkupDrawer g_markupDrawer = nullptr;
// Measuring a caption's room leaves these out: they would shorten the text to what fits.
constexpr UINT kEllipsisFormats = DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS;
} // namespace

CString ColourButtonMarkup(COLORREF colour, LPCTSTR lpszCaption)
{
    CString markup;
    // Red, green and blue are written as two hex digits each: RGB(255, 128, 0) with the caption
    // "OK" gives "{r#ff8000}OK". A null caption counts as empty.
    markup.Format("{r#%02x%02x%02x}%s", GetRValue(colour), GetGValue(colour), GetBValue(colour),
                  lpszCaption ? lpszCaption : "");
    return markup;
}

void SetColourButtonMarkupDrawer(ColourButtonMarkupDrawer drawer)
{
    g_markupDrawer = drawer;
}

void CColourButton::SetPlainText(UINT nFormat)
{
    m_bPlainText = TRUE;
    m_nTextFormat = nFormat;
    if (m_hWnd) Invalidate();
}

void CColourButton::SetMarkupStyle(LPCTSTR lpszStyle)
{
    m_bPlainText = FALSE;
    m_strStyle = lpszStyle ? lpszStyle : "";
}

void CColourButton::SetEdge(BOOL bEdge)
{
    m_bEdge = bEdge;
    if (m_hWnd) Invalidate();
}

void CColourButton::SetFocusFrame(BOOL bFocusFrame)
{
    m_bFocusFrame = bFocusFrame;
    if (m_hWnd) Invalidate();
}

void CColourButton::SetTextColours(COLORREF colour, BOOL bRedraw)
{
    const BOOL changed = m_crDisabledText != colour;
    m_crText = colour;
    m_crDisabledText = colour;
    if (bRedraw && changed && m_hWnd) Invalidate();
}

void CColourButton::SetTextColour(COLORREF colour, BOOL bRedraw)
{
    if (m_crText == colour) return;
    m_crText = colour;
    if (bRedraw && m_hWnd) Invalidate();
}

void CColourButton::SetDisabledTextColour(COLORREF colour, BOOL bRedraw)
{
    if (m_crDisabledText == colour) return;
    m_crDisabledText = colour;
    if (bRedraw && m_hWnd) Invalidate();
}

COLORREF CColourButton::GetCaptionColour() const
{
    // A button without a window counts as enabled. An unset colour is looked up among the system
    // colours at each call and never stored.
    if (!m_hWnd || IsWindowEnabled())
        return m_crText == kUnsetColour ? SystemColours[COLOR_BTNTEXT] : m_crText;
    return m_crDisabledText == kUnsetColour ? SystemColours[COLOR_BTNSHADOW] : m_crDisabledText;
}

CRect CColourButton::GetCaptionRect() const
{
    CRect rect;
    GetClientRect(&rect);
    // Must match what DrawItem takes off for the edge, or measuring and drawing would disagree: a
    // client area of 100 by 24 leaves 96 by 20.
    if (m_bEdge) rect.DeflateRect(2, 2);
    return rect;
}

BOOL CColourButton::IsCaptionCut()
{
    CString caption;
    if (m_hWnd) GetWindowText(caption);
    // Markup is not measured. Without a window the caption stays empty, so the function also
    // returns here before it needs a device context.
    if (!m_bPlainText || caption.IsEmpty()) return FALSE;
    CClientDC dc(this);
    CWnd* parent = GetParent();
    CFont* previous = parent && parent->GetFont() ? dc.SelectObject(parent->GetFont()) : nullptr;
    const CRect room = GetCaptionRect();
    // Starts as the room because DT_CALCRECT wraps at the width it is given. Wrapped text then
    // grows in height and a single line in width, which is why both are compared at the end.
    CRect needed = room;
    dc.DrawTextEx(caption, &needed, (m_nTextFormat | DT_CALCRECT) & ~kEllipsisFormats, nullptr);
    if (previous) dc.SelectObject(previous);
    return needed.Width() > room.Width() || needed.Height() > room.Height();
}

void CColourButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!dc) return;
    CWnd* parent = GetParent();
    CFont* previous = parent && parent->GetFont() ? dc->SelectObject(parent->GetFont()) : nullptr;
    CRect rect(lpDrawItemStruct->rcItem);
    if (m_bEdge) {
        // Shadow above and left with highlight below and right makes the button look sunken. The
        // rectangle then shrinks so that the fill leaves the edge standing.
        dc->Draw3dRect(&rect, SystemColours[COLOR_BTNSHADOW], SystemColours[COLOR_BTNHIGHLIGHT]);
        rect.DeflateRect(2, 2);
    }
    CString caption;
    GetWindowText(caption);
    const COLORREF colour = GetCaptionColour();
    dc->SetTextColor(colour);
    dc->SetBkColor(SystemColours[COLOR_BTNFACE]);
    dc->FillSolidRect(&rect, SystemColours[COLOR_BTNFACE]);
    if (!m_bPlainText && g_markupDrawer) {
        g_markupDrawer(*dc, rect, m_strStyle, ColourButtonMarkup(colour, caption));
    } else {
        UINT format = m_bPlainText ? m_nTextFormat : kDefaultTextFormat;
        CRect text = rect;
        // DrawText centres vertically only with DT_SINGLELINE, so wrapped text is measured and
        // moved down by hand: a block 26 high in a rectangle 40 high starts 7 pixels lower.
        if ((format & DT_WORDBREAK) && (format & DT_VCENTER) && !(format & DT_SINGLELINE)) {
            CRect block = rect;
            dc->DrawTextEx(caption, &block, format | DT_CALCRECT, nullptr);
            if (block.Height() <= rect.Height())
                text.top += (rect.Height() - block.Height()) / 2;
            else
                // More lines than fit: one line ending in its ellipsis reads better than a line cut in half.
                format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_END_ELLIPSIS;
        }
        dc->DrawTextEx(caption, &text, format, nullptr);
    }
    // Comes after the fill and the caption because DrawFocusRect inverts pixels; a fill drawn
    // later would wipe the frame out.
    if (m_bFocusFrame && (lpDrawItemStruct->itemState & ODS_FOCUS)) {
        CRect focus = rect;
        focus.DeflateRect(1, 1);
        dc->DrawFocusRect(&focus);
    }
    // The device context belongs to the caller, so its former font is put back.
    if (previous) dc->SelectObject(previous);
}

BOOL CColourButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Only a click with a target set is taken over; anything else goes to the base class.
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED || !m_hClickTarget)
        return CMyButton::OnChildNotify(message, wParam, lParam, pResult);
    CWnd* target = CWnd::FromHandle(m_hClickTarget);
    if (target) {
        // A posted message lets the click finish first, while a sent one runs the target's handler
        // before this call returns.
        if (m_bPostClick)
            target->PostMessage(m_nClickMessage, m_wClickParam, m_lClickParam);
        else
            target->SendMessage(m_nClickMessage, m_wClickParam, m_lClickParam);
    }
    return TRUE;
}
