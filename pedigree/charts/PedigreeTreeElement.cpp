/*
 * Holds an ancestor tree box's settings, custom generation texts and side prefixes, and turns them
 * into text and back. Custom texts are stored by generation, and a bit mask says which of them
 * count. Measured sizes and chart layouts are derived data that can be dropped and made again.
 * GetDrawLayout keeps the chart for the last device size, and hit testing works on that kept
 * chart, so a box that has not been drawn answers no hits.
 */
#include "pedigree/charts/PedigreeTreeElement.h"

#include "forms/model/FormCanvasEvent.h"
#include "pedigree/charts/AncestorSlots.h"
#include "pedigree/charts/ChartBoxText.h"
#include "pedigree/forms/PedigreeColumnStyles.h"

#include <algorithm>
#include <bit>
#include <cstdint>

IMPLEMENT_DYNAMIC(CPedigreeTreeElement, CFormBox)

namespace {

// The mask with the bits of generations beyond the count cleared.
DWORD MaskInUse(DWORD mask, int generations)
{
    // With 3 generations the filter is (1 << 3) - 1 = 7, so a mask of 13 becomes 5. From 32 on the
    // shift would be undefined and every bit is in use anyway.
    return generations >= 32 ? mask : mask & ((DWORD(1) << generations) - 1);
}

} // namespace

CConfigObject* CPedigreeTreeElement::Clone() const
{
    auto* copy = new CPedigreeTreeElement(*this);
    // Only the custom texts of the generations in use belong to the element.
    for (int g = m_style.m_nGenerations; g < kGenerations; ++g)
        copy->m_customTexts[g].Reset();
    return copy;
}

BOOL CPedigreeTreeElement::IsEqual(const CConfigObject* other) const
{
    const auto* box = dynamic_cast<const CPedigreeTreeElement*>(other);
    if (!box || !IsEqualBase(*box) || !m_style.IsEqual(box->m_style) ||
        m_customTextMask != box->m_customTextMask || m_sides != box->m_sides)
        return FALSE;
    // A text whose bit is clear is not shown, so a difference there does not make two elements
    // unequal.
    for (int g = 0; g < m_style.m_nGenerations && g < kGenerations; ++g) {
        if ((m_customTextMask >> g & 1) && !m_customTexts[g].IsEqual(box->m_customTexts[g])) return FALSE;
    }
    return TRUE;
}

void CPedigreeTreeElement::Reset()
{
    CFormBox::Reset();
    m_ancestorTexts.clear();
    m_style.ResetGenerations();
    m_style.SetColourDefaults();
    m_style.Reset();
    m_customTextMask = 0;
    for (CTextAreas& texts : m_customTexts)
        texts.Reset();
    // CPedigreeFormType finds the tree by this name when it hands over the settings.
    m_geometry.m_name = kDefaultName;
    m_sides = CChartSides();
    ResetMeasures();
}

void CPedigreeTreeElement::ResetLayout()
{
    CFormBox::ResetLayout();
    ResetMeasures();
}

void CPedigreeTreeElement::ResetMeasures()
{
    m_prepareLayout.Empty();
    m_drawLayout.Empty();
    // A prepared width or height of 0 makes the painter show its placeholder until the box is
    // measured again.
    m_titleRowHeight = m_preparedWidth = m_preparedHeight = 0;
    m_lineThicknessX = m_lineThicknessY = m_spacingX = m_spacingY = 0;
}

CString CPedigreeTreeElement::WriteText() const
{
    CChartBoxText parts;
    parts.geometry = m_geometry.WriteText();
    parts.settings = m_style.WriteText();
    parts.sides = m_sides;
    // The mask is trimmed first, so that it has exactly as many bits as texts follow. A mask of 5
    // writes the texts of generations 0 and 2, in that order and without their numbers.
    parts.mask = MaskInUse(m_customTextMask, m_style.m_nGenerations);
    for (int g = 0; g < m_style.m_nGenerations && g < kGenerations; ++g) {
        if (parts.mask >> g & 1) parts.customTexts.Add(m_customTexts[g].ToText());
    }
    return WriteChartBoxText(parts);
}

BOOL CPedigreeTreeElement::ReadText(LPCTSTR text)
{
    // Starts from the defaults so that nothing of the former content remains. After FALSE the
    // element may hold part of the text read.
    Reset();
    CChartBoxText parts;
    if (!ReadChartBoxText(text, parts) || !m_geometry.ReadText(parts.geometry) ||
        !m_style.ReadText(parts.settings))
        return FALSE;
    // The generation settings allow more generations than a chart has columns and arrays for.
    const int n = m_style.m_nGenerations;
    if (n < CGenerationTextTable3::kMinTreeGenerations || n > CGenerationTextTable3::kMaxTreeGenerations)
        return FALSE;
    m_customTextMask = MaskInUse(parts.mask, n);
    // The counts must agree, because the loop below takes one text for each set bit and would
    // otherwise run past the array or leave texts over.
    if (parts.customTexts.GetSize() != std::popcount(m_customTextMask)) return FALSE;
    m_sides = parts.sides;
    INT_PTR next = 0;
    for (int g = 0; g < n; ++g) {
        // `next` moves on only for set bits: with mask 5, text 0 goes to generation 0 and text 1
        // to generation 2.
        if ((m_customTextMask >> g & 1) && !m_customTexts[g].FromText(parts.customTexts[next++]))
            return FALSE;
    }
    if (parts.LinesInFrame()) {
        // The padding of the old frame was the cells' spacing.
        m_style.m_spacing = m_geometry.m_frame.m_padX;
        // Comes after the padding has been taken, since it clears the frame it reads from.
        TakeLinesFromFrame(m_geometry.m_frame, m_style.m_lineThickness, m_style.m_lineColour);
    }
    return TRUE;
}

