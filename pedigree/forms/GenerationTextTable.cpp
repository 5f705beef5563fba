#include "pedigree/forms/GenerationTextTable.h"

#include "pedigree/forms/PedigreeColumnStyles.h"

CGenerationTextTable::CGenerationTextTable()
{
    ResetGenerations();
}

void CGenerationTextTable::ResetGenerations()
{
    m_nGenerations = 4;
    ApplyToColumns(GetDefaultPedigreeColumnStyle());
    // Zero, keeping each value's number of decimals.
    auto clear = [](CFixedDecimal& width) {
        width.m_nWhole = width.m_nFraction = 0;
        width.m_bNegative = FALSE;
    };
    clear(m_totalWidth);
    for (CFixedDecimal& width : m_widths)
        clear(width);
}

void CGenerationTextTable::ApplyToColumns(int columnStyle)
{
    for (int i = 0; i < m_nGenerations && i < kMaxGenerations; ++i)
        SetDefaultAncestorOptions(columnStyle, i, m_nGenerations, m_styles[i]);
}

BOOL CGenerationTextTable::IsEqual(const CGenerationTextTable& other) const
{
    if (m_nGenerations != other.m_nGenerations || m_totalWidth.Compare(other.m_totalWidth) != 0) return FALSE;
    for (int i = 0; i < kMaxGenerations; ++i) {
        if (m_styles[i] != other.m_styles[i] || m_widths[i].Compare(other.m_widths[i]) != 0) return FALSE;
    }
    return TRUE;
}

CGenerationTextTable2::CGenerationTextTable2()
{
    SetColourDefaults();
}

void CGenerationTextTable2::SetColourDefaults()
{
    m_nGenderCoded = 0;
    m_maleBackground = 0xC09E7D;
    m_femaleBackground = 0xCBC0FF;
    m_ancestorBackground = kAutomaticColour;
    m_nGenerationLabels = 1;
    m_labelBackground = kAutomaticColour;
    m_labelTextColour = kAutomaticColour;
}

BOOL CGenerationTextTable2::IsEqual(const CGenerationTextTable2& other) const
{
    return CGenerationTextTable::IsEqual(other) && !m_nGenderCoded == !other.m_nGenderCoded &&
           !m_nGenerationLabels == !other.m_nGenerationLabels && m_maleBackground == other.m_maleBackground &&
           m_femaleBackground == other.m_femaleBackground &&
           m_ancestorBackground == other.m_ancestorBackground &&
           m_labelBackground == other.m_labelBackground && m_labelTextColour == other.m_labelTextColour;
}
