#pragma once
// Filling an image file's block from a bitmap, so that a picture or a printed page can be written as an
// image: 16- and 32-bit bitmaps become 24 bits, palette DIB sections keep their depth and table.

#include "pictures/ImageFile.h"
#include "platform/gui/GdiTypes.h"

// The image is emptied first; a null handle leaves it empty. FALSE, with "GetDIBits failed" as the
// image's last error, when the pixels cannot be copied.
BOOL CreateImageFromBitmap(CImageFile& image, HBITMAP bitmap);
