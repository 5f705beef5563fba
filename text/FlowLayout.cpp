#include "text/FlowLayout.h"

#include <algorithm>

namespace {

// One direction of the layout. Rows and columns follow the same steps with the two directions swapped,
// so the steps are written once over an outer and an inner axis.
struct CBandAxis
{
    int origin; // left or top
    int gap;
    int& edge;     // the far side reached so far in the current band
    int& start;    // where the current outer band began
    int& current;  // where the next control goes
    int& greatest; // the far side of all controls placed
    CArray<int, int>& separators;
};

// Opens the bands a placement asks for and sets the current position on both axes.
void OpenBands(CBandAxis& outer, CBandAxis& inner, BOOL newOuter, BOOL newInner, BOOL separators,
               int separatorSize)
{
    if (newOuter) {
        inner.edge = inner.origin - inner.gap;
        outer.edge += outer.gap;
        if (separators) {
            // An outer band records where the band being closed began; an inner band (below) records
            // where its separator goes.
            outer.separators.Add(outer.start);
            outer.edge += separatorSize + outer.gap;
        }
        outer.start = outer.edge;
        newInner = TRUE;
    }
    if (newInner) {
        const BOOL innerSeparator = separators && !newOuter;
        inner.edge += inner.gap;
        if (innerSeparator) {
            inner.separators.Add(inner.edge);
            inner.edge += separatorSize + inner.gap;
        }
        inner.current = inner.edge;
        outer.current = outer.start;
    }
}

// Takes in a control at the current position: the cell widens to it and the next control follows it
// within the cell.
void TakeControl(CBandAxis& outer, CBandAxis& inner, int outerSize, int innerSize)
{
    inner.edge = std::max(inner.edge, inner.current + innerSize);
    inner.greatest = std::max(inner.greatest, inner.current + innerSize);
    outer.current += outerSize;
    outer.edge = std::max(outer.edge, outer.current);
    outer.greatest = std::max(outer.greatest, outer.current);
    outer.current += outer.gap;
}

} // namespace

void CFlowLayout::Reset()
{
    m_nDirection = 1;
    m_nHorzGap = 0;
    m_nVertGap = 0;
    m_arrColumnSeparators.RemoveAll();
    m_arrRowSeparators.RemoveAll();
    m_nLeft = 0;
    m_nTop = 0;
    m_nRightMargin = 0;
    m_nBottomMargin = 0;
    m_bFirstPlacement = TRUE;
    m_nCurX = 0;
    m_nCurY = 0;
    m_nMaxRight = 0;
    m_nMaxBottom = 0;
    m_nRowEdge = 0;
    m_nRowStart = 0;
    m_nColumnEdge = 0;
    m_nColumnStart = 0;
    m_nSeparatorSize = 2;
}

void CFlowLayout::SetMargins(int left, int top, int rightMargin, int bottomMargin)
{
    m_nLeft = left;
    m_nTop = top;
    m_nRightMargin = rightMargin;
    m_nBottomMargin = bottomMargin;
}

CPoint CFlowLayout::Place(int width, int height, BOOL newRow, BOOL newColumn, BOOL separators)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    CBandAxis rows{m_nTop, m_nVertGap, m_nRowEdge, m_nRowStart, m_nCurY, m_nMaxBottom, m_arrRowSeparators};
    CBandAxis columns{m_nLeft, m_nHorzGap,  m_nColumnEdge,        m_nColumnStart,
                      m_nCurX, m_nMaxRight, m_arrColumnSeparators};
    const BOOL rowsOutermost = m_nDirection == 0;
    CBandAxis& outer = rowsOutermost ? rows : columns;
    CBandAxis& inner = rowsOutermost ? columns : rows;
    BOOL newOuter = rowsOutermost ? newRow : newColumn;
    const BOOL newInner = rowsOutermost ? newColumn : newRow;
    if (m_bFirstPlacement) {
        // The first control opens the first outer band. No band was closed before it and none stands
        // beside it, so it records no separator and leaves no room for one: it stands at (left, top).
        m_bFirstPlacement = FALSE;
        m_nMaxRight = 0;
        m_nMaxBottom = 0;
        newOuter = TRUE;
        outer.edge = outer.origin - outer.gap;
        separators = FALSE;
    }
    OpenBands(outer, inner, newOuter, newInner, separators, m_nSeparatorSize);
    const CPoint position(m_nCurX, m_nCurY);
    TakeControl(outer, inner, rowsOutermost ? height : width, rowsOutermost ? width : height);
    return position;
}

CSize CFlowLayout::GetExtent() const
{
    if (m_bFirstPlacement) return CSize(0, 0);
    return CSize(m_nMaxRight + m_nRightMargin, m_nMaxBottom + m_nBottomMargin);
}
