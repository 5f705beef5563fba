#pragma once
// The two application-wide lists of small button images: the normal look and, at the same indexes, the
// disabled look. Both are made at start-up from one bitmap strip of 16 by 15 images whose magenta
// pixels are transparent.

#include "platform/gui/ImageList.h"
#include "resources/controls.h"

inline constexpr COLORREF BUTTON_IMAGE_MASK = 0xFF00FF;
inline constexpr int BUTTON_IMAGE_WIDTH = 16;
inline constexpr int BUTTON_IMAGE_HEIGHT = 15;

extern CImageList g_buttonImages;
extern CImageList g_buttonImagesDisabled;

// Builds both lists from the bitmap resource; FALSE (and both lists empty) when it cannot be loaded.
BOOL CreateButtonImages(UINT nBitmapID = IDB_BUTTON_IMAGES);
// Builds both lists from a strip already in memory.
BOOL CreateButtonImages(const QImage& strip);

// The disabled look of an image: its dark pixels embossed in the shadow colour with a highlight copy
// one pixel down and right; light and transparent pixels stay transparent.
QImage MakeDisabledLook(const QImage& image);
