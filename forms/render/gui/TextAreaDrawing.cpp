#include "forms/render/gui/TextAreaDrawing.h"

#include "forms/model/FormBox.h"
#include "forms/model/TextAreas.h"
#include "forms/render/TextLayout.h"
#include "forms/render/gui/TextLayoutDrawing.h"
#include "platform/gui/DialogUnits.h"
#include "ui/dialogs/RectPlacement.h"
#include "ui/values/gui/PictureScaling.h"

#include <algorithm>
#include <vector>

namespace {

// A block of a lower row starts below every block of the rows above that it would overlap: in a box too
// small for all its areas, a corner's text is pushed down (and cut off at the box's edge) rather than
// drawn over a name that took more lines than the room allowed for.
CRect BelowTheRowsAbove(CRect block, const std::vector<CRect>& above)
{
    for (const CRect& upper : above)
        if (upper.left < block.right && block.left < upper.right && upper.bottom > block.top)
            block.OffsetRect(0, upper.bottom - block.top);
    return block;
}

} // namespace

void DrawTextAreas(const CTextAreaSet& areas, CDC& dc, const CRect& inner, const CRect& clip, int deviceWidth,
                   int deviceHeight, int layoutWidth, int layoutHeight, int flags)
{
    std::vector<CRect> above, thisRow;
    for (const auto& row : kTextAreaRows) {
        above.insert(above.end(), thisRow.begin(), thisRow.end());
        thisRow.clear();
        for (const int area : row) {
            const CTextLayout* layout = areas.GetLayout(area);
            if (!layout) continue;
            const CSize laidOut = areas.GetLayoutSize(area);
            CPoint size = ScalePoint(CPoint(laidOut.cx, laidOut.cy), deviceWidth, deviceHeight, layoutWidth,
                                     layoutHeight);
            // A block with any text keeps at least a pixel each way.
            if (laidOut.cx > 0 && laidOut.cy > 0)
                size = CPoint(std::max(int(size.x), 1), std::max(int(size.y), 1));
            // A block larger than the room starts where the room's edge cuts it and keeps its size, so that
            // its text is drawn at the same scale as every other and cut off (with "...") at the room's edge
            // rather than squeezed into it.
            const CRect placed =
                PlaceRectInRect(size.x, size.y, inner.left, inner.top, inner.right, inner.bottom, 0, 0, area);
            const CRect block = BelowTheRowsAbove(
                CRect(placed.left, placed.top, placed.left + size.x, placed.top + size.y), above);
            thisRow.push_back(block);
            CRect visible;
            if (!visible.IntersectRect(block, clip) || !visible.IntersectRect(visible, inner)) continue;
            // Text running below the room shows its whole lines only, the last of them ending in "...".
            int lines = -1;
            int drawFlags = flags;
            if (block.bottom > inner.bottom && !layout->m_rotated && laidOut.cy > 0) {
                lines = 0;
                while (lines < int(layout->m_lines.size()) &&
                       block.top + MulDiv(layout->m_lines[size_t(lines)].m_bottom, size.y, laidOut.cy) <=
                           inner.bottom)
                    ++lines;
                lines = std::max(lines, 1);
                drawFlags |= kTextDrawMarkLastLine;
            }
            DrawTextLayout(*layout, dc, block, visible, nullptr, drawFlags, lines);
        }
    }
}

void CTextAreaBoxPainter::DrawContents(CDC& dc, const CFormBox& box, CPoint offset, const CRect& inner,
                                       const CRect& visible, int)
{
    const auto* areaBox = dynamic_cast<const CTextAreaBox*>(&box);
    if (!areaBox) return;
    CRect placed = inner, clip = visible;
    placed.OffsetRect(offset);
    clip.OffsetRect(offset);
    // The room inside the frame on the device against the same room as laid out gives the scale.
    const CRect& insets = box.m_frameInsets;
    DrawTextAreas(areaBox->m_areaLayout, dc, placed, clip, inner.Width(), inner.Height(),
                  box.m_layoutWidth - insets.left - insets.right,
                  box.m_layoutHeight - insets.top - insets.bottom, kTextDrawMarkClippedLastLine);
}
