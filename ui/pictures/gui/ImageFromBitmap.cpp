/*
 * Copies a bitmap's pixels into an image file's block with GetDIBits, and builds on that to let a
 * picture save itself as JPEG, PNG or BMP.
 */
#include "ui/pictures/gui/ImageFromBitmap.h"

#include "ui/pictures/gui/DibPicture.h"
#include "platform/gui/DibSection.h"

BOOL CreateImageFromBitmap(CImageFile& image, HBITMAP bitmap)
{
    image.Clear();
    BITMAP description{};
    if (!bitmap || !GetObject(bitmap, sizeof description, &description)) return FALSE;
    BYTE* block = image.Create(description.bmWidth, description.bmHeight,
                               description.bmBitsPixel * description.bmPlanes, kImageTypeBmp);
    if (!block) return FALSE;
    const int height = description.bmHeight;
    // GetDIBits returns the number of rows it copied, so anything but the full height counts as
    // failure.
    if (GetDIBits(nullptr, bitmap, 0, UINT(height), image.GetBits(), reinterpret_cast<BITMAPINFO*>(block),
                  DIB_RGB_COLORS) != height) {
        image.SetLastError("GetDIBits failed");
        return FALSE;
    }
    return TRUE;
}

BOOL CDibPicture::SaveAsImageFile(LPCTSTR path, int kind) const
{
    int type;
    switch (kind) {
    case 6:
        type = kImageTypeJpeg;
        break;
    case 7:
        type = kImageTypePng;
        break;
    case 9:
        type = kImageTypeBmp;
        break;
    default:
        return FALSE;
    }
    // A failed copy stops the save before SaveToFile runs, so no file is written from an image
    // without pixels.
    if (!m_hObject) return FALSE;
    CImageFile image(kImageTypeBmp);
    return CreateImageFromBitmap(image, static_cast<HBITMAP>(m_hObject)) && image.SaveToFile(path, type);
}
