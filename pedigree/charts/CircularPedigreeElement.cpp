#include "pedigree/charts/CircularPedigreeElement.h"

#include "forms/model/FormLayout.h"
#include "forms/model/TextAreas.h"
#include "pedigree/charts/AncestorSlots.h"
#include "pedigree/charts/ChartBoxText.h"
#include "pedigree/forms/FieldMarkup.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "pedigree/forms/SubjectDetails.h"

#include <algorithm>
#include <bit>

IMPLEMENT_DYNAMIC(CCircularPedigreeElement, CFormBox)

namespace {

// The centre shows a single animal's details; its name and each ancestor's stand in for a missing one
// and highlight titles.
constexpr int kCircularCentreLayout = 2;
constexpr DWORD kRingNameFlags = kNameMissingWrapper | kNameHighlightTitles;
// Rings from the great-grandparents outwards have little depth: their details follow the name after a
// comma rather than on lines of their own.
constexpr int kFirstCommaRing = 3;
constexpr LPCTSTR kRingLineJoin = "[e,\r\n,[m%s]]";
constexpr LPCTSTR kRingCommaJoin = "[:e:, :[m%s]]";

// The mask with the bits of rings beyond the count cleared: ring 0, the centre, and rings 1..N.
DWORD RingMaskInUse(DWORD mask, int generations)
{
    return mask & ((DWORD(1) << (generations + 1)) - 1);
}

} // namespace

CString CircularRingStyleName(int ring, int generations)
{
    if (ring == 0) return "Circular - Middle";
    if (ring < 0 || ring > generations) return CString();
    static constexpr LPCTSTR kRingWords[] = {"Parents", "G-Parents"};
    const CString word = ring <= 2 ? CString(kRingWords[ring - 1]) : CString('G', ring - 1) + "-P";
    CString name;
    name.Format("Circular - %dG %s", generations, LPCTSTR(word));
    return name;
}

void MakeDefaultRingTexts(int ring, int generations, const CStyleValue& options, CString& markup,
                          CString* style)
{
    if (ring == 0) {
        markup =
            "[\r\nj" + BuildSubjectNameMarkup(options, kCircularCentreLayout, kRingNameFlags, "", "^") +
            "\r\n" +
            BuildSubjectDetailsMarkup(0, kCircularCentreLayout, options, kFieldsCircularOuter, FALSE, 0) +
            "]";
        if (style) *style = CircularRingStyleName(0, generations);
        return;
    }
    const CString name = BuildAncestorNameMarkup(options, kRingNameFlags, "", "^");
    if (ring > generations) {
        markup = name;
        return;
    }
    const bool far = ring >= kFirstCommaRing;
    const CString details = BuildAncestorFieldsMarkup(
        options, far ? kFieldsCircularOuter : kFieldsCircularInner, FALSE, 0, "", "", ring - 1);
    if (details.IsEmpty())
        markup = name;
    else if (name.IsEmpty())
        markup = details;
    else {
        CString joined;
        joined.Format(far ? kRingCommaJoin : kRingLineJoin, LPCTSTR(details));
        markup = name + joined;
    }
    if (style) *style = CircularRingStyleName(ring, generations);
}

BOOL CCircularPedigreeElement::IsEqual(const CConfigObject* other) const
{
    const auto* box = dynamic_cast<const CCircularPedigreeElement*>(other);
    if (!box || !IsEqualBase(*box) || !m_table.IsEqual(box->m_table) || m_customMask != box->m_customMask ||
        m_sides != box->m_sides)
        return FALSE;
    for (int ring = 0; ring <= m_table.m_nGenerations && ring < kRings; ++ring) {
        if ((m_customMask >> ring & 1) && (m_customMarkup[ring] != box->m_customMarkup[ring] ||
                                           m_customStyle[ring] != box->m_customStyle[ring]))
            return FALSE;
    }
    return TRUE;
}

void CCircularPedigreeElement::Reset()
{
    CFormBox::Reset();
    m_table.ResetGenerations();
    m_table.SetColourDefaults();
    m_table.ResetCircularDefaults();
    m_customMask = 0;
    for (int ring = 0; ring < kRings; ++ring) {
        m_customMarkup[ring].Empty();
        m_customStyle[ring].Empty();
    }
    m_geometry.m_name = kDefaultName;
    m_sides = CChartSides();
    m_ancestorTexts.clear();
    m_centreText.Empty();
    DiscardLayout();
}

void CCircularPedigreeElement::ResetLayout()
{
    CFormBox::ResetLayout();
    DiscardLayout();
}

void CCircularPedigreeElement::DiscardLayout()
{
    m_sectorLayouts.clear();
    m_centreLayout = CTextLayout();
    m_geometryLaidOut = CCircularGeometry();
    m_preparedWidth = m_preparedHeight = 0;
}

CString CCircularPedigreeElement::WriteText() const
{
    CChartBoxText parts;
    parts.geometry = m_geometry.WriteText();
    parts.settings = m_table.WriteText();
    parts.sides = m_sides;
    parts.mask = RingMaskInUse(m_customMask, m_table.m_nGenerations);
    for (int ring = 0; ring <= m_table.m_nGenerations && ring < kRings; ++ring) {
        if (!(parts.mask >> ring & 1)) continue;
        parts.customTexts.Add(m_customMarkup[ring]);
        parts.customTexts.Add(m_customStyle[ring]);
    }
    return WriteChartBoxText(parts);
}

