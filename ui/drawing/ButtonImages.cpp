/*
 * Cuts a bitmap strip into the normal button images and derives a disabled image from each. The
 * overload taking a resource id only loads the bitmap and passes it to the one taking a strip,
 * which fills both global lists. Both overloads empty the lists before they report a failure, so
 * images of an earlier call do not linger.
 */
#include "ui/drawing/ButtonImages.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/SysColors.h"

CImageList g_buttonImages;
CImageList g_buttonImagesDisabled;

namespace {

// Pixels lighter than this (out of 255, by luminance) count as background in the disabled look.
constexpr int kEmbossThreshold = 192;

bool IsDarkPixel(QRgb pixel)
{
    // Alpha is tested first because a fully transparent pixel may hold black, which would
    // otherwise count as dark.
    return qAlpha(pixel) != 0 && qGray(pixel) < kEmbossThreshold;
}

QRgb OpaqueOf(COLORREF colour)
{
    // A COLORREF keeps red in its lowest byte and a QRgb in bits 16 to 23, so 0x0000FF becomes
    // 0xFFFF0000, with full alpha.
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

} // namespace

QImage MakeDisabledLook(const QImage& image)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage look(source.size(), QImage::Format_ARGB32);
    look.fill(Qt::transparent);
    const QRgb highlight = OpaqueOf(GetSysColor(COLOR_BTNHIGHLIGHT));
    const QRgb shadow = OpaqueOf(GetSysColor(COLOR_BTNSHADOW));
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (!IsDarkPixel(source.pixel(x, y))) continue;
            // The highlight of a dark pixel in the last column or row would fall outside the image
            // and is dropped.
            if (x + 1 < look.width() && y + 1 < look.height()) look.setPixel(x + 1, y + 1, highlight);
        }
    }
    // Shadows are drawn after highlights: a dark pixel at (4, 4) ends in the shadow colour even if
    // (3, 3) is dark and put a highlight there.
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (IsDarkPixel(source.pixel(x, y))) look.setPixel(x, y, shadow);
        }
    }
    return look;
}

BOOL CreateButtonImages(const QImage& strip)
{
    g_buttonImages.DeleteImageList();
    g_buttonImagesDisabled.DeleteImageList();
    if (!g_buttonImages.Create(BUTTON_IMAGE_WIDTH, BUTTON_IMAGE_HEIGHT, ILC_MASK | ILC_COLOR24, 0, 0) ||
        g_buttonImages.Add(strip, BUTTON_IMAGE_MASK) < 0)
        return g_buttonImages.DeleteImageList(), FALSE;
    g_buttonImagesDisabled.Create(BUTTON_IMAGE_WIDTH, BUTTON_IMAGE_HEIGHT, ILC_MASK | ILC_COLOR24, 0, 0);
    // Going through the normal list in order gives each disabled image the index of its original.
    for (int i = 0; i < g_buttonImages.GetImageCount(); ++i) {
        const QImage look = MakeDisabledLook(g_buttonImages.GetImage(i));
        // The look is transparent already; a mask colour no pixel of it has keeps it so.
        g_buttonImagesDisabled.Add(look, BUTTON_IMAGE_MASK);
    }
    return TRUE;
}

BOOL CreateButtonImages(UINT nBitmapID)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(nBitmapID)) {
        g_buttonImages.DeleteImageList();
        g_buttonImagesDisabled.DeleteImageList();
        return FALSE;
    }
    return CreateButtonImages(bitmap.GetQImage());
}
