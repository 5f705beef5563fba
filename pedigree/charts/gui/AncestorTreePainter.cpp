/*
 * Draws an ancestor tree box on a device from the element's chart layout and prepared texts.
 * DrawContents asks the element for a layout of the device size, centres it, and paints lines,
 * then generation titles, then ancestor cells, each cut to the visible part. Texts were measured
 * at the prepared size, so they and their spacing are scaled from it to the device. The painters
 * must be installed by InstallAncestorTreePainter before boxes of these kinds can be drawn.
 */
#include "pedigree/charts/gui/AncestorTreePainter.h"

#include "forms/render/gui/FormBoxPainter.h"
#include "forms/render/gui/TextLayoutDrawing.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "pedigree/charts/gui/CircularPedigreePainter.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/DialogUnits.h"
#include "ui/drawing/HatchedLabelBox.h"
#include "ui/styles/gui/PrintTextColour.h"

namespace {

constexpr int kTooSmallPointSize = 9;
constexpr LPCTSTR kTooSmallToShow = "Too Small To Show";

// Scales the chart's prepared texts onto the device.
struct CChartScale
{
    int deviceWidth;
    int deviceHeight;
    int layoutWidth;
    int layoutHeight;
};

void FillPart(CDC& dc, const CRect& rect, COLORREF colour, const CRect& clip)
{
    CRect part;
    // Intersecting first means that parts outside the visible area cost no brush.
    if (colour == kNoFill || !part.IntersectRect(rect, clip)) return;
    CBrush brush;
    if (brush.CreateSolidBrush(colour)) dc.FillRect(&part, &brush);
}

// A cell or title: its background, then its texts inside the spacing.
void DrawCell(CDC& dc, const CRect& cell, COLORREF colour, const CTextAreaSet* texts, CSize spacing,
              const CRect& clip, const CChartScale& scale)
{
    // The background covers the whole cell and comes before the checks, so a cell too small for
    // its texts still shows its colour.
    FillPart(dc, cell, colour, clip);
    if (!texts) return;
    CRect room = cell;
    room.DeflateRect(spacing.cx, spacing.cy);
    if (room.IsRectEmpty()) return;
    DrawTextAreas(*texts, dc, room, clip, scale.deviceWidth, scale.deviceHeight, scale.layoutWidth,
                  scale.layoutHeight, kTextDrawMarkClippedLastLine);
}

} // namespace

void CAncestorTreePainter::DrawContents(CDC& dc, const CFormBox& box, CPoint offset, const CRect& inner,
                                        const CRect& visible, int)
{
    const auto* element = dynamic_cast<const CPedigreeTreeElement*>(&box);
    if (!element) return;
    CRect rect = inner, clip = visible;
    rect.OffsetRect(offset);
    clip.OffsetRect(offset);
    const int width = rect.Width(), height = rect.Height();
    const CAncestorLayout& layout = element->GetDrawLayout(width, height, GetDefaultPrintTextColour(&dc));
    // The prepared sizes are divisors further down, so they must be at least 1; they are 0 after
    // the element's measures were reset.
    if (!layout.m_valid || element->m_preparedWidth < 1 || element->m_preparedHeight < 1) {
        DrawHatchedLabelBox(&dc, rect, kTooSmallToShow, kTooSmallPointSize, FALSE, kPlaceholderLine,
                            kPlaceholderBackground, DEFAULT_COLOUR);
        return;
    }
    // Layout rectangles start at the chart's own corner. With a width of 500 and 480 used, they
    // move 10 to the right of the box, the margin HitTest takes off again.
    const CPoint shift(rect.left + (width - layout.m_usedWidth) / 2,
                       rect.top + (height - layout.m_usedHeight) / 2);
    auto moved = [&](CRect r) {
        r.OffsetRect(shift);
        return r;
    };
    // Lines go first, so cell backgrounds and texts lie over them where they meet.
    for (size_t i = 0; i < layout.m_lineRects.size(); ++i)
        FillPart(dc, moved(layout.m_lineRects[i]), layout.m_lineColours[i], clip);

    const CChartScale scale{width, height, element->m_preparedWidth, element->m_preparedHeight};
    // A spacing of 10 at a prepared width of 600 becomes 5 on a device width of 300. Each axis is
    // scaled by itself.
    const CSize spacing(MulDiv(element->m_spacingX, width, element->m_preparedWidth),
                        MulDiv(element->m_spacingY, height, element->m_preparedHeight));
    if (element->m_style.m_nGenerationLabels) {
        for (size_t g = 0; g < layout.m_titleRects.size(); ++g)
            DrawCell(dc, moved(layout.m_titleRects[g]), layout.m_titleColours[g], &element->m_titleTexts[g],
                     spacing, clip, scale);
    }
    // Without built texts the chart shows its lines alone.
    if (element->m_ancestorTexts.size() != layout.m_cellRects.size()) return;
    // The equal sizes checked above let one slot number index the rectangles, colours and texts
    // alike.
    for (size_t slot = 0; slot < layout.m_cellRects.size(); ++slot)
        DrawCell(dc, moved(layout.m_cellRects[slot]), layout.m_cellColours[slot],
                 &element->m_ancestorTexts[slot], spacing, clip, scale);
}

void InstallAncestorTreePainter()
{
    // Static, so that the address handed over stays valid after the function returns. The letter
    // 'r' is the one CPedigreeTreeElement answers from GetKindLetter.
    static CAncestorTreePainter painter;
    InstallBoxKindPainter('r', &painter);
    static CCircularPedigreePainter circular;
    InstallBoxKindPainter('c', &circular);
}