BOOL CCircularPedigreeElement::ReadText(LPCTSTR text)
{
    Reset();
    CChartBoxText parts;
    // The settings refuse a generation count outside a circular chart's.
    if (!ReadChartBoxText(text, parts) || !m_geometry.ReadText(parts.geometry) ||
        !m_table.ReadText(parts.settings))
        return FALSE;
    m_sides = parts.sides;
    const int n = m_table.m_nGenerations;
    m_customMask = RingMaskInUse(parts.mask, n);
    // Each ring of its own has its markup and its style.
    if (parts.customTexts.GetSize() != 2 * std::popcount(m_customMask)) return FALSE;
    INT_PTR next = 0;
    for (int ring = 0; ring <= n; ++ring) {
        if (!(m_customMask >> ring & 1)) continue;
        m_customMarkup[ring] = parts.customTexts[next++];
        m_customStyle[ring] = parts.customTexts[next++];
    }
    if (parts.LinesInFrame())
        TakeLinesFromFrame(m_geometry.m_frame, m_table.m_lineThickness, m_table.m_lineColour);
    return TRUE;
}

void CCircularPedigreeElement::SetSubject(const CChartSubject& subject)
{
    if (subject.generations > 0) {
        m_table.m_nGenerations =
            std::clamp(subject.generations, CGenerationTextTable4::kMinCircularGenerations,
                       CGenerationTextTable4::kMaxCircularGenerations);
        m_table.ApplyDefaultSizes();
        m_table.ApplyDefaultDetails(GetDefaultPedigreeColumnStyle());
    }
    m_sides = subject.sides;
}

const CStyleValue& CCircularPedigreeElement::GetRingStyle(int ring) const
{
    return ring == 0 ? m_table.m_centreStyle : m_table.m_styles[ring - 1];
}

void CCircularPedigreeElement::GetRingTexts(int ring, CString* markup, CString* style) const
{
    if (ring >= 0 && ring < kRings && (m_customMask >> ring & 1)) {
        if (markup) *markup = m_customMarkup[ring];
        if (style) *style = m_customStyle[ring];
        return;
    }
    CString generated;
    MakeDefaultRingTexts(ring, m_table.m_nGenerations, GetRingStyle(ring), generated, style);
    if (markup) *markup = generated;
}

void CCircularPedigreeElement::PrepareForRecord(CRegister* reg, int record)
{
    m_ancestorTexts.clear();
    const int n = m_table.m_nGenerations;
    for (int ring = n; ring >= 1; --ring) {
        CString markup;
        GetRingTexts(ring, &markup, nullptr);
        const int sectors = 1 << ring;
        for (int sector = 0; sector < sectors; ++sector) {
            const bool fatherSide = sector < sectors / 2;
            const CString prefix =
                (fatherSide ? m_sides.fatherPrefix : m_sides.motherPrefix) + AncestorPath(ring - 1, sector);
            m_ancestorTexts.push_back(
                ResolveFormText(markup, reg, record, prefix,
                                fatherSide ? m_sides.fatherCaretPrefix : m_sides.motherCaretPrefix));
        }
    }
    CString centre;
    GetRingTexts(0, &centre, nullptr);
    m_centreText = ResolveFormText(centre, reg, record, m_sides.fatherPrefix, m_sides.fatherCaretPrefix);
}

CSize CCircularPedigreeElement::LayoutContents(LPARAM context, const CDocForm&, CLayoutDevice& device,
                                               int contentWidth, int contentHeight, int, int)
{
    const CSize size(contentWidth, contentHeight);
    if (contentHeight < 0) return size;
    DiscardLayout();
    const int xRes = m_layoutXRes > 0 ? m_layoutXRes : device.GetXResolution();
    const int yRes = m_layoutYRes > 0 ? m_layoutYRes : device.GetYResolution();
    m_geometryLaidOut = LayOutCircularChart(m_table, contentWidth, contentHeight, xRes, yRes);
    m_preparedWidth = contentWidth;
    m_preparedHeight = contentHeight;
    const auto* reg = reinterpret_cast<const CRegister*>(context);
    const CNamedStringMap* styles = GetRegisterTextStyles(reg);
    auto layOut = [&](CTextLayout& layout, const CString& text, const CString& style, int width, int height) {
        CTextLayoutRequest request;
        request.markup.styles = styles;
        request.markup.styleName = style;
        request.width = std::max(width, 0);
        request.height = std::max(height, 0);
        device.LayoutText(layout, text, request);
        layout.AlignLines(kAlignCentre, FALSE);
    };
    const int* radii = m_geometryLaidOut.radii;
    size_t next = 0;
    for (int ring = m_table.m_nGenerations; ring >= 1; --ring) {
        CString style;
        GetRingTexts(ring, nullptr, &style);
        const int sectors = 1 << ring;
        const int width = RoundHalfUp(radii[ring - 1] * 2 * kCirclePi / sectors);
        const int height = radii[ring] - radii[ring - 1] - m_geometryLaidOut.lineX;
        for (int sector = 0; sector < sectors; ++sector, ++next) {
            m_sectorLayouts.emplace_back();
            layOut(m_sectorLayouts.back(), next < m_ancestorTexts.size() ? m_ancestorTexts[next] : CString(),
                   style, width, height);
        }
    }
    CString centreStyle;
    GetRingTexts(0, nullptr, &centreStyle);
    layOut(m_centreLayout, m_centreText, centreStyle, m_geometryLaidOut.centreSide,
           m_geometryLaidOut.centreSide);
    return size;
}
