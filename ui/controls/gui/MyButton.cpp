/*
 * Draws a push button entirely from its member state and acts on its clicks, the mouse and the
 * popups' messages. The setters store a value and invalidate; DrawItem later reads the state and
 * paints the face, then a glyph or the image with caption, then the focus. With hot tracking,
 * mouse moves and a timer both lead to HotTrackStep, which alone changes the raised state. A click
 * on a button bound by Attach goes to the list's enabler, which runs the action; other clicks take
 * the base class's path.
 */
#include "ui/controls/gui/MyButton.h"

#include "platform/gui/CursorPos.h"
#include "platform/gui/DC.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/Pen.h"
#include "platform/gui/SysColors.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/ButtonEnabler.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyListBox.h"
#include "ui/controls/gui/PopupMessages.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CMyButton, CButton)

namespace {

// The timer checks the cursor even when no mouse message arrives, which is how the button notices
// that the mouse has left it.
constexpr UINT_PTR kHotTrackTimer = 1;
constexpr UINT kHotTrackPeriod = 10; // ms
constexpr int kCornerMarkerLines = 8;

// Finds the enabler inside either kind of list control. It is a member of the control, so the
// pointer is good only as long as the control lives. A null window or one of another class gives
// null.
CButtonEnabler* EnablerOf(CWnd* pList)
{
    if (auto* list = dynamic_cast<CMyListBox*>(pList)) return &list->m_enabler;
    if (auto* combo = dynamic_cast<CMyComboBox*>(pList)) return &combo->m_enabler;
    return nullptr;
}

bool HasClass(const CWnd* wnd, const char* className)
{
    // Case is ignored because Windows reports its own classes as "Edit" and "Static".
    return wnd && wnd->GetClassName().CompareNoCase(className) == 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CMyButton, CButton)
ON_MESSAGE(WM_POPUPRESULT, &CMyButton::OnPopupResultMessage)
ON_MESSAGE(WM_POPUPCANCEL, &CMyButton::OnPopupCancelMessage)
END_MESSAGE_MAP()

void CMyButton::SetImages(UINT nBitmapId, COLORREF, int cx, int cy, int nImage, int nDisabledImage)
{
    // Only the layout is stored here; the bitmap id is used when DrawItem passes the layout to
    // DrawImageAndText.
    m_layout.nBitmapId = int(nBitmapId);
    m_layout.cxImage = cx;
    m_layout.cyImage = cy;
    m_layout.nImage = nImage;
    m_layout.nDisabledImage = nDisabledImage;
    Redraw();
}

void CMyButton::SetImageAlign(int nAlign)
{
    m_layout.nImageAlign = nAlign;
    Redraw();
}

void CMyButton::SetTextAlign(int nAlign)
{
    m_layout.nTextAlign = nAlign;
    Redraw();
}

void CMyButton::SetImageSide(int nSide)
{
    m_layout.nImageSide = nSide;
    Redraw();
}

void CMyButton::SetImageMargins(int cx, int cy)
{
    m_layout.cxImageMargin = cx;
    m_layout.cyImageMargin = cy;
    Redraw();
}

BOOL CMyButton::SetDefaultFrame(BOOL bDefaultFrame)
{
    const BOOL previous = m_bDefaultFrame;
    m_bDefaultFrame = bDefaultFrame;
    Redraw();
    return previous;
}

void CMyButton::Redraw()
{
    // The test lets the setters be called before the window exists; the first paint then shows
    // their values.
    if (m_hWnd) Invalidate(TRUE);
}

void CMyButton::Attach(CWnd* pList, ICallbackBase* pAction, DWORD nFlags, int nMinCount)
{
    // The enabler gets the window handle rather than the object, so the button's window must exist
    // by now. Clearing the second list leaves the new one as the only binding.
    m_pAction = pAction;
    m_pListOwner = pList;
    m_pListOwner2 = nullptr;
    if (CButtonEnabler* enabler = EnablerOf(pList)) enabler->AddButton(m_hWnd, nFlags, nMinCount);
}

CPoint CMyButton::GetPopupAnchor() const
{
    CRect window;
    GetWindowRect(&window);
    // For a window from (10, 20) to (90, 44), a right arrow gives (90, 20), so the popup opens
    // beside the button; any other glyph gives (10, 44), just below it.
    return m_nGlyph == GlyphRightArrow ? CPoint(window.right, window.top)
                                       : CPoint(window.left, window.bottom);
}

CPoint CMyButton::GetPopupAnchorTop() const
{
    CRect window;
    GetWindowRect(&window);
    return CPoint(GetPopupAnchor().x, window.top);
}

void CMyButton::EnableWithPartners(BOOL bEnable)
{
    EnableWindow(bEnable);
    // Partners are found by window order, so the label, the edit and the button must directly
    // follow one another in the dialog. The search stops at the first window of another class:
    // without an edit, no label is touched.
    CWnd* edit = GetWindow(GW_HWNDPREV);
    if (!HasClass(edit, "EDIT")) return;
    edit->EnableWindow(bEnable);
    CWnd* label = edit->GetWindow(GW_HWNDPREV);
    if (HasClass(label, "STATIC")) label->EnableWindow(bEnable);
}

void CMyButton::SetPartnerHints(CHintCtrl* pHints, BOOL bAdd, LPCTSTR lpszPartnerText, LPCTSTR lpszButtonText)
{
    if (!pHints || !m_hWnd) return;
    CWnd* partner = GetWindow(GW_HWNDPREV);
    if (bAdd) {
        if (partner) pHints->AppendHint(partner, lpszPartnerText);
        pHints->AppendHint(this, lpszButtonText);
        return;
    }
    // A hint is removed only where there is one, so removing twice does nothing the second time.
    if (partner && !pHints->GetHint(partner).IsEmpty()) pHints->RemoveHint(partner);
    if (!pHints->GetHint(this).IsEmpty()) pHints->RemoveHint(this);
}

void CMyButton::OnPopupResult(WPARAM, LPARAM) {}

void CMyButton::OnPopupCancelled(WPARAM, LPARAM) {}

LRESULT CMyButton::OnPopupResultMessage(WPARAM wParam, LPARAM lParam)
{
    // The overridable handler runs while the button is still in the state the popup left it in.
    // Enabling must come before SetFocus, since a disabled window cannot take the keyboard focus.
    OnPopupResult(wParam, lParam);
    EnableWindow(TRUE);
    SetFocus();
    return 0;
}

LRESULT CMyButton::OnPopupCancelMessage(WPARAM wParam, LPARAM lParam)
{
    // Same order as for a result: handler, enabling, focus.
    OnPopupCancelled(wParam, lParam);
    EnableWindow(TRUE);
    SetFocus();
    return 0;
}

BOOL CMyButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && m_pAction) {
        // The action runs only if the chosen window has an enabler. TRUE marks the click as
        // handled, so it does not go on to the parent; otherwise the base class decides.
        CWnd* list = m_pListOwner ? m_pListOwner : m_pListOwner2;
        if (CButtonEnabler* enabler = EnablerOf(list)) {
            enabler->RunAction(m_pAction);
            return TRUE;
        }
    }
    return CButton::OnChildNotify(message, wParam, lParam, pResult);
}

void CMyButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC* dc = CDC::FromHandle(item->hDC);
    if (!dc) return;
    const CRect whole(item->rcItem);
    const bool pressed = (item->itemState & ODS_SELECTED) != 0;
    // Either sign is enough: the window's own state or the state sent with the drawing request.
    const bool disabled = !IsWindowEnabled() || (item->itemState & ODS_DISABLED);
    UINT frame = DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0) | (disabled ? DFCS_INACTIVE : 0);
    // A pressed button moves its content one pixel right and down.
    const int shift = pressed ? 1 : 0;

    dc->FillRect(&whole, GetStockColourBrush(COLOR_BTNFACE));
    if (!m_bHotTrack) {
        CRect face(whole);
        if (m_bDefaultFrame) {
            // The black frame takes the outermost pixel on each side, so the face shrinks by one
            // to leave it visible. The null brush keeps the rectangle's inside unpainted.
            face.DeflateRect(1, 1);
            CGdiObject* oldPen = dc->SelectStockObject(BLACK_PEN);
            CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
            dc->Rectangle(&whole);
            dc->SelectObject(oldPen);
            dc->SelectObject(oldBrush);
        }
        dc->DrawFrameControl(&face, DFC_BUTTON, frame);
    } else if (pressed) {
        // Shadow at the top left and highlight at the bottom right make the flat button look
        // sunken; the raised case swaps the two colours.
        dc->Draw3dRect(&whole, SystemColours[COLOR_BTNSHADOW], SystemColours[COLOR_BTNHIGHLIGHT]);
    } else if (m_bRaised) {
        // Differs from Windows: Qt draws on a widget only while it paints, so the raised edge of hot
        // tracking is drawn here after an invalidation rather than at once through a window DC.
        dc->Draw3dRect(&whole, SystemColours[COLOR_BTNHIGHLIGHT], SystemColours[COLOR_BTNSHADOW]);
    } else {
        // An edge in the face colour is invisible, which gives the flat look at rest.
        dc->Draw3dRect(&whole, SystemColours[COLOR_BTNFACE], SystemColours[COLOR_BTNFACE]);
    }

    CRect content(whole);
    content.DeflateRect(2, 2);
    // A glyph replaces the image, the caption and the corner marker; a value outside the range
    // falls back to the caption.
    if (m_nGlyph >= GlyphDownArrow && m_nGlyph <= GlyphCross) {
        DrawGlyph(*dc, content, shift, disabled);
    } else {
        CString caption;
        GetWindowText(caption);
        DrawImageAndText(m_layout, dc, content, shift, shift, disabled ? DIT_DISABLED : 0, caption,
                         SystemColours[disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT],
                         SystemColours[COLOR_BTNFACE], 0, NO_IMAGE_AREA_COLOUR);
        // After the caption: the caption's background fill would cover it.
        if (m_bCornerMarker) {
            CPen pen(PS_SOLID, 1, m_crCornerMarker);
            CPen* oldPen = dc->SelectObject(&pen);
            const int x0 = content.left + 1 + shift, y0 = content.top + 1 + shift;
            // Draws a filled triangle in the top left corner. LineTo leaves out its end pixel, so
            // the rows are 7, 6 and so on down to 1 pixel long, and the last pass draws nothing.
            for (int i = 0; i < kCornerMarkerLines; ++i) {
                dc->MoveTo(x0, y0 + i);
                dc->LineTo(x0 + kCornerMarkerLines - 1 - i, y0 + i);
            }
            // The pen must leave the DC before it is destroyed at the end of this block.
            dc->SelectObject(oldPen);
        }
    }

    if (!disabled && (item->itemState & ODS_FOCUS)) {
        CRect focus(whole);
        // A button less than 4 pixels wide or high has no room for an inset.
        const int inset = std::min(focus.Width(), focus.Height()) < 4 ? 0 : 1;
        focus.DeflateRect(inset, inset);
        dc->DrawFocusRect(&focus);
    }
    m_nLastAction = int(item->itemAction);
    m_nLastState = int(item->itemState);
}

