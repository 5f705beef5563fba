#include "pictures/JpegReader.h"

#include "pictures/DibLimits.h"
#include "pictures/JpegErrors.h"

#include <jerror.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The memory source hands the library its data in pieces of this many bytes.
constexpr size_t kJpegSourcePiece = 4096;
// What the library may allocate for one image: a progressive image keeps two bytes a sample of
// coefficients besides the pixels themselves.
constexpr long kMaxJpegLibraryMemory = long(3 * kMaxDibPixelBytes);
constexpr int kGreyTableSize = 256;

const JOCTET kJpegEndOfImage[2] = {0xFF, JPEG_EOI};

struct CJpegMemorySource
{
    jpeg_source_mgr m_library;
    const BYTE* m_pNext;
    size_t m_nLeft;
    bool m_bStarted;
};

void MemorySourceInit(j_decompress_ptr) {}

// Out of data: nothing read at all is an error; data that ends early is a warning, and an end-of-image
// marker lets the library finish what it has.
boolean MemorySourceFill(j_decompress_ptr info)
{
    auto* source = reinterpret_cast<CJpegMemorySource*>(info->src);
    if (source->m_nLeft == 0) {
        if (!source->m_bStarted) ERREXIT(info, JERR_INPUT_EMPTY);
        WARNMS(info, JWRN_JPEG_EOF);
        source->m_library.next_input_byte = kJpegEndOfImage;
        source->m_library.bytes_in_buffer = sizeof kJpegEndOfImage;
        return TRUE;
    }
    const size_t piece = std::min(source->m_nLeft, kJpegSourcePiece);
    source->m_library.next_input_byte = source->m_pNext;
    source->m_library.bytes_in_buffer = piece;
    source->m_pNext += piece;
    source->m_nLeft -= piece;
    source->m_bStarted = true;
    return TRUE;
}

void MemorySourceSkip(j_decompress_ptr info, long count)
{
    if (count <= 0) return;
    jpeg_source_mgr& library = *info->src;
    while (size_t(count) > library.bytes_in_buffer) {
        count -= long(library.bytes_in_buffer);
        MemorySourceFill(info);
    }
    library.next_input_byte += count;
    library.bytes_in_buffer -= size_t(count);
}

void MemorySourceTerm(j_decompress_ptr) {}

void JpegLimitScans(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxJpegScans)
        FailJpeg(info, "too many scans");
}

// CMYK as the library delivers it to blue, green, red, each channel scaled by K.
void ConvertCmykRow(const JSAMPLE* line, BYTE* row, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x) {
        const JSAMPLE* in = line + 4 * x;
        BYTE* out = row + 3 * x;
        const int k = in[3];
        out[0] = BYTE(k * in[2] / 255);
        out[1] = BYTE(k * in[1] / 255);
        out[2] = BYTE(k * in[0] / 255);
    }
}

void SwapRedBlueRow(BYTE* row, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x)
        std::swap(row[3 * x], row[3 * x + 2]);
}

