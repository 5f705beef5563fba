/*
 * Supplies the default colours and column widths of an HTML pedigree, applies a column style to
 * its parts and works out the font size of a generation.
 */
#include "pedigree/forms/HtmlPedigreeStyle.h"

#include "pedigree/forms/PedigreeColumnStyles.h"

CHtmlPedigreeStyle::CHtmlPedigreeStyle()
{
    SetDefaults();
}

void CHtmlPedigreeStyle::SetDefaults()
{
    m_nGenerations = 3;
    m_ancestorBackground = 0xE0FFFF;
    m_labelBackground = 0x00D7FF;
    m_labelTextColour = 0x8B0000;
    // Has to follow the setting of m_nGenerations, which picks the row of widths.
    SetDefaultWidths();
}

void CHtmlPedigreeStyle::SetDefaultWidths()
{
    // Row n - 1 serves n generations, and each row adds up to 100.
    static const int kWidths[6][6] = {
        {100}, {40, 60}, {20, 30, 50}, {21, 22, 25, 32}, {15, 15, 20, 25, 25}, {13, 15, 17, 17, 18, 20},
    };
    if (m_nGenerations < 1 || m_nGenerations > 6) return;
    for (int i = 0; i < m_nGenerations; ++i)
        m_widths[i].FromDouble(kWidths[m_nGenerations - 1][i]);
}

void CHtmlPedigreeStyle::ApplyStyleCode(int columnStyle, int pedigreeKind)
{
    ApplyToColumns(columnStyle);
    // The pedigree kind serves as the layout number here.
    SetDefaultSubjectOptions(pedigreeKind, columnStyle, m_headingStyle);
}

int GetHtmlAncestorFontSize(const CHtmlPedigreeStyle& style, int generation)
{
    // When reduced, size 5 gives 5, 4, 3, 2 and 1 for generations 0 to 4, and 1 from there on.
    const int size = style.m_nAncestorSize - (style.m_bReduceFontSize ? generation : 0);
    return size < 2 ? 1 : size;
}
