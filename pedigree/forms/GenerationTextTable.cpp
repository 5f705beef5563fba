/*
 * Keeps an option set and a column width for each generation, and turns them into packed text and
 * back. The derived table adds colours and switches and stores the base table's whole text as one
 * entry of its own list. Reading starts from the defaults, checks the version letter and the exact
 * number of entries, and only then takes the values in the order in which writing put them.
 * IsEqual, WriteText and ReadText are not virtual, so a call through the base class leaves the
 * colours out.
 */
#include "pedigree/forms/GenerationTextTable.h"

#include "pedigree/forms/PedigreeColumnStyles.h"
#include "persist/CommaText.h"
#include "text/ColourText.h"
#include "text/NumberText.h"

CGenerationTextTable::CGenerationTextTable()
{
    ResetGenerations();
}

void CGenerationTextTable::ResetGenerations()
{
    // Must be set before ApplyToColumns, which fills as many option sets as this says.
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

// The defaults are chosen by the column's place and by the number of generations, so they need
// applying again when that number changes. The widths are left alone.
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

// Two generations give seven entries: "d", "2", two pairs of width and option set, and the total
// width. ReadText insists on that count, 2 * 2 + 3.
CString CGenerationTextTable::WriteText() const
{
    CStringArray list;
    list.Add("d");
    list.Add(IntToString(m_nGenerations));
    for (int i = 0; i < m_nGenerations && i < kMaxGenerations; ++i) {
        list.Add(m_widths[i].FormatPercent());
        list.Add(m_styles[i].ToText());
    }
    list.Add(m_totalWidth.FormatPercent());
    return EncodeStringList(list);
}

BOOL CGenerationTextTable::ReadText(LPCTSTR text)
{
    ResetGenerations();
    CStringArray list;
    if (!DecodeStringList(text, list) || list.GetSize() < 1) return FALSE;
    const CString version = list[0];
    if (version != "a" && version != "b" && version != "c" && version != "d") return FALSE;
    int generations = 0;
    if (list.GetSize() < 2 || !ParseInt(list[1], generations) || generations < 0 ||
        generations > kMaxGenerations)
        return FALSE;
    m_nGenerations = generations;
    // A "c" generation takes a width and four words, the others a width and one text. For two "c"
    // generations the widths are at 2 and 7, the words at 3 to 6 and 8 to 11, and the total at 12,
    // which makes 13 entries. Zero generations are accepted, with the total at 2.
    const int perGeneration = version == "c" ? 5 : 2;
    if (list.GetSize() != perGeneration * generations + 3) return FALSE;
    INT_PTR next = 2;
    for (int i = 0; i < generations; ++i) {
        if (!m_widths[i].Parse(list[next++])) return FALSE;
        CStyleValue& style = m_styles[i];
        BOOL read = FALSE;
        if (version == "a")
            read = style.FromInt(list[next]);
        else if (version == "b")
            read = style.FromHex(list[next]);
        else if (version == "c")
            read = style.FromHex4(list[next], list[next + 1], list[next + 2], list[next + 3]);
        else
            read = style.FromText(list[next]);
        if (!read) return FALSE;
        next += perGeneration - 1;
    }
    return m_totalWidth.Parse(list[next]);
}

CGenerationTextTable2::CGenerationTextTable2()
{
    SetColourDefaults();
}

void CGenerationTextTable2::SetColourDefaults()
{
    // The colours are laid out as COLORREF, red in the lowest byte: 0xCBC0FF is red FF, green C0,
    // blue CB. The automatic colour has its top byte set, which keeps it apart from black, 0.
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
    // The switches are compared as on or off, so any two non-zero values are equal.
    return CGenerationTextTable::IsEqual(other) && !m_nGenderCoded == !other.m_nGenderCoded &&
           !m_nGenerationLabels == !other.m_nGenerationLabels && m_maleBackground == other.m_maleBackground &&
           m_femaleBackground == other.m_femaleBackground &&
           m_ancestorBackground == other.m_ancestorBackground &&
           m_labelBackground == other.m_labelBackground && m_labelTextColour == other.m_labelTextColour;
}

CString CGenerationTextTable2::WriteText() const
{
    CStringArray list;
    list.Add("b");
    list.Add(CGenerationTextTable::WriteText());
    list.Add(TriStateCode(m_nGenerationLabels));
    list.Add(ColourToHtml(m_labelBackground));
    list.Add(TriStateCode(m_nGenderCoded));
    // The labels' text colour must stay last: the entries before it stand where the older list of
    // eight has them.
    for (DWORD colour : {m_maleBackground, m_femaleBackground, m_ancestorBackground, m_labelTextColour})
        list.Add(ColourToHtml(colour));
    return EncodeStringList(list);
}

BOOL CGenerationTextTable2::ReadText(LPCTSTR text)
{
    // A list of the wrong shape fails before the base table is touched, so only the colours and
    // switches are reset then.
    SetColourDefaults();
    CStringArray list;
    if (!DecodeStringList(text, list)) return FALSE;
    const BOOL older = list.GetSize() == 8 && list[0] == "a";
    if (!older && !(list.GetSize() == 9 && list[0] == "b")) return FALSE;
    if (!CGenerationTextTable::ReadText(list[1])) return FALSE;
    // The colours wait in locals until all of them have parsed, whereas the switches are written
    // to the members at once and may have changed when this fails.
    COLORREF labelBackground, male, female, ancestor;
    if (!ParseTriState(list[2], m_nGenerationLabels) || !ParseHtmlColour(list[3], labelBackground) ||
        !ParseTriState(list[4], m_nGenderCoded) || !ParseHtmlColour(list[5], male) ||
        !ParseHtmlColour(list[6], female) || !ParseHtmlColour(list[7], ancestor))
        return FALSE;
    m_labelBackground = labelBackground;
    m_maleBackground = male;
    m_femaleBackground = female;
    m_ancestorBackground = ancestor;
    // The older list has no entry 8, so the labels' text colour keeps its default.
    if (older) return TRUE;
    COLORREF labelText;
    if (!ParseHtmlColour(list[8], labelText)) return FALSE;
    m_labelTextColour = labelText;
    return TRUE;
}