void CMyButton::DrawGlyph(CDC& dc, const CRect& content, int shift, bool disabled) const
{
    const int colour = disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT;
    CRect square = CentredSquare(content);
    square.OffsetRect(shift, shift);
    // The arrows centre on half the content's size counted from the item's origin, which puts them two
    // pixels above and left of the content's middle.
    const int cx = content.Width() / 2 + shift, cy = content.Height() / 2 + shift;
    CRect r(square);
    r.DeflateRect(2, 2);
    CPen* oldPen = dc.SelectObject(GetStockColourPen(colour));
    switch (m_nGlyph) {
    case GlyphDownArrow: {
        int w = r.Width();
        // An odd width lets the arrow end in a single pixel. A width of 12 becomes 11 with 6 rows,
        // of 11, 9, 7, 5, 3 and 1 pixels.
        if (w % 2 == 0) --w;
        const int h = w / 2 + 1;
        int x0 = cx - w / 2, x1 = cx - w / 2 + w, y = cy - h / 2;
        for (; x0 < x1; ++x0, --x1, ++y) {
            dc.MoveTo(x0, y);
            dc.LineTo(x1, y);
        }
        break;
    }
    case GlyphRightArrow: {
        int h = r.Height();
        // The down arrow turned on its side: columns that shrink by two pixels towards the right.
        if (h % 2 == 0) --h;
        const int w = h / 2 + 1;
        int y0 = cy - h / 2, y1 = cy - h / 2 + h, x = cx - w / 2;
        for (; y0 < y1; ++y0, --y1, ++x) {
            dc.MoveTo(x, y0);
            dc.LineTo(x, y1);
        }
        break;
    }
    case GlyphEllipsis:
        for (int i = 0; i < 3; ++i)
            dc.FillSolidRect(r.left + 4 * i, r.bottom - 2, 2, 2, SystemColours[colour]);
        break;
    case GlyphAsterisk: {
        // LineTo does not draw its end point, so each diagonal aims one pixel past the last one
        // wanted.
        const int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
        dc.MoveTo(r.left + 2, r.top + 2);
        dc.LineTo(r.right - 1, r.bottom - 1);
        dc.MoveTo(r.left + 2, r.bottom - 2);
        dc.LineTo(r.right - 1, r.top + 1);
        dc.MoveTo(r.left, midY);
        dc.LineTo(r.right, midY);
        dc.MoveTo(midX, r.top);
        dc.LineTo(midX, r.bottom);
        break;
    }
    case GlyphCross:
        // Each diagonal is drawn twice, one pixel apart vertically, to make it thicker.
        dc.MoveTo(r.left, r.top + 1);
        dc.LineTo(r.right, r.bottom + 1);
        dc.MoveTo(r.left, r.top);
        dc.LineTo(r.right, r.bottom);
        dc.MoveTo(r.left, r.bottom - 1);
        dc.LineTo(r.right, r.top - 1);
        dc.MoveTo(r.left, r.bottom);
        dc.LineTo(r.right, r.top);
        break;
    default:
        break;
    }
    dc.SelectObject(oldPen);
}

