// Writing an image of up to 8 bits a pixel and 255 x 255 pixels as an icon file of one image, every pixel
// opaque.

#include "pictures/DibLimits.h"
#include "pictures/ImageFile.h"
#include "pictures/ImageStream.h"
#include "pictures/LittleEndian.h"

namespace {

constexpr int kLargestIconSide = 255;
constexpr DWORD kIconImageOffset = 6 + 16;

} // namespace

BOOL CImageFile::SaveIcon(CImageStream& stream)
{
    const BITMAPINFOHEADER& h = m_header;
    if (h.biBitCount > 8 || h.biWidth > kLargestIconSide || h.biHeight > kLargestIconSide)
        return Fail("Can't save this image as icon");
    const RGBQUAD* palette = GetPalette();
    if (!palette || !m_pBits) return FALSE;

    const size_t maskStride = size_t(DibStride(h.biWidth, 1));
    const size_t maskSize = maskStride * size_t(h.biHeight);
    const size_t paletteBytes = size_t(h.biClrUsed) * sizeof(RGBQUAD);
    std::vector<BYTE> head;
    // The directory: reserved, type 1 (icon), one image.
    AppendLittleEndian16(head, 0);
    AppendLittleEndian16(head, 1);
    AppendLittleEndian16(head, 1);
    // Its entry.
    head.push_back(BYTE(h.biWidth));
    head.push_back(BYTE(h.biHeight));
    head.push_back(BYTE(h.biClrUsed));
    head.push_back(0);
    AppendLittleEndian16(head, 0);
    AppendLittleEndian16(head, h.biBitCount);
    AppendLittleEndian32(head, DWORD(sizeof h + paletteBytes + h.biSizeImage + maskSize));
    AppendLittleEndian32(head, kIconImageOffset);
    // The image's header: twice the height, for the pixels and the mask beneath them.
    AppendLittleEndian32(head, sizeof h);
    AppendLittleEndian32(head, DWORD(h.biWidth));
    AppendLittleEndian32(head, DWORD(2 * h.biHeight));
    AppendLittleEndian16(head, 1);
    AppendLittleEndian16(head, h.biBitCount);
    AppendLittleEndian32(head, BI_RGB);
    AppendLittleEndian32(head, h.biSizeImage);
    for (int i = 0; i < 4; ++i)
        AppendLittleEndian32(head, 0);
    const std::vector<BYTE> mask(maskSize, 0);
    if (stream.Write(head.data(), 1, head.size()) != head.size() ||
        stream.Write(palette, 1, paletteBytes) != paletteBytes ||
        stream.Write(m_pBits, 1, h.biSizeImage) != h.biSizeImage ||
        stream.Write(mask.data(), 1, mask.size()) != mask.size() || stream.Flush() != 0 || stream.HasError())
        return Fail("Error saving icon file");
    return TRUE;
}
