#pragma once
// A picture object that a dialog paints on its face among its background pictures.

#include "pictures/PictureObject.h"
#include "ui/dialogs/BackgroundPictures.h"

class CBackgroundPicture : public CPictureObject, public IBackgroundPicture
{
public:
    // The picture's size at the resolution.
    CSize GetNaturalSize(int nPixelsPerInchX, int nPixelsPerInchY) override;
    // Placed in the box at the position at its natural size, or with flag bit 0 fitted to the box at its
    // proportions; the data is not used.
    void Draw(CDC* pDC, const CRect& box, const CRect& clip, CSize naturalSize, int nFlags, void* pData,
              int nPosition) override;
};
