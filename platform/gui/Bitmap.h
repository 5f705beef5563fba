#pragma once
// CBitmap: a device-dependent bitmap held as a 32-bit image. A monochrome bitmap stores black and white
// pixels and reports 1 bit a pixel; blits convert between it and colour as Windows does.

#include "platform/gui/GdiObject.h"

#include <QImage>

#include <cstddef>

class CDC;

class CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)
public:
    // `bits` (may be null: black) are rows from the top, each a multiple of 2 bytes; 1, 24 and 32 bits
    // a pixel are understood.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    BOOL CreateBitmapIndirect(const BITMAP* bitmap);
    // Monochrome when `dc` is a memory DC holding a monochrome bitmap (as a new one does), colour
    // otherwise; a zero width or height gives a 1x1 monochrome bitmap.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // A packed device-independent bitmap (a BITMAPINFOHEADER, the colour table and the rows, as a bitmap
    // resource holds it) of 1, 4, 8, 16, 24 or 32 bits a pixel, uncompressed; FALSE when it is malformed.
    BOOL CreateFromDib(const BYTE* dib, size_t size);
    BOOL LoadBitmap(UINT id);
    BOOL LoadBitmap(LPCTSTR name);

    int GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }
    CSize GetSize() const;
    // The pixels, for Qt widgets and for tests; an empty image when there is no handle. The reference
    // stays valid while the bitmap lives; a DC drawing on it draws on again at its next operation.
    const QImage& GetQImage() const;

    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
    static CBitmap* FromHandle(HBITMAP handle)
    {
        return static_cast<CBitmap*>(CGdiObject::FromHandle(handle));
    }
};
