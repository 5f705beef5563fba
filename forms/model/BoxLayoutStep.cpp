// A box's side of the layout passes: fixing its width, height and position from its size and position
// settings and from what the form has fixed, for a layout (values) or for the circular-dependency check
// (bits).
#include "forms/model/DocForm.h"
#include "forms/model/FormBox.h"

#include <algorithm>
#include <climits>

namespace {

// Pairs the m_layoutKnown bits of one direction, so that the anchor rules are written once for
// both axes.
struct CLayoutAxis
{
    int positionBit;
    int sizeBit;
};

constexpr CLayoutAxis kHorizontalAxis{kLayoutKnownX, kLayoutKnownWidth};
constexpr CLayoutAxis kVerticalAxis{kLayoutKnownY, kLayoutKnownHeight};

// Whether what the anchor measures from is fixed: the box's own size, the other box's position and size.
bool AnchorReady(int anchor, int known, const CFormBox* other, CLayoutAxis axis)
{
    const bool ownSize = known & axis.sizeBit;
    // A reference to a box that was not found counts as nothing known, so an anchor that measures
    // from it is never ready.
    const int otherKnown = other ? other->m_layoutKnown : 0;
    const bool otherPosition = otherKnown & axis.positionBit;
    const bool otherSize = otherKnown & axis.sizeBit;
    switch (anchor) {
    case kAnchorPageStart:
        return true;
    case kAnchorPageEnd:
        return ownSize;
    case kAnchorBeforeBox:
        return ownSize && otherPosition;
    case kAnchorAlignStart:
        return otherPosition;
    case kAnchorAlignEnd:
        return ownSize && otherPosition && otherSize;
    case kAnchorAfterBox:
        return otherPosition && otherSize;
    default:
        return false;
    }
}

// Gives the left or top edge, in long long so that the caller can test the range before narrowing.
// With a margin of 100, 1000 printable, a size of 200 and a distance of 50, kAnchorPageEnd gives
// 100 + 1000 - 200 - 50 = 850. The default case serves kAnchorAfterBox, as AnchorReady has turned
// unknown anchors away.
long long AnchoredPosition(int anchor, long long distance, long long marginStart, long long printable,
                           long long size, long long otherPosition, long long otherSize)
{
    switch (anchor) {
    case kAnchorPageStart:
        return marginStart + distance;
    case kAnchorPageEnd:
        return marginStart + printable - size - distance;
    case kAnchorBeforeBox:
        return otherPosition - size - distance;
    case kAnchorAlignStart:
        return otherPosition + distance;
    case kAnchorAlignEnd:
        return otherPosition + otherSize - size - distance;
    default:
        return otherPosition + otherSize + distance;
    }
}

bool FitsInt(long long value)
{
    return value >= INT_MIN && value <= INT_MAX;
}

int ClampToInt(long long value)
{
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The height left on the page of `top` below it, less the bottom margin and the frame's room.
int RoomOnPage(const CFormLayoutResults& layout, int top, const CFrameInsets& insets)
{
    if (layout.pageHeight <= 0) return 0;
    // On pages 1100 high, a top of 1350 lies 250 down the second page; a bottom margin of 100 and
    // insets of 5 and 5 leave 1100 - 250 - 100 - 10 = 740.
    return ClampToInt((long long)layout.pageHeight - top % layout.pageHeight - layout.margins.bottom -
                      insets.top - insets.bottom);
}

} // namespace

BOOL CFormBox::ResolveLayoutStep(LPARAM context, const CDocForm& form, CLayoutDevice& device, int flags)
{
    const CPlacing placing{context, device, flags};
    return StepLayout(form, &placing);
}

BOOL CFormBox::CheckLayoutStep(const CDocForm& form)
{
    return StepLayout(form, nullptr);
}

// A null `placing` means the dependency check: bits are set as soon as their inputs are known, and
// sizes are stored as 0. Each call fixes what has become ready and records it in m_layoutKnown,
// where other boxes look it up, so a caller can repeat the step over the boxes while any of them
// still reports a change.
BOOL CFormBox::StepLayout(const CDocForm& form, const CPlacing* placing)
{
    const int before = m_layoutKnown;
    const CBoxGeometry& geometry = m_geometry;
    if (placing) {
        m_layoutXRes = form.m_layout.xResolution;
        m_layoutYRes = form.m_layout.yResolution;
    }

    if (!(m_layoutKnown & kLayoutKnownWidth) && geometry.m_width.CanEvalWidth(form)) {
        const std::optional<int> width = placing ? geometry.m_width.EvalWidth(form) : 0;
        if (width) {
            m_layoutKnown |= kLayoutKnownWidth;
            // A width that evaluates to 0 counts as not set, and the extent the box reports for
            // itself is used instead.
            m_layoutWidth = *width != 0 || !placing ? *width : GetUnsizedExtent(form).cx;
        }
    }

    // A growing box measures its contents at its width on its page, so it waits for both.
    const bool heightReady =
        !geometry.m_stretchHeight || ((m_layoutKnown & kLayoutKnownY) && (m_layoutKnown & kLayoutKnownWidth));
    // Height comes before PlaceAlong, so a growing box whose y is fixed in this call gets its
    // height in a later one. If its y anchor needs the box's own height, neither bit can ever be
    // set.
    if (!(m_layoutKnown & kLayoutKnownHeight) && geometry.m_height.CanEvalHeight(form) && heightReady) {
        const std::optional<int> height = placing ? geometry.m_height.EvalHeight(form) : 0;
        if (height) {
            m_layoutKnown |= kLayoutKnownHeight;
            m_layoutHeight = *height != 0 || !placing ? *height : GetUnsizedExtent(form).cy;
            const bool grow =
                placing && geometry.m_stretchHeight && !(placing->flags & kLayoutKeepSpecifiedHeights);
            // When the grown height does not fit an int the bit is taken back, and the height
            // stays unresolved.
            if (grow && !GrowToContents(form, *placing)) m_layoutKnown &= ~kLayoutKnownHeight;
        }
    }

    PlaceAlong(form, true, placing);
    PlaceAlong(form, false, placing);

    const int spansAndPlaced = kLayoutKnownY | kLayoutKnownHeight;
    // The move needs y and height, since together they decide whether the box reaches a break.
    // Later calls repeat the test, but a box already moved sits at a top margin and stays.
    if (placing && !geometry.m_allowPageSpanning && (m_layoutKnown & spansAndPlaced) == spansAndPlaced)
        MoveOverPageBreak(form);

    if (m_layoutKnown == kLayoutKnownAll)
        m_layoutRect = CRect(m_layoutX, m_layoutY, m_layoutX + m_layoutWidth, m_layoutY + m_layoutHeight);
    // A bit set and cleared again within the call does not count as progress, so a value that
    // cannot be placed does not keep a repeating caller going.
    return m_layoutKnown != before;
}

void CFormBox::PlaceAlong(const CDocForm& form, bool horizontal, const CPlacing* placing)
{
    const CLayoutAxis axis = horizontal ? kHorizontalAxis : kVerticalAxis;
    const CBoxPositionSpec& position = horizontal ? m_geometry.m_x : m_geometry.m_y;
    // A known position is not computed again, which would undo a move to the next page.
    if (m_layoutKnown & axis.positionBit) return;
    if (!(horizontal ? position.m_distance.CanEvalWidth(form) : position.m_distance.CanEvalHeight(form)))
        return;
    const CFormBox* other = form.FindBoxById(UINT(position.m_refBoxId));
    if (!AnchorReady(position.m_anchor, m_layoutKnown, other, axis)) return;
    if (!placing) {
        m_layoutKnown |= axis.positionBit;
        return;
    }

    const std::optional<int> distance =
        horizontal ? position.m_distance.EvalWidth(form) : position.m_distance.EvalHeight(form);
    if (!distance) return;
    const CFormLayoutResults& layout = form.m_layout;
    const long long value =
        horizontal
            ? AnchoredPosition(position.m_anchor, *distance, layout.margins.left, layout.printableWidth,
                               m_layoutWidth, other ? other->m_layoutX : 0, other ? other->m_layoutWidth : 0)
            : AnchoredPosition(position.m_anchor, *distance, layout.margins.top, layout.printableHeight,
                               m_layoutHeight, other ? other->m_layoutY : 0,
                               other ? other->m_layoutHeight : 0);
    // A position beyond the int range can never be placed: the layout fails rather than wrap.
    if (!FitsInt(value)) return;
    m_layoutKnown |= axis.positionBit;
    (horizontal ? m_layoutX : m_layoutY) = int(value);
}

bool CFormBox::GrowToContents(const CDocForm& form, const CPlacing& placing)
{
    const CFormLayoutResults& layout = form.m_layout;
    CFrameInsets insets;
    int needed = 0;
    if (m_layoutWidth > 0) {
        if (HasFrameInsets()) insets = m_geometry.m_frame.GetInsets(m_layoutXRes, m_layoutYRes);
        needed =
            LayoutContents(placing.context, form, placing.device, m_layoutWidth - insets.left - insets.right,
                           -1, RoomOnPage(layout, m_layoutY, insets),
                           ClampToInt((long long)layout.printableHeight - insets.top - insets.bottom))
                .cy;
    }
    const long long grown = (long long)needed + insets.top + insets.bottom;
    if (!FitsInt(grown)) return false;
    // Contents can only raise the height: with 300 specified and insets of 10 and 10, contents of
    // 350 give 370, while contents of 250 need 270 and leave 300.
    m_layoutHeight = std::max(m_layoutHeight, int(grown));
    return true;
}

// A box that would cross a page break, or reach below the printable rows of its page, starts again at
// the top margin of the next page, below the page border; one already there stays, however tall.
void CFormBox::MoveOverPageBreak(const CDocForm& form)
{
    const CFormLayoutResults& layout = form.m_layout;
    const long long page = layout.pageHeight;
    if (page <= 0) return;
    const long long top = layout.margins.top;
    const long long firstPage = m_layoutY / page;
    // This is the last row the box covers, hence the - 1: a box at 800, 200 high, ends on row 999
    // and still fits a top margin of 100 with 900 printable.
    const long long lastRow = (long long)m_layoutY + m_layoutHeight - 1;
    const bool crossesBreak = firstPage < lastRow / page;
    const bool belowPrintable = lastRow % page >= top + layout.printableHeight;
    const bool atTopMargin = (m_layoutY - top) % page == 0;
    // On pages 1100 high with those margins, a box at 850, 200 high, ends on row 1049, past the
    // printable rows, and moves to 1 * 1100 + 100 = 1200. There (1200 - 100) % 1100 is 0, so even
    // a box taller than a page is not pushed on again.
    if ((!crossesBreak && !belowPrintable) || atTopMargin) return;
    const long long moved = (firstPage + 1) * page + top;
    if (FitsInt(moved))
        m_layoutY = int(moved);
    else
        m_layoutKnown &= ~kLayoutKnownY;
}
