#include "forms/designer/gui/PaperMarks.h"

#include "platform/gui/DC.h"
#include "platform/gui/SysColors.h"

std::array<CRect, kCropMarkCount> GetCropMarks(const CRect& paper, const CRect& formArea)
{
    const int left = (formArea.left - paper.left) / 2;
    const int top = (formArea.top - paper.top) / 2;
    const int right = (paper.right - formArea.right) / 2;
    const int bottom = (paper.bottom - formArea.bottom) / 2;
    const int firstColumn = formArea.left, lastColumn = formArea.right - 1;
    const int firstRow = formArea.top, lastRow = formArea.bottom - 1;
    return {{
        {firstColumn, paper.top, firstColumn + 1, paper.top + top},
        {lastColumn, paper.top, lastColumn + 1, paper.top + top},
        {firstColumn, paper.bottom - bottom, firstColumn + 1, paper.bottom},
        {lastColumn, paper.bottom - bottom, lastColumn + 1, paper.bottom},
        {paper.left, firstRow, paper.left + left, firstRow + 1},
        {paper.left, lastRow, paper.left + left, lastRow + 1},
        {paper.right - right, firstRow, paper.right, firstRow + 1},
        {paper.right - right, lastRow, paper.right, lastRow + 1},
    }};
}

void DrawRaisedPaperFrame(CDC& dc, const CRect& paper)
{
    // The light falls from the top left: a thin dark line there, a broad shadow at the right and bottom.
    const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    const auto fill = [&dc](const CRect& rect, COLORREF colour) { dc.FillSolidRect(&rect, colour); };
    CRect ring = paper;
    const struct
    {
        int left, top, right, bottom;
        COLORREF colour;
    } rings[] = {{1, 1, 2, 2, dark}, {1, 1, 2, 2, shadow}};
    for (const auto& r : rings) {
        const CRect inner = ring;
        ring.InflateRect(r.left, r.top, r.right, r.bottom);
        fill(CRect(ring.left, ring.top, ring.right, inner.top), r.colour);
        fill(CRect(ring.left, inner.bottom, ring.right, ring.bottom), r.colour);
        fill(CRect(ring.left, inner.top, inner.left, inner.bottom), r.colour);
        fill(CRect(inner.right, inner.top, ring.right, inner.bottom), r.colour);
    }
    // The outer corners opposite the light stay the window's face, as a lifted sheet's shadow falls.
    fill(CRect(ring.right - 2, ring.top, ring.right, ring.top + 2), face);
    fill(CRect(ring.left, ring.bottom - 2, ring.left + 2, ring.bottom), face);
}

void DrawCropMarks(CDC& dc, const CRect& paper, const CRect& formArea)
{
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    for (const CRect& mark : GetCropMarks(paper, formArea))
        if (!mark.IsRectEmpty()) dc.FillSolidRect(&mark, face);
}
