#pragma once
// CRegionClip: limits drawing on a device context to a rectangle for a while, then gives the device
// context back exactly the clipping it had before, none included.

#include "platform/gui/Rgn.h"

class CDC;

class CRegionClip
{
public:
    CRegionClip() = default;
    CRegionClip(const CRegionClip&) = delete;
    CRegionClip& operator=(const CRegionClip&) = delete;

    // Releases an earlier use, then clips pDC to the rectangle (in device units). FALSE without a
    // device context or when the region cannot be made.
    BOOL Apply(CDC* pDC, LPCRECT lpRect);
    // Puts back the clipping that Apply found; nothing when nothing is applied.
    void Release();

private:
    CRgn m_rgnSaved;
    CRgn m_rgnNew;
    CDC* m_pDC = nullptr; // while applied
    BOOL m_bSavedRgn = FALSE;
};