// Every library call of a decode, from creating the library object on, behind the recovery point;
// nothing here owns anything a jump could leak. The source is given once the object exists.
bool RunJpegDecode(j_decompress_ptr info, CJpegErrorManager& errors, jpeg_progress_mgr& progress,
                   const std::function<void(j_decompress_ptr)>& setSource, const JpegPixelTarget& target,
                   int fitWidth, int fitHeight)
{
    if (setjmp(errors.m_recovery)) return false;
    jpeg_create_decompress(info);
    // Creating clears the object's fields: the scan limit and the source come after it.
    info->progress = &progress;
    setSource(info);
    info->mem->max_memory_to_use = kMaxJpegLibraryMemory;
    jpeg_read_header(info, TRUE);
    const int components = info->num_components;
    const int bits = components == 1 ? 8 : 24;
    if (!DibSizeAcceptable(info->image_width, info->image_height, bits))
        FailJpeg(j_common_ptr(info), "too large");
    // The library writes blue, green, red itself when it converts to RGB.
    if (components == 3 && info->out_color_space == JCS_RGB) info->out_color_space = JCS_EXT_BGR;
    info->scale_num = 1;
    info->scale_denom =
        unsigned(JpegReductionToFit(info->image_width, info->image_height, fitWidth, fitHeight));
    jpeg_start_decompress(info);

    const JDIMENSION width = info->output_width, height = info->output_height;
    const size_t stride = size_t(DibStride(width, bits));
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = LONG(width);
    header.biHeight = LONG(height);
    header.biPlanes = 1;
    header.biBitCount = WORD(bits);
    header.biCompression = BI_RGB;
    header.biSizeImage = DWORD(stride * height);
    RGBQUAD grey[kGreyTableSize];
    if (components == 1) {
        header.biClrUsed = kGreyTableSize;
        for (int i = 0; i < kGreyTableSize; ++i)
            grey[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
    }
    BYTE* pixels = target(header, components == 1 ? grey : nullptr);
    if (!pixels) FailJpeg(j_common_ptr(info), "unable to allocate bitmap memory");

    const size_t lineLength = size_t(width) * size_t(info->output_components);
    const bool direct = (components == 1 || info->out_color_space == JCS_EXT_BGR) && lineLength <= stride;
    JSAMPARRAY sample =
        direct ? nullptr
               : (*info->mem->alloc_sarray)(j_common_ptr(info), JPOOL_IMAGE, JDIMENSION(lineLength), 1);
    while (info->output_scanline < height) {
        BYTE* row = pixels + stride * (height - 1 - info->output_scanline);
        if (direct) {
            JSAMPROW rows[1] = {row};
            jpeg_read_scanlines(info, rows, 1);
        } else {
            jpeg_read_scanlines(info, sample, 1);
            if (info->output_components == 4) {
                ConvertCmykRow(sample[0], row, width);
            } else {
                std::memcpy(row, sample[0], std::min(lineLength, stride));
                if (components == 3) SwapRedBlueRow(row, width);
            }
        }
    }
    jpeg_finish_decompress(info);
    return true;
}

struct CJpegDecoder
{
    jpeg_decompress_struct m_info;
    CJpegErrorManager m_errors;
    jpeg_progress_mgr m_progress;

    CJpegDecoder()
    {
        std::memset(&m_info, 0, sizeof m_info);
        std::memset(&m_progress, 0, sizeof m_progress);
        m_info.err = InitJpegErrors(m_errors);
        m_progress.progress_monitor = JpegLimitScans;
    }
    // Safe whether or not the object was ever created.
    ~CJpegDecoder() { jpeg_destroy_decompress(&m_info); }

    bool Run(const std::function<void(j_decompress_ptr)>& setSource, const JpegPixelTarget& target,
             int fitWidth = 0, int fitHeight = 0)
    {
        return RunJpegDecode(&m_info, m_errors, m_progress, setSource, target, fitWidth, fitHeight);
    }
    CJpegDecoder(const CJpegDecoder&) = delete;
    CJpegDecoder& operator=(const CJpegDecoder&) = delete;
};

} // namespace

bool DecodeJpegMemory(const BYTE* data, size_t size, const JpegPixelTarget& target)
{
    CJpegDecoder decoder;
    CJpegMemorySource source{};
    source.m_library.init_source = MemorySourceInit;
    source.m_library.fill_input_buffer = MemorySourceFill;
    source.m_library.skip_input_data = MemorySourceSkip;
    source.m_library.resync_to_restart = jpeg_resync_to_restart;
    source.m_library.term_source = MemorySourceTerm;
    source.m_pNext = data;
    source.m_nLeft = data ? size : 0;
    return decoder.Run([&](j_decompress_ptr info) { info->src = &source.m_library; }, target);
}

bool DecodeJpegFile(FILE* file, const JpegPixelTarget& target, int fitWidth, int fitHeight)
{
    if (!file) return false;
    CJpegDecoder decoder;
    return decoder.Run([file](j_decompress_ptr info) { jpeg_stdio_src(info, file); }, target, fitWidth,
                       fitHeight);
}

int JpegReductionToFit(long long width, long long height, int fitWidth, int fitHeight)
{
    if (width <= 0 || height <= 0 || fitWidth <= 0 || fitHeight <= 0) return 1;
    // The fitted picture is the picture times the smaller of the two ratios; a reduction by d keeps
    // enough pixels while width / d still reaches the fitted width, that is d * ratio <= 1.
    const double ratio = std::min(double(fitWidth) / double(width), double(fitHeight) / double(height));
    for (int denominator : {8, 4, 2})
        if (denominator * ratio <= 1) return denominator;
    return 1;
}
