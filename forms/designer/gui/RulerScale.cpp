#include "forms/designer/gui/RulerScale.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace {

struct SRulerUnit
{
    double perInch;
    std::vector<int> subdivisions;
};

SRulerUnit RulerUnit(int measurementUnits)
{
    switch (measurementUnits) {
    case 1:
        return {25.4, {10}};
    case 2:
        return {2.54, {5, 10}};
    case 3:
        return {72, {10}};
    default:
        return {1, {2, 2, 2, 2}};
    }
}

} // namespace

SRulerScale GetRulerScale(int measurementUnits, double pixelsPerInch, CSize labelSize)
{
    SRulerUnit unit = RulerUnit(measurementUnits);
    SRulerScale scale;
    scale.pixelsPerUnit = pixelsPerInch / unit.perInch;
    scale.subdivisions = std::move(unit.subdivisions);
    const int whole = int(scale.pixelsPerUnit);
    // Ticks closer than 3 pixels would run together: the finest level goes first.
    while (
        !scale.subdivisions.empty() &&
        3 * std::accumulate(scale.subdivisions.begin(), scale.subdivisions.end(), 1, std::multiplies<int>()) >
            whole)
        scale.subdivisions.pop_back();
    scale.labels = std::max(labelSize.cx, labelSize.cy) < scale.pixelsPerUnit;
    return scale;
}

std::vector<int> GetRulerUnitTicks(double pixelsPerUnit, int length)
{
    std::vector<int> ticks;
    if (pixelsPerUnit <= 0) return ticks;
    for (int k = 0;; ++k) {
        const int position = int(std::floor(k * pixelsPerUnit + 0.5));
        if (position >= length) break;
        ticks.push_back(position);
    }
    return ticks;
}
