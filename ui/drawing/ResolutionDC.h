#pragma once
// CResolutionDC: a device context with a logical resolution of its own. The printer/paper
// configuration holds one; form layout, font heights and the conversion of point sizes to pixels use
// its resolution instead of asking the device whenever they are given such a context.

#include "platform/gui/DC.h"

class CResolutionDC : public CDC
{
    DECLARE_DYNAMIC(CResolutionDC)
public:
    // No device yet; 75 pixels per inch both ways.
    CResolutionDC() = default;

    int m_nLogPixelsX = 75;
    int m_nLogPixelsY = 75;
};

// The vertical pixels per inch to convert point sizes with on `dc`: its own when it is a
// CResolutionDC, else the device's.
int GetLogPixelsY(const CDC* dc);
