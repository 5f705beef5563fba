#pragma once
// The system colours as the program last read them (at start-up and after every change of the colour
// scheme), with one shared solid brush and one pen per colour, so that painting never makes and
// deletes drawing objects for the standard colours. The brushes and pens belong to the cache: select
// them, never delete them.

#include "platform/base/Types.h"

class CBrush;
class CPen;

inline constexpr int SYSTEM_COLOUR_COUNT = 31;

struct CSystemColourTable
{
    COLORREF m_colours[SYSTEM_COLOUR_COUNT] = {};
    int m_nHighest = -1; // the highest colour number read; the entries above it stay 0

    COLORREF operator[](int index) const { return m_colours[index]; }
};

extern CSystemColourTable SystemColours;

// The highest system colour number of a Windows version level: 30 from level 7, 28 at level 6 and 24
// below.
int HighestSystemColourNumber(int windowsVersionLevel);

// Deletes the cached brushes and pens, then reads the colours 0 to the highest number of the current
// WindowsVersionLevel again.
void RefreshSystemColours();
// Deletes the cached brushes and pens of the colours 0 to the highest number.
void DeleteCachedColourObjects();

// The cached solid brush, or pen (solid, width 1), of the colour number, made from the table's colour
// on first request; null for a number outside 0 to 30.
CBrush* GetStockColourBrush(int colour);
CPen* GetStockColourPen(int colour);
