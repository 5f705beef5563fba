#pragma once
// JPEG files made in memory for the picture tests: through libjpeg directly, in any colour space, so that
// the reader is tested on images its own writer cannot make (CMYK, progressive).

#include "platform/base/Types.h"

#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

// `samples` are the rows from the top, `components` bytes a pixel in `space`.
inline std::string EncodeJpeg(int width, int height, int components, J_COLOR_SPACE space,
                              const std::vector<BYTE>& samples, bool progressive = false, int quality = 100)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<BYTE*>(samples.data()) + size_t(info.next_scanline) * width * components;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// A picture of one colour in every pixel.
inline std::vector<BYTE> SolidSamples(int width, int height, std::vector<BYTE> pixel)
{
    std::vector<BYTE> samples;
    for (int i = 0; i < width * height; ++i)
        samples.insert(samples.end(), pixel.begin(), pixel.end());
    return samples;
}

// The picture with its last scan repeated until it has `scans` scans: decodable (the repeats only warn),
// but a decoder without a limit would take as many passes as there are scans.
inline std::string WithRepeatedLastScan(const std::string& progressive, int scans)
{
    const size_t lastScan = progressive.rfind("\xFF\xDA");
    const size_t end = progressive.rfind("\xFF\xD9");
    if (lastScan == std::string::npos || end == std::string::npos || end < lastScan) return progressive;
    const std::string scan = progressive.substr(lastScan, end - lastScan);
    std::string out = progressive.substr(0, end);
    for (int i = 0; i < scans; ++i)
        out += scan;
    return out + "\xFF\xD9";
}
