/*
 * Shows one picture, or a bitmap given by handle, centred in a disabled child window laid over
 * part of a dialog. PlaceNextTo or PlaceOver makes the window; SetPicture then loads a file and
 * has UpdateLayout work out the display size that OnPaint uses. The window appears only when
 * m_bVisible, the caller's wish, and m_nShowState, the outcome of the last layout, both allow it.
 * A picture loaded before the window exists is kept, but UpdateLayout must run again afterwards to
 * size and show it.
 */
#include "ui/pictures/gui/windows/TipWindow.h"

#include "ui/desktop/WindowDrawing.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WindowStyles.h"
#include "platform/gui/WndClassRegistry.h"
#include "ui/listdialogs/FrameInsets.h"
#include "ui/dialogs/RectPlacement.h"
#include "ui/styles/gui/PrintTextColour.h"
#include "ui/values/gui/PictureScaling.h"

#include <algorithm>

namespace {

// Neither value can clash with a real colour, since RGB leaves the top byte zero.
constexpr COLORREF kDefaultColour = 0xFF000000;
constexpr COLORREF kNoColour = 0xFFFFFFFF;

} // namespace

CTipWindow::~CTipWindow()
{
    m_picture.Clear();
    // Done while the object is still a CTipWindow; in the base class's destructor its overrides
    // would no longer be reached.
    DestroyWindow();
}

BOOL CTipWindow::PlaceNextTo(CWnd* pDialog, int nControlId, LPCTSTR lpszWindowName, int nMaxWidth,
                             int nMaxHeight)
{
    m_pPlaceholder = pDialog ? pDialog->GetDlgItem(nControlId) : nullptr;
    if (!m_pPlaceholder) return FALSE;
    return PlaceOver(pDialog, GetChildRectInParent(m_pPlaceholder), lpszWindowName, nMaxWidth, nMaxHeight);
}

BOOL CTipWindow::PlaceOver(CWnd* pDialog, const CRect& placeholder, LPCTSTR lpszWindowName, int nMaxWidth,
                           int nMaxHeight)
{
    CRect rect;
    InflateRectByFrame(rect, placeholder);
    // The top-left corner stays put: a rectangle 300 wide with a limit of 200 loses 100 on the
    // right. Zero or less means no limit.
    if (nMaxWidth > 0 && nMaxWidth < rect.Width()) rect.right = rect.left + nMaxWidth;
    if (nMaxHeight > 0 && nMaxHeight < rect.Height()) rect.bottom = rect.top + nMaxHeight;
    const LPCTSTR className = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr,
                                                  reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
    // Made without WS_VISIBLE, so nothing shows until UpdateLayout or SetVisible; WS_DISABLED
    // leaves mouse input to the dialog.
    return CreateEx(0, className, lpszWindowName, WS_CHILD | WS_DISABLED, rect, pDialog, 0);
}

BOOL CTipWindow::SetPicture(LPCTSTR lpszFileName, int nResolutionX, int nResolutionY, double dScale,
                            int nBitsPerPixel, int nColourFlag, int nPage, COLORREF crBlack,
                            double dLightening, BOOL bEraseFirst, int nTransparency)
{
    // OnPaint prefers the bitmap, which would hide the picture loaded here. The handle is dropped,
    // not deleted.
    m_hBitmap = nullptr;
    if (bEraseFirst && GetSafeHwnd()) Invalidate(TRUE);
    if (!m_picture.Load(lpszFileName, nResolutionX, nResolutionY, dScale, nBitsPerPixel, nColourFlag, nPage,
                        crBlack, dLightening, nTransparency))
        return FALSE;
    if (GetSafeHwnd()) Invalidate(TRUE);
    // The display size depends on the new picture's proportions; this also shows the window again
    // after ClearPicture.
    UpdateLayout();
    return TRUE;
}

void CTipWindow::ClearPicture()
{
    m_picture.Clear();
    // m_bVisible is left alone, so the next successful SetPicture can bring the window back.
    if (GetSafeHwnd()) ShowWindow(SW_HIDE);
}

void CTipWindow::SetVisible(BOOL bVisible)
{
    m_bVisible = bVisible;
    // Uses m_nShowState, not SW_SHOW, so that a window whose layout failed stays hidden.
    if (GetSafeHwnd()) ShowWindow(bVisible ? m_nShowState : SW_HIDE);
}

// Differs from Windows: every surface is true colour, so the pane has no palette hook to realise the
// picture's palette.
void CTipWindow::UpdateLayout()
{
    if (!GetSafeHwnd()) return;
    CRect client;
    GetClientRect(&client);
    if (client.Width() <= 0 || client.Height() <= 0) return;
    // Stays hidden unless a device context can be had to scale the picture for.
    m_nShowState = SW_HIDE;
    {
        CClientDC dc(this);
        if (dc.GetSafeHdc()) {
            m_nShowState = SW_SHOW;
            m_displaySize = ScaleToDevice(&dc, client.Width(), client.Height(), m_picture.GetWidthInches(),
                                          m_picture.GetHeightInches());
        }
    }
    ShowWindow(m_bVisible ? m_nShowState : SW_HIDE);
}

void CTipWindow::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const CRect repaint(dc.m_ps.rcPaint);
    if (repaint.IsRectEmpty() || client.Width() <= 0 || client.Height() <= 0) return;
    // With either special value the button-face background of the window class remains.
    if (m_crBackground != kDefaultColour && m_crBackground != kNoColour) {
        dc.FillSolidRect(&client, m_crBackground);
        dc.SetBkColor(m_crBackground);
    }
    const COLORREF text = m_crText == kDefaultColour ? GetDefaultPrintTextColour(&dc) : m_crText;
    if (text != kNoColour) dc.SetTextColor(text);
    if (m_hBitmap) {
        CBitmap* bitmap = CBitmap::FromHandle(m_hBitmap);
        BITMAP size{};
        if (!bitmap || !bitmap->GetBitmap(&size)) return;
        const CRect box = PlaceRectInRect(size.bmWidth, size.bmHeight, client.left, client.top, client.right,
                                          client.bottom, 0, 0, PlaceCentre);
        CDC source;
        if (!source.CreateCompatibleDC(&dc)) return;
        CBitmap* previous = source.SelectObject(bitmap);
        // BitBlt does not scale, so the bitmap appears at its own pixel size, unlike a loaded
        // picture.
        dc.BitBlt(box.left, box.top, box.Width(), box.Height(), &source, 0, 0, SRCCOPY);
        if (previous) source.SelectObject(previous);
        return;
    }
    if (!m_picture.IsLoaded()) return;
    // The limits work on a copy, so m_displaySize stays as laid out for later paints.
    CSize size = m_displaySize;
    if (m_nMaxWidth > 0) size.cx = std::min<LONG>(size.cx, m_nMaxWidth);
    if (m_nMaxHeight > 0) size.cy = std::min<LONG>(size.cy, m_nMaxHeight);
    const CRect box = PlaceRectInRect(size.cx, size.cy, client.left, client.top, client.right, client.bottom,
                                      0, 0, PlaceCentre);
    m_picture.Draw(&dc, box, repaint, CPoint());
}
