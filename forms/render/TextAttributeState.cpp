#include "forms/render/TextAttributeState.h"

#include <algorithm>

namespace {

// Keeps the running size of a long row of percentage changes from overflowing; only sizes far outside
// the final limits meet it, so it never changes a result.
constexpr long long kRunningSizeBound = 1 << 20;

} // namespace

CTextStyle CTextAttributeState::GetFontStyle() const
{
    CTextStyle style = m_style;
    const struct
    {
        int counter;
        WORD bit;
    } counters[] = {
        {m_bold, CStyleFlags::kBold},           {m_italic, CStyleFlags::kItalic},
        {m_underline, CStyleFlags::kUnderline}, {m_smallCaps, CStyleFlags::kSmallCaps},
        {m_allCaps, CStyleFlags::kAllCaps},
    };
    // A counter never goes below 0 (an unmatched "-" does nothing), so 0 leaves the style's own flag.
    for (const auto& counter : counters) {
        if (counter.counter != 0) style.m_style.m_flags |= counter.bit;
    }

    long long size = style.m_size;
    for (const int change : m_sizeChanges) {
        if (change > -kPercentStep && change < kPercentStep)
            size += change;
        else
            size += (change / kPercentStep) * size / 100;
        size = std::clamp(size, -kRunningSizeBound, kRunningSizeBound);
    }
    style.m_size = int(std::clamp<long long>(size, kMinSize, kMaxSize));
    return style;
}
