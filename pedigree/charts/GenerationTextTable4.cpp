/*
 * Keeps the defaults, comparison and stored text of a circular pedigree's settings. The base class
 * holds the rings, with its total width serving as the size of the centre, and this class adds the
 * centre's details and the line settings. ReadText accepts five versions that differ mainly in how
 * the centre's details are encoded; WriteText writes the last.
 */
#include "pedigree/charts/GenerationTextTable4.h"

#include "forms/model/FrameStyle.h"
#include "forms/model/StoredNumbers.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "persist/CommaText.h"
#include "text/ColourText.h"

namespace {

constexpr double kDefaultCircleLineThickness = 0.005;
// The centre's details are those of a single animal's pedigree.
constexpr int kCentreDetailsLayout = 2;

// Sizes in percent by generation count: the centre, then the rings from the parents outwards.
constexpr int kDefaultRingSizes[][CGenerationTextTable4::kMaxCircularGenerations + 1] = {
    {47, 25, 16, 12},           {38, 18, 16, 16, 12},          {36, 16, 15, 13, 11, 9},
    {35, 14, 13, 12, 10, 9, 7}, {32, 13, 12, 11, 10, 9, 7, 6}, {28, 12, 11, 11, 10, 9, 7, 6, 6},
};

} // namespace

void CGenerationTextTable4::ResetCircularDefaults()
{
    m_nGenerations = kMinCircularGenerations;
    ApplyDefaultSizes();
    m_centreStyle.Clear();
    m_lineThickness = MakeMeasurement(kDefaultCircleLineThickness);
    m_lineColour = kAutomaticColour;
}

void CGenerationTextTable4::ApplyDefaultSizes()
{
    // Three generations use row 0: the centre gets 47 and the rings 25, 16 and 12, together 100.
    // Ring 1, the parents, goes to m_widths[0], as the widths have no place for the centre.
    if (m_nGenerations < kMinCircularGenerations || m_nGenerations > kMaxCircularGenerations) return;
    const int* sizes = kDefaultRingSizes[m_nGenerations - kMinCircularGenerations];
    m_totalWidth.FromDouble(sizes[0]);
    for (int ring = 1; ring <= m_nGenerations; ++ring)
        m_widths[ring - 1].FromDouble(sizes[ring]);
}

// The rings and the centre are filled by separate calls with the same column style, so that their
// details match.
void CGenerationTextTable4::ApplyDefaultDetails(int columnStyle)
{
    ApplyToColumns(columnStyle);
    SetDefaultSubjectOptions(kCentreDetailsLayout, columnStyle, m_centreStyle);
}

BOOL CGenerationTextTable4::IsEqual(const CGenerationTextTable4& other) const
{
    return CGenerationTextTable2::IsEqual(other) && m_centreStyle == other.m_centreStyle &&
           NumbersEqual(m_lineThickness, other.m_lineThickness) && m_lineColour == other.m_lineColour;
}

CString CGenerationTextTable4::WriteText() const
{
    CStringArray list;
    list.Add("e");
    list.Add(CGenerationTextTable2::WriteText());
    list.Add(m_centreStyle.ToText());
    list.Add(FormatStoredMeasurement(m_lineThickness));
    list.Add(ColourToHtml(m_lineColour));
    return EncodeStringList(list);
}

BOOL CGenerationTextTable4::ReadText(LPCTSTR text)
{
    CStringArray list;
    if (!DecodeStringList(text, list) || list.GetSize() < 1) return FALSE;
    const CString version = list[0];
    // Version "c" has six items because its centre details take four, at indexes 2 to 5; the other
    // versions hold them in one.
    const INT_PTR count = version == "a" || version == "b" || version == "d" ? 3
                          : version == "c"                                   ? 6
                          : version == "e"                                   ? 5
                                                                             : 0;
    if (count == 0 || list.GetSize() != count || !CGenerationTextTable2::ReadText(list[1])) return FALSE;
    // The generation settings allow 32 generations; a circular chart has sectors and texts for eight.
    if (m_nGenerations < kMinCircularGenerations || m_nGenerations > kMaxCircularGenerations) return FALSE;
    // "d" and "e" share the last branch, as they differ only in the line settings that "e" adds.
    const BOOL centreRead = version == "a"   ? m_centreStyle.FromInt(list[2])
                            : version == "b" ? m_centreStyle.FromHex(list[2])
                            : version == "c" ? m_centreStyle.FromHex4(list[2], list[3], list[4], list[5])
                                             : m_centreStyle.FromText(list[2]);
    if (!centreRead) return FALSE;
    // Older texts hold no line settings, so the members stay as they were, which on a newly
    // constructed object means the defaults.
    if (version != "e") return TRUE;
    COLORREF colour;
    if (!ParseStoredMeasurement(list[3], m_lineThickness) || !ParseHtmlColour(list[4], colour)) return FALSE;
    m_lineColour = colour;
    return TRUE;
}
