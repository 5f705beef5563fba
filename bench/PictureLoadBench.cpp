// A 4000 x 3000 JPEG loaded through CDibPicture::LoadFile (regular-file check, decode into a DIB
// section, halftone palette) against plain libjpeg decoding the same file into a buffer. Goal: within
// 1.3 times.

#include "BenchMain.h"
#include "pictures/ImageFile.h"
#include "ui/pictures/gui/DibPicture.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Written once: smooth gradients with some detail, as a photograph compresses, at the writer's quality.
const std::string& PicturePath()
{
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / "pellidor-bench-picture.jpg").string();
        CImageFile image;
        image.Create(kWidth, kHeight, 24, kImageTypeJpeg);
        for (int y = 0; y < kHeight; ++y) {
            BYTE* row = image.GetBits() + size_t(image.GetStride()) * size_t(y);
            for (int x = 0; x < kWidth; ++x) {
                row[3 * x] = BYTE(x / 16 + (x * y) % 7);
                row[3 * x + 1] = BYTE(y / 12 + (x ^ y) % 5);
                row[3 * x + 2] = BYTE((x + y) / 28);
            }
        }
        image.SaveToFile(CString::FromUtf8(file), kImageTypeJpeg);
        return file;
    }();
    return path;
}

void BM_DibPictureLoadFile(benchmark::State& state)
{
    // The program holds the name in its own spelling already: spelled once, outside the timing.
    const CString path = CString::FromUtf8(PicturePath());
    for (auto _ : state) {
        CDibPicture picture;
        if (!picture.LoadFile(path, 0, 0, 1.0, 0, 1, -1, 0xFFFFFFFF, 1.0, 0))
            state.SkipWithError("the picture did not load");
        benchmark::DoNotOptimize(picture.GetSafeHandle());
    }
}
BENCHMARK(BM_DibPictureLoadFile)->Unit(benchmark::kMillisecond);

void BM_PlainLibjpegDecode(benchmark::State& state)
{
    const std::string& path = PicturePath();
    for (auto _ : state) {
        FILE* file = std::fopen(path.c_str(), "rb");
        jpeg_decompress_struct info;
        jpeg_error_mgr errors;
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, file);
        jpeg_read_header(&info, TRUE);
        jpeg_start_decompress(&info);
        const size_t stride = size_t(info.output_width) * size_t(info.output_components);
        std::vector<BYTE> pixels(stride * info.output_height);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels.data() + stride * info.output_scanline;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_PlainLibjpegDecode)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int status = RunBenchmarksWithMemory(argc, argv);
    std::filesystem::remove(PicturePath());
    return status;
}
