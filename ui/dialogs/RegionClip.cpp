#include "ui/dialogs/RegionClip.h"

#include "platform/gui/DC.h"

BOOL CRegionClip::Apply(CDC* pDC, LPCRECT lpRect)
{
    Release();
    if (!pDC || !lpRect) return FALSE;
    // The copy of the current clipping needs a region to land in.
    m_bSavedRgn = m_rgnSaved.CreateRectRgn(0, 0, 1, 1) && pDC->GetClipRgn(&m_rgnSaved) == 1;
    if (!m_rgnNew.CreateRectRgnIndirect(lpRect)) return FALSE;
    m_pDC = pDC;
    pDC->SelectClipRgn(&m_rgnNew);
    return TRUE;
}

void CRegionClip::Release()
{
    if (m_pDC) m_pDC->SelectClipRgn(m_bSavedRgn ? &m_rgnSaved : nullptr);
    m_rgnSaved.DeleteObject();
    m_rgnNew.DeleteObject();
    m_pDC = nullptr;
    m_bSavedRgn = FALSE;
}
