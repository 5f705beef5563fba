#pragma once
// The settings of a circular pedigree: the pedigree generation settings (each ring's details and size in
// percent, the colours) with the centre's details and the thickness and colour of the chart's lines.

#include "pedigree/forms/GenerationTextTable.h"

class CGenerationTextTable4 : public CGenerationTextTable2
{
public:
    // The generation counts a circular chart can show: the rings hold up to 256 sectors.
    static constexpr int kMinCircularGenerations = 3;
    static constexpr int kMaxCircularGenerations = 8;

    CGenerationTextTable4() { ResetCircularDefaults(); }

    // Three rings of the default sizes, no centre details, lines of 0.005 inch in the automatic colour.
    void ResetCircularDefaults();
    // The default ring sizes of the generation count, the centre's into the total width; a count outside
    // a circular chart's changes nothing.
    void ApplyDefaultSizes();
    // The column style's details for every ring and the matching details of the centre.
    void ApplyDefaultDetails(int columnStyle);
    BOOL IsEqual(const CGenerationTextTable4& other) const;
    // "e", the generation settings' text, the centre's details, the line thickness as a length, the
    // line colour.
    CString WriteText() const;
    // Also "a" to "d", which keep the default line settings. FALSE on any fault, and for a generation
    // count that is no circular chart's.
    BOOL ReadText(LPCTSTR text);

    CStyleValue m_centreStyle;
    CFixedDecimal m_lineThickness; // inches
    DWORD m_lineColour = kAutomaticColour;
};
