/*
 * Keeps up to four pictures in parallel arrays that share one index and paints them over the
 * button-face colour. Erasing works out each box afresh from the current client area, so no
 * rectangle has to be kept up to date when the window is resized. Pictures are drawn in the order
 * they were added, later ones on top. The list holds bare pointers and deletes none of them, so
 * each picture must outlive its use here.
 */
#include "ui/dialogs/BackgroundPictures.h"

#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/DeviceCaps.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/Wnd.h"
#include "ui/dialogs/RectPlacement.h"

#include <cmath>

BOOL CBackgroundPictures::AddPicture(IBackgroundPicture* pPicture, int nPosition, void* pData, int nFlags,
                                     int nMarginX, int nMarginY, double dFraction)
{
    // The tables hold four; a fifth is refused rather than written past them.
    if (m_nCount >= kMaxPictures) return FALSE;
    const int i = m_nCount++;
    m_pictures[i] = pPicture;
    m_positions[i] = nPosition;
    m_data[i] = pData;
    m_flags[i] = nFlags;
    m_margins[i] = CSize(nMarginX, nMarginY);
    m_fractions[i] = dFraction;
    if (m_pWnd && m_pWnd->m_hWnd) {
        m_pWnd->Invalidate(TRUE);
        m_pWnd->UpdateWindow();
    }
    return TRUE;
}

BOOL CBackgroundPictures::EraseBackground(CDC* pDC)
{
    CRect clip;
    pDC->GetClipBox(&clip);
    CBrush face(GetSysColor(COLOR_BTNFACE));
    CBrush* old = pDC->SelectObject(&face);
    pDC->PatBlt(clip.left, clip.top, clip.Width(), clip.Height(), PATCOPY);
    // The brush is a local object and must be out of the DC before it is destroyed.
    pDC->SelectObject(old);
    if (!m_pWnd || !m_pWnd->m_hWnd) return TRUE;
    CRect client;
    m_pWnd->GetClientRect(&client);
    const int ppiX = pDC->GetDeviceCaps(LOGPIXELSX);
    const int ppiY = pDC->GetDeviceCaps(LOGPIXELSY);
    for (int i = 0; i < m_nCount; ++i) {
        // A null picture still occupies one of the four places.
        if (!m_pictures[i]) continue;
        // A fraction of 0.25 of a client width of 402 is 100.5, which lround takes to 101.
        const int width = int(std::lround(client.Width() * m_fractions[i]));
        const int height = int(std::lround(client.Height() * m_fractions[i]));
        const CRect box = PlaceRectInRect(width, height, client.left, client.top, client.right, client.bottom,
                                          m_margins[i].cx, m_margins[i].cy, m_positions[i]);
        const CSize natural = m_pictures[i]->GetNaturalSize(ppiX, ppiY);
        m_pictures[i]->Draw(pDC, box, clip, natural, m_flags[i], m_data[i], m_positions[i]);
    }
    return TRUE;
}
