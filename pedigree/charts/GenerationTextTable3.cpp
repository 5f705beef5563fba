/*
 * Keeps the defaults, comparison and stored text of an ancestor tree chart's settings. The
 * generation count and column widths live in the base class, and its text is nested as one item
 * inside the list written here. WriteText produces only the newest form, while ReadText accepts
 * three, told apart by their first item.
 */
#include "pedigree/charts/GenerationTextTable3.h"

#include "forms/model/FrameStyle.h"
#include "forms/model/StoredNumbers.h"
#include "persist/CommaText.h"
#include "text/ColourText.h"
#include "text/NumberText.h"

namespace {

constexpr double kDefaultLineThickness = 0.005;
constexpr double kDefaultSpacing = 0.0025;

// The stored letters of the grid styles, in EAncestorGridStyle order.
constexpr char kGridLetters[] = {'b', 'f', 'v', 'k'};

// Column widths in percent by generation count, parents first.
constexpr int kDefaultWidths[][CGenerationTextTable3::kMaxTreeGenerations] = {
    {20, 30, 50},
    {21, 22, 25, 32},
    {15, 15, 20, 25, 25},
    {13, 15, 17, 17, 18, 20},
    {12, 13, 14, 15, 15, 15, 16},
    {10, 11, 12, 13, 13, 13, 14, 14},
};

} // namespace

// Sets the generation count before calling ResetWidths, which chooses its row of widths by that
// count.
void CGenerationTextTable3::Reset()
{
    m_nGenerations = kMinTreeGenerations;
    m_gridStyle = kGridTable;
    m_sidewaysColumns = 0;
    m_lineThickness = MakeMeasurement(kDefaultLineThickness);
    m_lineColour = kAutomaticColour;
    m_spacing = MakeMeasurement(kDefaultSpacing);
    ResetWidths();
}

void CGenerationTextTable3::ResetWidths()
{
    // The base settings can hold counts that have no row here, and those would index outside the
    // table. Five generations use row 5 - 3 = 2, giving 15, 15, 20, 25 and 25, which add up to 100
    // as every row does.
    if (m_nGenerations < kMinTreeGenerations || m_nGenerations > kMaxTreeGenerations) return;
    const int* widths = kDefaultWidths[m_nGenerations - kMinTreeGenerations];
    for (int g = 0; g < m_nGenerations; ++g)
        m_widths[g].FromDouble(widths[g]);
}

BOOL CGenerationTextTable3::IsEqual(const CGenerationTextTable3& other) const
{
    return CGenerationTextTable2::IsEqual(other) && m_gridStyle == other.m_gridStyle &&
           m_sidewaysColumns == other.m_sidewaysColumns &&
           NumbersEqual(m_lineThickness, other.m_lineThickness) && m_lineColour == other.m_lineColour &&
           NumbersEqual(m_spacing, other.m_spacing);
}

CString CGenerationTextTable3::WriteText() const
{
    CStringArray list;
    list.Add("c");
    list.Add(CGenerationTextTable2::WriteText());
    // A style outside the enum is written as a table, "f", so the letter lookup stays within its
    // array.
    const int style = m_gridStyle >= kGridBoxes && m_gridStyle <= kGridBracketed ? m_gridStyle : kGridTable;
    list.Add(CString(kGridLetters[style]));
    list.Add(IntToString(m_sidewaysColumns));
    list.Add(FormatStoredMeasurement(m_lineThickness));
    list.Add(FormatStoredMeasurement(m_spacing));
    list.Add(ColourToHtml(m_lineColour));
    return EncodeStringList(list);
}

BOOL CGenerationTextTable3::ReadText(LPCTSTR text)
{
    // The chart's own fields get their defaults first, so an older text that lacks some of them
    // still leaves definite values. After FALSE the object may be partly changed.
    m_gridStyle = kGridTable;
    m_sidewaysColumns = 0;
    m_lineThickness = MakeMeasurement(kDefaultLineThickness);
    m_lineColour = kAutomaticColour;
    m_spacing = MakeMeasurement(kDefaultSpacing);
    CStringArray list;
    if (!DecodeStringList(text, list) || list.GetSize() < 1) return FALSE;
    const CString version = list[0];
    // The item count must match the version exactly, which makes the fixed indexes below valid.
    const INT_PTR count = version == "a" ? 3 : version == "b" ? 4 : version == "c" ? 7 : 0;
    if (count == 0 || list.GetSize() != count) return FALSE;
    if (!CGenerationTextTable2::ReadText(list[1])) return FALSE;
    int style = -1;
    for (int s = kGridBoxes; s <= kGridBracketed; ++s) {
        if (list[2] == CString(kGridLetters[s])) style = s;
    }
    if (style < 0) return FALSE;
    m_gridStyle = style;
    if (count >= 4 && !ParseInt(list[3], m_sidewaysColumns)) return FALSE;
    if (count < 7) return TRUE;
    COLORREF colour;
    if (!ParseStoredMeasurement(list[4], m_lineThickness) || !ParseStoredMeasurement(list[5], m_spacing) ||
        !ParseHtmlColour(list[6], colour))
        return FALSE;
    m_lineColour = colour;
    return TRUE;
}
