// The texts of an ancestor tree: each generation's template expanded for every ancestor of the
// record, and the chart laid out with its texts in their cells.

#include "forms/render/TextLayout.h"
#include "values/TextStyle.h"
#include "pedigree/charts/AncestorSlots.h"
#include "pedigree/charts/AncestorTemplates.h"
#include "persist/RelationNames.h"
#include "text/ColourText.h"

namespace {

constexpr int kPointsPerInch = 72;
// The title row keeps a point more than its style's size.
constexpr int kTitleLeadingPoints = 1;

// Inches of the settings in units of the resolution.
int ToUnits(const CFixedDecimal& inches, int resolution)
{
    return int(inches.ToDouble() * resolution + 0.5);
}

// How far a cell's text may shrink, in steps of a tenth, so that its longest word fits the cell.
constexpr int kShrinkStepPercent = 10;
constexpr int kMostShrinkPercent = 50;

// Whether some area's text runs past the cell's width along its lines: a word longer than the line.
bool RunsPastTheCell(const CTextAreaSet& texts, int width, int height, int flags)
{
    for (int area = 0; area < kTextAreaCount; ++area) {
        const CSize size = texts.GetLayoutSize(area);
        if ((flags & kLayoutRotated) ? size.cy > height : size.cx > width) return true;
    }
    return false;
}

// The cell's texts laid out in the cell; a name with a word longer than the cell is wide shrinks, a
// tenth at a time, until it fits whole rather than being cut at the cell's edge by its line or bracket.
void LayOutInCell(CTextAreaSet& texts, const CNamedStringMap* styles, const CTextAreas& areas,
                  CLayoutDevice& device, int width, int height, int flags)
{
    texts.Layout(styles, areas, device, width, height, -1, -1, flags, FALSE);
    if (!RunsPastTheCell(texts, width, height, flags)) return;
    CString resolved[kTextAreaCount];
    for (int area = 0; area < kTextAreaCount; ++area)
        resolved[area] = texts.m_resolvedTexts[area];
    for (int shrink = kShrinkStepPercent; shrink <= kMostShrinkPercent; shrink += kShrinkStepPercent) {
        CString smaller;
        smaller.Format("{h-%d%%}", shrink);
        for (int area = 0; area < kTextAreaCount; ++area)
            if (!resolved[area].IsEmpty()) texts.m_resolvedTexts[area] = smaller + resolved[area];
        texts.Layout(styles, areas, device, width, height, -1, -1, flags, FALSE);
        if (!RunsPastTheCell(texts, width, height, flags)) break;
    }
    // The texts stay as resolved for the record: another layout starts again from their own size.
    for (int area = 0; area < kTextAreaCount; ++area)
        texts.m_resolvedTexts[area] = resolved[area];
}

} // namespace

const CTextAreas& CPedigreeTreeElement::GetGenerationText(int generation, CTextAreas& scratch) const
{
    if (generation < kGenerations && (m_customTextMask >> generation & 1)) return m_customTexts[generation];
    GenerateGenerationText(scratch, generation, m_style.m_nGenerations, m_style.m_styles[generation],
                           m_style.m_gridStyle);
    return scratch;
}

void CPedigreeTreeElement::PrepareForRecord(CRegister* reg, int record)
{
    m_ancestorTexts.clear();
    const int n = m_style.m_nGenerations;
    if (n < CGenerationTextTable3::kMinTreeGenerations || n > kGenerations) return;
    m_ancestorTexts.resize(size_t(AncestorSlotCount(n)));
    CTextAreas scratch;
    for (int g = 0; g < n; ++g) {
        const CTextAreas& areas = GetGenerationText(g, scratch);
        for (int i = 0; i < AncestorsInGeneration(g); ++i) {
            m_ancestorTexts[size_t(AncestorSlot(g, i))].ResolveTexts(
                areas, reg, record, GetSidePrefix(g, i) + AncestorPath(g, i), GetSideCaretPrefix(g, i));
        }
    }
}

CSize CPedigreeTreeElement::LayoutContents(LPARAM context, const CDocForm&, CLayoutDevice& device,
                                           int contentWidth, int contentHeight, int, int)
{
    const CSize size(contentWidth, contentHeight);
    if (contentHeight < 0) return size;
    const int n = m_style.m_nGenerations;
    const auto* reg = reinterpret_cast<const CRegister*>(context);
    const CNamedStringMap* styles = GetRegisterTextStyles(reg);
    CTextStyle titleStyle;
    const CString titleStyleName = AncestorTitleStyleName(n);
    if (!styles || !titleStyle.Lookup(*styles, titleStyleName)) titleStyle.Reset();

    m_preparedWidth = contentWidth;
    m_preparedHeight = contentHeight;
    const int xRes = m_layoutXRes > 0 ? m_layoutXRes : device.GetXResolution();
    const int yRes = m_layoutYRes > 0 ? m_layoutYRes : device.GetYResolution();
    m_lineThicknessX = ToUnits(m_style.m_lineThickness, xRes);
    m_lineThicknessY = ToUnits(m_style.m_lineThickness, yRes);
    m_spacingX = ToUnits(m_style.m_spacing, xRes);
    m_spacingY = ToUnits(m_style.m_spacing, yRes);
    m_titleRowHeight =
        (titleStyle.m_size + kTitleLeadingPoints) * device.GetYResolution() / kPointsPerInch + 2 * m_spacingY;
    m_prepareLayout.Empty();
    m_drawLayout.Empty();
    // No lines are laid out here, so their colour does not matter.
    if (!m_prepareLayout.Layout(m_style, MakeLayoutRequest(FALSE, contentWidth, contentHeight, 0)))
        return size;

    auto layOut = [&](CTextAreaSet& texts, const CTextAreas& areas, const CRect& cell, int flags) {
        LayOutInCell(texts, styles, areas, device, cell.Width() - 2 * m_spacingX,
                     cell.Height() - 2 * m_spacingY, flags);
    };
    if (!m_ancestorTexts.empty()) {
        CTextAreas scratch;
        for (int g = 0; g < n; ++g) {
            const CTextAreas& areas = GetGenerationText(g, scratch);
            const int flags = g < m_style.m_sidewaysColumns ? kLayoutRotated : 0;
            for (int i = 0; i < AncestorsInGeneration(g); ++i) {
                const size_t slot = size_t(AncestorSlot(g, i));
                layOut(m_ancestorTexts[slot], areas, m_prepareLayout.m_cellRects[slot], flags);
            }
        }
    }
    if (m_style.m_nGenerationLabels) {
        for (int g = 0; g < n; ++g) {
            CTextAreas areas;
            areas.m_styleNames[0] = titleStyleName;
            areas.m_texts[0] = GetRelationName(g, RELATION_PLURAL | RELATION_FULL);
            areas.m_justifications[0] = kJustifyCentre;
            CString codes;
            if (m_style.m_labelTextColour != CGenerationTextTable2::kAutomaticColour)
                codes.Format("{r%s}", LPCTSTR(ColourToHtml(m_style.m_labelTextColour)));
            if (m_style.m_gridStyle == kGridBracketed) codes += "{u+}";
            for (CString& text : areas.m_texts) {
                if (!text.IsEmpty()) text = codes + text;
            }
            m_titleTexts[g].ResolveTexts(areas, nullptr, 0, "", "");
            layOut(m_titleTexts[g], areas, m_prepareLayout.m_titleRects[size_t(g)], 0);
        }
    }
    return size;
}
