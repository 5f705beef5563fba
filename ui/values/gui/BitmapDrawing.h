#pragma once
// Drawing a bitmap into a rectangle of a device, its size, and the colour-table length of a
// device-independent bitmap's header.

#include "platform/base/Geometry.h"
#include "platform/gui/GdiTypes.h"

class CBitmap;
class CDC;

// (0, 0) when the bitmap cannot be read.
CSize GetBitmapSize(CBitmap* pBitmap);
// Copies the source rectangle of the bitmap (null: all of it) to the destination (null: the source
// rectangle), stretching when the sizes differ. FALSE when the copy or its memory DC fails.
BOOL DrawBitmap(CDC* pDC, CBitmap* pBitmap, const CRect* pDest, const CRect* pSource, DWORD rop);
// biClrUsed when set; else 2 to the bit count up to 15 bits a pixel, and none from 16 on.
int DibColourCount(const BITMAPINFOHEADER& header);
