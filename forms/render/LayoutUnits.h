#pragma once
// Positions and sizes of a laid-out text, in device pixels. Hostile texts (thousands of tall breaks,
// pictures of a thousand miles) could carry a sum past the int range, so every sum of layout units
// saturates at a bound far beyond any page.

#include <algorithm>

inline constexpr int kMaxLayoutUnits = 1 << 28;

inline int AddLayoutUnits(long long a, long long b)
{
    return int(std::clamp<long long>(a + b, -kMaxLayoutUnits, kMaxLayoutUnits));
}
