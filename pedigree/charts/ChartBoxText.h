#pragma once
// The stored text the two chart boxes (the ancestor tree "r" and the circular pedigree "c") share: a
// version letter, the box's geometry, the chart's settings, from version "b" on the prefixes of the
// fathers' and mothers' sides, the mask of the generations or rings that have texts of their own, and
// those texts. Each box reads the settings and its own texts; the layout of the list is kept here.

#include "forms/model/ChartSides.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CFixedDecimal;
class CFrameStyle;

struct CChartBoxText
{
    // "a" (no prefixes), "b" (the lines still in the frame) or "c"; a written text is always "c".
    CString version = "c";
    CString geometry;
    CString settings;
    CChartSides sides;
    // As stored: the box clears the bits beyond its count.
    DWORD mask = 0;
    // The items after the mask.
    CStringArray customTexts;

    // Versions before "c" kept the chart's lines in the box's frame.
    bool LinesInFrame() const { return version != "c"; }
};

// FALSE for a text that is no list, of another version, with too few items or a mask that is no number.
BOOL ReadChartBoxText(LPCTSTR text, CChartBoxText& parts);
CString WriteChartBoxText(const CChartBoxText& parts);

// An older text's lines: the width and colour of the frame's first edge become the chart's, and the frame
// is reset.
void TakeLinesFromFrame(CFrameStyle& frame, CFixedDecimal& thickness, DWORD& colour);
