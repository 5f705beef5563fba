#pragma once
// A layout cursor for dialogs whose controls are placed at run time: controls go into cells of bands
// (rows and columns), and the layout answers where each control stands and how much room all of them
// need. Positions and sizes are in the caller's units.

#include "platform/base/Array.h"
#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CFlowLayout
{
public:
    CFlowLayout() { Reset(); }

    // Columns outermost, no margins or gaps, separators 2 wide, nothing placed, no separators recorded.
    void Reset();
    void SetMargins(int left, int top, int rightMargin, int bottomMargin);

    // The position of a control of this size (negative sizes count as 0). Direction 0: rows are the outer
    // bands, a new row starts a new column too, and the controls of one column stack downward. Any
    // other direction: columns are the outer bands, a new column starts a new row too, and the controls
    // of one row run rightward. With separators, closing an outer band records its start and opening an
    // inner band records the separator's position, and room for the separator is left between the
    // bands. The first control stands at (left, top) and records no separator: there is no band before
    // it to separate it from.
    CPoint Place(int width, int height, BOOL newRow, BOOL newColumn, BOOL separators);
    // The greatest right and bottom edges of the controls plus the right and bottom margins; zero while
    // nothing has been placed.
    CSize GetExtent() const;

    // Set by the caller between placements.
    int m_nDirection;
    int m_nHorzGap;
    int m_nVertGap;

    // Recorded by Place: x positions of column separators and y positions of row separators.
    CArray<int, int> m_arrColumnSeparators;
    CArray<int, int> m_arrRowSeparators;

private:
    CPoint PlaceRowsOutermost(int width, int height, BOOL newRow, BOOL newColumn, BOOL separators);
    CPoint PlaceColumnsOutermost(int width, int height, BOOL newRow, BOOL newColumn, BOOL separators);

    int m_nLeft;
    int m_nTop;
    int m_nRightMargin;
    int m_nBottomMargin;
    BOOL m_bFirstPlacement;
    int m_nCurX;
    int m_nCurY;
    int m_nMaxRight;
    int m_nMaxBottom;
    int m_nRowEdge;
    int m_nRowStart;
    int m_nColumnEdge;
    int m_nColumnStart;
    int m_nSeparatorSize;
};
