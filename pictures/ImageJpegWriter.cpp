// Writing an image as a JPEG file: RGB images as three components, 8-bit grey ones as one; library errors
// and failed writes end the save through the error manager's recovery point.

#include "pictures/ImageFile.h"
#include "pictures/ImageStream.h"
#include "pictures/JpegErrors.h"

#include <jerror.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr size_t kJpegOutputBuffer = 4096;

struct CJpegStreamDestination
{
    jpeg_destination_mgr m_library;
    CImageStream* m_pStream;
    JOCTET m_buffer[kJpegOutputBuffer];
};

void JpegInitDestination(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<CJpegStreamDestination*>(info->dest);
    destination->m_library.next_output_byte = destination->m_buffer;
    destination->m_library.free_in_buffer = kJpegOutputBuffer;
}

boolean JpegEmptyOutputBuffer(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<CJpegStreamDestination*>(info->dest);
    if (destination->m_pStream->Write(destination->m_buffer, 1, kJpegOutputBuffer) != kJpegOutputBuffer)
        ERREXIT(info, JERR_FILE_WRITE);
    JpegInitDestination(info);
    return TRUE;
}

void JpegTermDestination(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<CJpegStreamDestination*>(info->dest);
    const size_t left = kJpegOutputBuffer - destination->m_library.free_in_buffer;
    if (destination->m_pStream->Write(destination->m_buffer, 1, left) != left ||
        destination->m_pStream->Flush() != 0 || destination->m_pStream->HasError())
        ERREXIT(info, JERR_FILE_WRITE);
}

struct CJpegEncoder
{
    jpeg_compress_struct m_info;
    CJpegErrorManager m_errors;

    CJpegEncoder()
    {
        std::memset(&m_info, 0, sizeof m_info);
        m_info.err = InitJpegErrors(m_errors);
    }
    // Safe whether or not the object was ever created.
    ~CJpegEncoder() { jpeg_destroy_compress(&m_info); }
    CJpegEncoder(const CJpegEncoder&) = delete;
    CJpegEncoder& operator=(const CJpegEncoder&) = delete;
};

struct CJpegRows
{
    const BITMAPINFOHEADER* m_pHeader;
    const BYTE* m_pBits;
    int m_nStride;
    bool m_bGrey;
    int m_nQuality;
};

// Every library call of a save, from creating the library object on, behind the recovery point; `row`
// and the destination are the caller's so that a jump leaks nothing.
bool RunJpegEncode(j_compress_ptr info, CJpegErrorManager& errors, jpeg_destination_mgr& destination,
                   const CJpegRows& image, BYTE* row, const CImageFile& file)
{
    if (setjmp(errors.m_recovery)) return false;
    jpeg_create_compress(info);
    info->dest = &destination;
    const BITMAPINFOHEADER& h = *image.m_pHeader;
    info->image_width = JDIMENSION(h.biWidth);
    info->image_height = JDIMENSION(h.biHeight);
    info->input_components = image.m_bGrey ? 1 : 3;
    info->in_color_space = image.m_bGrey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(info);
    jpeg_set_quality(info, image.m_nQuality, TRUE);
    jpeg_start_compress(info, TRUE);
    // From the top of the picture down: the block's last row first.
    while (info->next_scanline < info->image_height) {
        const BYTE* source = image.m_pBits + size_t(image.m_nStride) * (h.biHeight - 1 - info->next_scanline);
        std::memcpy(row, source, size_t(image.m_nStride));
        if (!image.m_bGrey) file.SwapRedBlue(row, 3 * h.biWidth);
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(info, rows, 1);
    }
    jpeg_finish_compress(info);
    return true;
}

} // namespace

BOOL CImageFile::SaveJpeg(CImageStream& stream)
{
    if (!m_pBits) return Fail("There is no image to save");
    const bool grey = m_header.biBitCount == 8 && IsGreyScale();
    if (m_nColourKind == 1 && !grey) return Fail("JPEG can save only RGB or GreyScale images");
    CJpegEncoder encoder;
    auto destination = std::make_unique<CJpegStreamDestination>();
    destination->m_library.init_destination = JpegInitDestination;
    destination->m_library.empty_output_buffer = JpegEmptyOutputBuffer;
    destination->m_library.term_destination = JpegTermDestination;
    destination->m_pStream = &stream;
    std::vector<BYTE> row(size_t(m_nStride) + 8);
    const CJpegRows image{&m_header, m_pBits, m_nStride, grey, m_nJpegQuality};
    if (!RunJpegEncode(&encoder.m_info, encoder.m_errors, destination->m_library, image, row.data(), *this))
        return Fail(encoder.m_errors.m_message);
    return TRUE;
}
