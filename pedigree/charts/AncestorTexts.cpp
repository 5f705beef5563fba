// The texts of an ancestor tree: each generation's template expanded for every ancestor of the
// record, and the chart laid out with its texts in their cells.

#include "forms/render/TextLayout.h"
#include "values/TextStyle.h"
#include "pedigree/charts/AncestorSlots.h"
#include "pedigree/charts/AncestorTemplates.h"
#include "persist/RelationNames.h"
#include "text/ColourText.h"

#include <algorithm>

namespace {

constexpr int kPointsPerInch = 72;
// The title row keeps a point more than its style's size.
constexpr int kTitleLeadingPoints = 1;

// Inches of the settings in units of the resolution.
int ToUnits(const CFixedDecimal& inches, int resolution)
{
    return int(inches.ToDouble() * resolution + 0.5);
}

// A cell's texts shrink a point of the name's size at a time until they fit whole, but never so far that
// the name falls below a size that can still be read: a text that fits at no readable size is cut where
// the cell ends. Every text of the cell shrinks in the same proportion.
constexpr int kReadablePoints = 6;

// Whether the laid-out texts lie within the cell: no line longer than the cell is wide (tall, for
// sideways text) and every row laid out whole within its height.
bool FitsTheCell(const CTextAreaSet& texts, int width, int height, int flags)
{
    const bool sideways = (flags & kLayoutRotated) != 0;
    int rows = 0;
    for (const auto& row : kTextAreaRows) {
        int rowHeight = 0;
        for (const int area : row) {
            if (texts.m_resolvedTexts[area].IsEmpty()) continue;
            if (!texts.GetLayout(area)) return false;
            const CSize size = texts.GetLayoutSize(area);
            if (size.cx > width || size.cy > height) return false;
            rowHeight = std::max(rowHeight, int(sideways ? size.cx : size.cy));
        }
        rows += rowHeight;
    }
    return rows <= (sideways ? width : height);
}

// The largest type of the laid-out texts, in points (the name's, as a rule); 0 without any.
int LargestPoints(const CTextAreaSet& texts)
{
    int largest = 0;
    for (int area = 0; area < kTextAreaCount; ++area) {
        const CTextLayout* layout = texts.GetLayout(area);
        if (!layout) continue;
        for (const CTextStyle& style : layout->m_fontStyles)
            largest = std::max(largest, style.m_size);
    }
    return largest;
}

// The cell's texts laid out in the cell. A name longer than the cell's room shrinks until it stands
// whole (wrapped within the cell where its words allow), down to the readable size.
void LayOutInCell(CTextAreaSet& texts, const CNamedStringMap* styles, const CTextAreas& areas,
                  CLayoutDevice& device, int width, int height, int flags)
{
    auto layOut = [&] { texts.Layout(styles, areas, device, width, height, -1, -1, flags, FALSE); };
    layOut();
    if (FitsTheCell(texts, width, height, flags)) return;
    const int largest = LargestPoints(texts);
    if (largest <= kReadablePoints) return;
    CString resolved[kTextAreaCount];
    for (int area = 0; area < kTextAreaCount; ++area)
        resolved[area] = texts.m_resolvedTexts[area];
    auto shrinkBy = [&](int percent) {
        CString smaller;
        smaller.Format("{h-%d%%}", percent);
        for (int area = 0; area < kTextAreaCount; ++area)
            if (!resolved[area].IsEmpty()) texts.m_resolvedTexts[area] = smaller + resolved[area];
        layOut();
    };
    // When no readable size fits it all, the smallest readable size shows the most of it.
    for (int points = 1; largest - points >= kReadablePoints; ++points) {
        // Sizes are whole points, and a change by a share rounds towards none.
        shrinkBy((100 * points + largest - 1) / largest);
        if (FitsTheCell(texts, width, height, flags)) break;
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