void CMyButton::PostNcDestroy()
{
    CButton::PostNcDestroy();
    // Must stay the last statement, as the object is gone afterwards. Set the flag only for
    // buttons made with new.
    if (m_bAutoDelete) delete this;
}

void CMyButton::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bHotTrack) {
        // Setting the timer again under the same id restarts it, so repeated moves do not pile up
        // timers.
        SetTimer(kHotTrackTimer, kHotTrackPeriod);
        HotTrackStep();
    }
    CButton::OnMouseMove(nFlags, point);
}

void CMyButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    // While the mouse button is down, the next step lowers the raised edge and stops the timer;
    // after the release a mouse move can raise it again.
    if (m_bHotTrack) m_bMouseDown = TRUE;
    CButton::OnLButtonDown(nFlags, point);
}

void CMyButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bHotTrack) m_bMouseDown = FALSE;
    CButton::OnLButtonUp(nFlags, point);
}

void CMyButton::OnTimer(UINT_PTR nIDEvent)
{
    if (m_bHotTrack) HotTrackStep();
    CButton::OnTimer(nIDEvent);
}

void CMyButton::HotTrackStep()
{
    CPoint cursor;
    GetCursorPos(&cursor);
    CRect window;
    GetWindowRect(&window);
    // Both the cursor and the window rectangle are in screen coordinates. While the cursor stays
    // inside, the timer keeps running and only the first step repaints.
    if (!m_bMouseDown && window.PtInRect(cursor)) {
        if (!m_bRaised) {
            m_bRaised = TRUE;
            Invalidate(FALSE);
        }
        return;
    }
    // Reached when the cursor has left or the mouse button is held. The timer ends here, and the
    // next mouse move starts it again.
    KillTimer(kHotTrackTimer);
    if (m_bRaised) Invalidate(TRUE);
    m_bRaised = FALSE;
}

void DDX_Ctrl(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    DDX_Control(pDX, nIDC, rControl);
}
