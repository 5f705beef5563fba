#pragma once
// One layout of an ancestor tree chart: the title row, one column per generation, one cell per
// ancestor slot and the lines between them, every line a filled rectangle. The chart is laid out once
// in layout units without lines, to size the cell texts, and once on the device with lines, to draw.

#include "platform/base/Array.h"
#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CGenerationTextTable3;

// A cell or title without a background of its own.
inline constexpr COLORREF kNoFill = 0xFFFFFFFF;

// What a layout pass is given beside the chart's settings.
struct CAncestorLayoutRequest
{
    BOOL drawLines = FALSE;
    int width = 0; // the size to lay out in
    int height = 0;
    int unitWidth = 0; // the same size in the units of the thicknesses and the title height
    int unitHeight = 0;
    int thicknessX = 0;
    int thicknessY = 0;
    int titleHeight = 0;
    COLORREF lineColour = 0;          // an actual colour, never the automatic one
    COLORREF boxBackground = kNoFill; // the box's own background, or the automatic colour
    CString fatherPrefix;             // keys of the father's and the mother's ancestors start with these
    CString motherPrefix;
};

class CAncestorLayout
{
public:
    static constexpr int kGenerations = 8;

    void Empty();
    // Lays the chart out; FALSE, with the layout not valid, when the size leaves a column or the
    // outermost cells less than one unit, or the settings' generation count is no tree's.
    BOOL Layout(const CGenerationTextTable3& style, const CAncestorLayoutRequest& request);
    void CopyFrom(const CAncestorLayout& other) { *this = other; }

    // Four edges inside the rectangle, `tx` wide at the sides and `ty` high at top and bottom; edges
    // with no room are left out.
    void AddFrame(const CRect& rect, int tx, int ty, COLORREF colour);
    // One filled rectangle, left out when it is empty.
    void AddLine(const CRect& rect, COLORREF colour);

    // The slot of the first cell holding the point, -1 for none; the right and bottom edges are outside.
    int FindCell(CPoint point) const;

    BOOL m_valid = FALSE;
    int m_gapX = 0; // free room around each box (boxes and brackets only)
    int m_gapY = 0;
    int m_usedWidth = 0;
    int m_usedHeight = 0;
    int m_laidOutWidth = 0;
    int m_laidOutHeight = 0;
    int m_lineWidth[kGenerations] = {};  // the vertical line left of column g
    int m_lineHeight[kGenerations] = {}; // the lines between a generation-g father's band and his mate's
    int m_columnX[kGenerations] = {};
    int m_columnWidth[kGenerations] = {};
    int m_subtreeHeight[kGenerations] = {}; // the band of one generation-g ancestor and its ancestors
    std::vector<CRect> m_lineRects;
    std::vector<COLORREF> m_lineColours;
    std::vector<CRect> m_cellRects; // by ancestor slot
    std::vector<COLORREF> m_cellColours;
    std::vector<CString> m_cellKeys;
    std::vector<CRect> m_titleRects; // by generation
    std::vector<COLORREF> m_titleColours;
};
