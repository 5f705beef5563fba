// Writing an image as a PNG file: palette images with their palette and no transparency, 24-bit images
// as 8-bit RGB without alpha.

#include "pictures/ImageFile.h"
#include "pictures/ImageStream.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace {

void PngWriteCallback(png_structp png, png_bytep data, png_size_t length)
{
    auto* stream = static_cast<CImageStream*>(png_get_io_ptr(png));
    // png_error does not return: it reaches PngQuietError, which jumps back to the setjmp in
    // RunPngWrite.
    if (stream->Write(data, 1, length) != length) png_error(png, "Write Error");
}

void PngFlushCallback(png_structp png)
{
    auto* stream = static_cast<CImageStream*>(png_get_io_ptr(png));
    if (stream->Flush() != 0) png_error(png, "Flush Error");
}

// The library's messages are not printed; an error ends at the writer's recovery point.
[[noreturn]] void PngQuietError(png_structp png, png_const_charp)
{
    // The message is dropped here, so SavePng reports one general text for any failure past this
    // point.
    png_longjmp(png, 1);
}

void PngQuietWarning(png_structp, png_const_charp) {}

struct CPngWriter
{
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;

    CPngWriter()
    {
        m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngQuietError, PngQuietWarning);
        // m_info stays null when either structure cannot be created; SavePng checks both before it
        // uses them.
        if (m_png) m_info = png_create_info_struct(m_png);
    }
    // The library accepts null for a structure that was never created, so a half-built writer can
    // be destroyed too.
    ~CPngWriter() { png_destroy_write_struct(m_png ? &m_png : nullptr, m_info ? &m_info : nullptr); }
    CPngWriter(const CPngWriter&) = delete;
    CPngWriter& operator=(const CPngWriter&) = delete;
};

struct CPngImage
{
    const BITMAPINFOHEADER* m_pHeader;
    const BYTE* m_pBits;
    int m_nStride;
    bool m_bPalette;
    const std::vector<png_color>* m_pPalette;
};

// Every library call of a save, behind the library's jump buffer; the buffers are the caller's.
bool RunPngWrite(png_structp png, png_infop info, CImageStream& stream, const CPngImage& image, BYTE* row,
                 const CImageFile& file)
{
    // A library error arrives here as a second return from setjmp with a non-zero value. Returning
    // false lets SavePng unwind normally, so its destructors free the structures and buffers.
    if (setjmp(png_jmpbuf(png))) return false;
    const BITMAPINFOHEADER& h = *image.m_pHeader;
    png_set_write_fn(png, &stream, PngWriteCallback, PngFlushCallback);
    if (image.m_bPalette) {
        // The depth is the image's own 1, 4 or 8 bits. Both formats pack the leftmost pixel into
        // the high bits, so palette rows need no conversion.
        png_set_IHDR(png, info, png_uint_32(h.biWidth), png_uint_32(h.biHeight), h.biBitCount,
                     PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, image.m_pPalette->data(), int(image.m_pPalette->size()));
    } else {
        png_set_IHDR(png, info, png_uint_32(h.biWidth), png_uint_32(h.biHeight), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    }
    png_write_info(png, info);
    // The block holds the bottom row first and PNG wants the top one first, so the rows are taken
    // from the last to the first.
    for (LONG y = h.biHeight - 1; y >= 0; --y) {
        // Works on a copy because the swap to red, green, blue happens in place and the image must
        // keep its own order. The row's padding is copied too, but the library reads only the
        // bytes the width needs.
        std::memcpy(row, image.m_pBits + size_t(image.m_nStride) * size_t(y), size_t(image.m_nStride));
        if (!image.m_bPalette) file.SwapRedBlue(row, 3 * h.biWidth);
        png_write_row(png, row);
    }
    png_write_end(png, info);
    // Written whole only when it also reached the file.
    if (stream.Flush() != 0 || stream.HasError()) png_error(png, "Flush Error");
    return true;
}

} // namespace

BOOL CImageFile::SavePng(CImageStream& stream)
{
    if (!m_pBits) return Fail("There is no image to save");
    CPngWriter writer;
    if (!writer.m_png) return Fail("Failed to create PNG structure");
    if (!writer.m_info) return Fail("Failed to initialize PNG info structure");
    const bool palette = m_nColourKind == 1;
    std::vector<png_color> colours;
    // Runs only for a palette image; for 24 bits the list stays empty and is not read.
    for (int i = 0; palette && i < GetPaletteSize(); ++i) {
        png_color colour;
        GetPaletteRgb(i, colour.red, colour.green, colour.blue);
        colours.push_back(colour);
    }
    std::vector<BYTE> row(size_t(m_nStride) + 10);
    const CPngImage image{&m_header, m_pBits, m_nStride, palette, &colours};
    if (!RunPngWrite(writer.m_png, writer.m_info, stream, image, row.data(), *this))
        return Fail("Error saving PNG file");
    return TRUE;
}
