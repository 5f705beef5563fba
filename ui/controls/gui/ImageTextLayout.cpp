/*
 * Places an image and a text in one box and draws both. DrawImageAndText turns the side setting
 * into a direction for each axis, has SplitAxis cut the box into an image part and a text part,
 * and then aligns each inside its own part with PlaceRectInRect. On an axis where the image lies
 * on neither side, both keep the full extent of the box. The text and background colours of the
 * device context are put back at the end.
 */
#include "ui/controls/gui/ImageTextLayout.h"

#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "ui/drawing/ButtonImages.h"

#include <algorithm>

namespace {

// Positions whose horizontal part is the centre, and those whose vertical part is.
bool CentredAcross(int position)
{
    return position == PlaceCentre || position == PlaceTop || position == PlaceBottom;
}
bool CentredDown(int position)
{
    return position == PlaceCentre || position == PlaceRight || position == PlaceLeft;
}

// Which side of the text the image lies on, along one axis: -1 before (left, top), 1 after, 0 neither.
int HorizontalSide(int side)
{
    // A side of PlaceCentre counts as left, so the image and the text still lie next to each other
    // instead of on top of each other.
    return side == PlaceCentre || PlacesLeft(side) ? -1 : PlacesRight(side) ? 1 : 0;
}
int VerticalSide(int side)
{
    return PlacesTop(side) ? -1 : PlacesBottom(side) ? 1 : 0;
}

// Splits [from, to) between the image and the text along one axis and, when both are centred there,
// moves them together round the middle. `imageExtent` and `textExtent` include their margins.
void SplitAxis(int side, bool bothCentred, int imageExtent, int& textExtent, LONG from, LONG to,
               LONG& imageFrom, LONG& imageTo, LONG& textFrom, LONG& textTo)
{
    imageFrom = textFrom = from;
    imageTo = textTo = to;
    // With no side, or with only one of the two present, both ranges stay the full [from, to).
    if (side == 0 || imageExtent <= 0 || textExtent <= 0) return;
    if (side < 0) {
        imageTo = from + imageExtent;
        textFrom = imageTo;
    } else {
        imageFrom = to - imageExtent;
        textTo = imageFrom;
    }
    // An image wider than the box leaves negative room, which counts as 0; a text longer than its
    // room is cut to it, and then there is nothing left to centre.
    textExtent = std::min(textExtent, std::max(LONG(0), textTo - textFrom));
    if (!bothCentred || textExtent >= textTo - textFrom) return;
    // Range 0 to 100, image 20 before a text of 40: the image starts as 0 to 20 and the text as 20
    // to 100. p is (80 - 40) / 2 = 20, so the text becomes 40 to 80 and the image 20 to 40,
    // together centred on 50.
    const LONG p = (textTo - textFrom - textExtent) / 2;
    textFrom += p;
    textTo -= p;
    imageFrom += side < 0 ? p : -p;
    imageTo += side < 0 ? p : -p;
}

} // namespace

int ImageIndexOfWord(int nImageWord)
{
    // The word 0x0305 gives index 3; the low eight bits play no part.
    return nImageWord < 0 ? -1 : (nImageWord >> 8) & 0xFF;
}

CRect CentredSquare(const CRect& rect)
{
    const int side = std::min(rect.Width(), rect.Height());
    return PlaceRectInRect(side, side, rect.left, rect.top, rect.right, rect.bottom, 0, 0, PlaceCentre);
}

void DrawImageAndText(const CImageTextLayout& layout, CDC* pDC, CRect box, int dx, int dy, UINT flags,
                      const CString& text, COLORREF crText, COLORREF crBack, COLORREF, COLORREF crImageArea)
{
    box.OffsetRect(dx, dy);
    const COLORREF oldText = pDC->SetTextColor(crText);
    const COLORREF oldBack = pDC->SetBkColor(crBack);
    CBrush background(crBack);
    pDC->FillRect(&box, &background);

    const bool hasImage = layout.nBitmapId != 0;
    const CSize imageExtent =
        hasImage ? CSize(layout.cxImage + layout.cxImageMargin, layout.cyImage + layout.cyImageMargin)
                 : CSize(0, 0);
    const CSize textSize = text.IsEmpty() ? CSize(0, 0) : pDC->GetTextExtent(text);
    // An empty text counts as 0 without its margin. With the margin added, SplitAxis would see a
    // text to make room for and confine the image to its side.
    int textWidth = text.IsEmpty() ? 0 : textSize.cx + layout.cxTextMargin;
    int textHeight = text.IsEmpty() ? 0 : textSize.cy + layout.cyTextMargin;

    const int across = HorizontalSide(layout.nImageSide);
    const int down = VerticalSide(layout.nImageSide);
    CRect imageArea, textArea;
    SplitAxis(across, CentredAcross(layout.nImageAlign) && CentredAcross(layout.nTextAlign), imageExtent.cx,
              textWidth, box.left, box.right, imageArea.left, imageArea.right, textArea.left, textArea.right);
    SplitAxis(down, CentredDown(layout.nImageAlign) && CentredDown(layout.nTextAlign), imageExtent.cy,
              textHeight, box.top, box.bottom, imageArea.top, imageArea.bottom, textArea.top,
              textArea.bottom);

    if (hasImage && crImageArea != NO_IMAGE_AREA_COLOUR && crImageArea != crBack) {
        // The fill starts as the full box and is cut only on the side towards the text, half a
        // text margin inside the text part: textArea.left 40 and a margin of 8 give a right edge
        // of 44.
        CRect fill(box);
        if (across < 0) fill.right = textArea.left + layout.cxTextMargin / 2;
        if (across > 0) fill.left = textArea.right - layout.cxTextMargin / 2;
        if (down < 0) fill.bottom = textArea.top + layout.cyTextMargin / 2;
        if (down > 0) fill.top = textArea.bottom - layout.cyTextMargin / 2;
        pDC->FillSolidRect(&fill, crImageArea);
        // FillSolidRect leaves its own colour as the background colour, so crBack has to be set
        // again before the text is drawn.
        pDC->SetBkColor(crBack);
    }

    if (hasImage) {
        const bool disabled = (flags & DIT_DISABLED) != 0;
        const int index = ImageIndexOfWord(disabled ? layout.nDisabledImage : layout.nImage);
        const CRect place =
            PlaceRectInRect(layout.cxImage, layout.cyImage, imageArea.left, imageArea.top, imageArea.right,
                            imageArea.bottom, layout.cxImageMargin, layout.cyImageMargin, layout.nImageAlign);
        // A negative image word draws nothing, yet the image's room stays reserved, because that
        // depends on nBitmapId alone.
        if (index >= 0)
            (disabled ? g_buttonImagesDisabled : g_buttonImages)
                .Draw(pDC, index, place.TopLeft(), ILD_NORMAL);
    }

    if (!text.IsEmpty()) {
        const CRect place =
            PlaceRectInRect(textSize.cx, textSize.cy, textArea.left, textArea.top, textArea.right,
                            textArea.bottom, layout.cxTextMargin, layout.cyTextMargin, layout.nTextAlign);
        UINT state = flags & DIT_NOPREFIX ? DST_TEXT : DST_PREFIXTEXT;
        if (flags & DIT_DISABLED) state |= DSS_DISABLED;
        pDC->DrawState(place.TopLeft(), place.Size(), text, state, TRUE, text.GetLength());
    }

    pDC->SetTextColor(oldText);
    pDC->SetBkColor(oldBack);
}
