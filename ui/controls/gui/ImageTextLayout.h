#pragma once
// How an image and a text share a box: the layout record and the small engine that places both, shared
// by the owner-drawn button and the owner-drawn combo and list boxes.

#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "platform/gui/GdiTypes.h"
#include "ui/dialogs/RectPlacement.h"

class CDC;

// The colour that asks for no image-area fill.
inline constexpr COLORREF NO_IMAGE_AREA_COLOUR = 0xFF000000;

// DrawImageAndText flags.
inline constexpr UINT DIT_DISABLED = 0x0001;
inline constexpr UINT DIT_NOPREFIX = 0x0002;

struct CImageTextLayout
{
    int nImageAlign = PlaceCentre;
    int nTextAlign = PlaceCentre;
    int nImageSide = PlaceLeft;
    int cxImageMargin = 0;
    int cyImageMargin = 0;
    int cxTextMargin = 8;
    int cyTextMargin = 0;
    int nBitmapId = 0;
    // Image words: the image index in bits 8 to 15; negative for none.
    int nImage = 0;
    int nDisabledImage = 0;
    int cxImage = 0;
    int cyImage = 0;
};

// The image index an image word names, -1 for a negative word.
int ImageIndexOfWord(int nImageWord);

// The largest square centred in the rectangle.
CRect CentredSquare(const CRect& rect);

// Draws the layout's image (from the shared button images, or their disabled look) and the text in
// `box` shifted by (dx, dy) over the background colour. `reserved` is not read.
void DrawImageAndText(const CImageTextLayout& layout, CDC* pDC, CRect box, int dx, int dy, UINT flags,
                      const CString& text, COLORREF crText, COLORREF crBack, COLORREF reserved,
                      COLORREF crImageArea);
