#pragma once
// The settings of an ancestor tree chart: the pedigree generation settings with the grid style, the
// columns whose texts run sideways and the thickness, colour and inner spacing of the chart's lines.

#include "pedigree/forms/GenerationTextTable.h"

// How the chart's cells are drawn.
enum EAncestorGridStyle
{
    kGridBoxes = 0,
    kGridTable = 1,
    kGridVariableTable = 2,
    kGridBracketed = 3,
};

class CGenerationTextTable3 : public CGenerationTextTable2
{
public:
    // The generation counts a tree chart can show.
    static constexpr int kMinTreeGenerations = 3;
    static constexpr int kMaxTreeGenerations = 8;

    CGenerationTextTable3() { Reset(); }

    // Three generations as a table, lines of 0.005 inch in the automatic colour, 0.0025 inch spacing,
    // the default column widths.
    void Reset();
    // The default widths of the generation count; the widths of generations beyond it are left alone.
    void ResetWidths();
    // The three levels of the settings equal.
    BOOL IsEqual(const CGenerationTextTable3& other) const;
    // "c", the generation settings' text, the grid letter ("b", "f", "v" or "k"), the sideways
    // columns, the line thickness and the spacing as lengths, the line colour.
    CString WriteText() const;
    // Also the older "a" (grid letter only) and "b" (with the sideways columns). FALSE on any fault.
    BOOL ReadText(LPCTSTR text);

    int m_gridStyle = kGridTable;
    int m_sidewaysColumns = 0;
    CFixedDecimal m_lineThickness; // inches
    DWORD m_lineColour = kAutomaticColour;
    CFixedDecimal m_spacing; // inches, between a cell's edge and its text
};