void CPedigreeTreeElement::SetSubject(const CChartSubject& subject)
{
    // A count of 0 or less keeps the present generations, widths and columns. Others are clamped,
    // so 2 gives 3 and 12 gives 8. The sides are replaced either way.
    if (subject.generations > 0) {
        m_style.m_nGenerations =
            std::clamp(subject.generations, int(CGenerationTextTable3::kMinTreeGenerations),
                       int(CGenerationTextTable3::kMaxTreeGenerations));
        m_style.ResetWidths();
        m_style.ApplyToColumns(GetDefaultPedigreeColumnStyle());
    }
    m_sides = subject.sides;
}

const CString& CPedigreeTreeElement::GetSidePrefix(int generation, int index) const
{
    // In a generation of four, indexes 0 and 1 are the father's side, 2 and 3 the mother's.
    return index < AncestorsInGeneration(generation) / 2 ? m_sides.fatherPrefix : m_sides.motherPrefix;
}

const CString& CPedigreeTreeElement::GetSideCaretPrefix(int generation, int index) const
{
    return index < AncestorsInGeneration(generation) / 2 ? m_sides.fatherCaretPrefix
                                                         : m_sides.motherCaretPrefix;
}

CAncestorLayoutRequest CPedigreeTreeElement::MakeLayoutRequest(BOOL drawLines, int width, int height,
                                                               COLORREF lineColour) const
{
    CAncestorLayoutRequest request;
    request.drawLines = drawLines;
    request.width = width;
    request.height = height;
    // The prepared size is the unit in which the line thicknesses and title height were measured;
    // the width and height are those to lay out for.
    request.unitWidth = m_preparedWidth;
    request.unitHeight = m_preparedHeight;
    request.thicknessX = m_lineThicknessX;
    request.thicknessY = m_lineThicknessY;
    request.titleHeight = m_titleRowHeight;
    request.lineColour =
        m_style.m_lineColour == CGenerationTextTable2::kAutomaticColour ? lineColour : m_style.m_lineColour;
    request.boxBackground = m_geometry.m_background;
    request.fatherPrefix = m_sides.fatherPrefix;
    request.motherPrefix = m_sides.motherPrefix;
    return request;
}

const CAncestorLayout& CPedigreeTreeElement::GetDrawLayout(int width, int height,
                                                           COLORREF automaticLineColour) const
{
    // Only the size is compared, so a kept chart goes on with the settings and line colour it was
    // laid out with. The reference answered is to the member, which a call with another size lays
    // out afresh.
    if (!m_drawLayout.m_valid || m_drawLayout.m_laidOutWidth != width ||
        m_drawLayout.m_laidOutHeight != height)
        m_drawLayout.Layout(m_style, MakeLayoutRequest(TRUE, width, height, automaticLineColour));
    return m_drawLayout;
}

void CPedigreeTreeElement::GetHitInfo(CPoint at, CSize shown, UINT, SFormHitInfo& info) const
{
    // Also keeps the divisions below from a zero size.
    if (!m_drawLayout.m_valid || shown.cx <= 0 || shown.cy <= 0) return;
    // With a chart laid out 400 wide and shown 200 wide, x = 50 becomes 100. The 64-bit product
    // cannot overflow before the division.
    const CPoint point(int(std::int64_t(at.x) * m_drawLayout.m_laidOutWidth / shown.cx),
                       int(std::int64_t(at.y) * m_drawLayout.m_laidOutHeight / shown.cy));
    CString key;
    if (!HitTest(point, &key, nullptr)) return;
    info.link = key;
    info.cursor = kCanvasMayLinkCursor;
}

BOOL CPedigreeTreeElement::HitTest(CPoint point, CString* key, int* code) const
{
    const CAncestorLayout& layout = m_drawLayout;
    if (!layout.m_valid) return FALSE;
    // The chart is centred in its area, so the margin comes off first: laid out 500 wide with 480
    // used, x = 30 becomes 20. The painter shifts by the same amount, and the two must stay in
    // step.
    point.Offset(-(layout.m_laidOutWidth - layout.m_usedWidth) / 2,
                 -(layout.m_laidOutHeight - layout.m_usedHeight) / 2);
    const int slot = layout.FindCell(point);
    if (slot < 0) return FALSE;
    if (key) *key = layout.m_cellKeys[size_t(slot)];
    if (code) *code = kHitAncestorCell;
    return TRUE;
}
