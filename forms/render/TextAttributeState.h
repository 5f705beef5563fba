#pragma once
// The attributes in force at a point of a marked-up text: the style the codes started from, the
// counters of the switching codes and the size changes. The "{k+}" code saves a copy, "{k-}" brings it
// back.

#include "values/TextStyle.h"

#include <vector>

struct CTextAttributeState
{
    // Points of a change when the absolute value is below this; else a percentage shifted left 8 bits.
    static constexpr int kPercentShift = 8;
    static constexpr int kPercentStep = 1 << kPercentShift;
    static constexpr int kMinSize = 4;
    static constexpr int kMaxSize = 100;

    // The style the font is made from: the counters' flags set, the size changes applied and limited
    // to 4 to 100 points.
    CTextStyle GetFontStyle() const;

    CTextStyle m_style;
    int m_bold = 0;
    int m_smallCaps = 0;
    int m_allCaps = 0;
    int m_underline = 0;
    int m_italic = 0;
    std::vector<int> m_sizeChanges;
};
