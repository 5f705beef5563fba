#pragma once
// The scale of the rulers round a page in design mode: the unit the breeder measures in, how finely
// each unit is divided at the zoom shown, whether the units are numbered, and where the ticks fall.

#include "platform/base/Geometry.h"

#include <vector>

struct SRulerScale
{
    double pixelsPerUnit = 0;
    // Each level divides a part of the level above into this many; the first divides a whole unit.
    std::vector<int> subdivisions;
    bool labels = false;
};

// For the "MeasurementUnits" preference (0 inches, 1 millimetres, 2 centimetres, 3 points; others as
// inches) at the screen's pixels per inch along the ruler, with the size of the text "12": the finest
// levels dropped while their ticks would fall less than 3 pixels apart, and numbers only when a unit is
// longer than the text.
SRulerScale GetRulerScale(int measurementUnits, double pixelsPerInch, CSize labelSize);

// The positions of the whole units along a ruler of `length` pixels: k × pixels per unit, rounded half
// up, from k = 0 while inside the ruler.
std::vector<int> GetRulerUnitTicks(double pixelsPerUnit, int length);
