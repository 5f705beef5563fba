// The thumbnail viewer over a folder of 200 photographs (3000 x 2000 JPEG) on a 1920 x 1080 screen: the
// first full screen of thumbnails from a cold viewer against plain libjpeg decoding the same visible
// files scaled down in the decoder (by 1/2, 1/4 or 1/8, the most that still covers a thumbnail cell), the
// least a thumbnail needs (goal: within 1.5 times), and a repaint of that screen from the viewer's thumbnails
// (goal: under 16 ms).

#include "BenchMain.h"
#include "pictures/ImageFile.h"
#include "ui/pictures/gui/windows/ThumbnailWnd.h"
#include "platform/gui/WndClassRegistry.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int kPhotos = 200;
constexpr int kPhotoWidth = 3000;
constexpr int kPhotoHeight = 2000;
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// Written once: one photograph-like JPEG and its copies under other names, which the viewer loads each
// on its own.
const std::filesystem::path& PhotoFolder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / "pellidor-bench-thumbnails";
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        const std::string first = (path / "photo000.jpg").string();
        CImageFile image;
        image.Create(kPhotoWidth, kPhotoHeight, 24, kImageTypeJpeg);
        for (int y = 0; y < kPhotoHeight; ++y) {
            BYTE* row = image.GetBits() + size_t(image.GetStride()) * size_t(y);
            for (int x = 0; x < kPhotoWidth; ++x) {
                row[3 * x] = BYTE(x / 12 + (x * y) % 7);
                row[3 * x + 1] = BYTE(y / 8 + (x ^ y) % 5);
                row[3 * x + 2] = BYTE((x + y) / 20);
            }
        }
        image.SaveToFile(CString::FromUtf8(first), kImageTypeJpeg);
        for (int i = 1; i < kPhotos; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "photo%03d.jpg", i);
            std::filesystem::copy_file(first, path / name);
        }
        return path;
    }();
    return folder;
}

// A viewer filling the screen, made anew for a cold start.
struct CBenchViewer
{
    CWnd host;
    CThumbnailWnd viewer;
    QImage image{kScreenWidth, kScreenHeight, QImage::Format_RGB32};

    CBenchViewer()
    {
        host.CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_POPUP, 0, 0, kScreenWidth, kScreenHeight,
                      nullptr, nullptr);
        viewer.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, kScreenWidth, kScreenHeight), &host, 1);
        viewer.SetFolder(CString::FromUtf8(PhotoFolder().string()));
    }
    ~CBenchViewer()
    {
        viewer.DestroyWindow();
        host.DestroyWindow();
    }
    void Paint() { viewer.GetQWidget()->render(&image); }
    CSize CellSize() const { return viewer.GetGrid().GetCellSize(); }
    int VisibleCells() const
    {
        const CThumbnailGrid& grid = viewer.GetGrid();
        return std::min(grid.GetCount(), grid.GetColumns() * grid.GetVisibleRows());
    }
};

void BM_ThumbnailsFirstScreenCold(benchmark::State& state)
{
    int cells = 0;
    for (auto _ : state) {
        CBenchViewer bench;
        bench.Paint();
        cells = bench.VisibleCells();
    }
    state.counters["cells"] = cells;
}
BENCHMARK(BM_ThumbnailsFirstScreenCold)->Unit(benchmark::kMillisecond)->Iterations(2);

// The largest of libjpeg's reductions 1/2, 1/4 and 1/8 whose picture still covers the cell, else 1.
unsigned ScaleDenominatorCovering(const CSize& cell)
{
    for (unsigned denominator = 8; denominator > 1; denominator /= 2)
        if (kPhotoWidth / int(denominator) >= cell.cx && kPhotoHeight / int(denominator) >= cell.cy)
            return denominator;
    return 1;
}

void BM_PlainLibjpegDecodeVisible(benchmark::State& state)
{
    int cells = 0;
    unsigned denominator = 1;
    {
        CBenchViewer bench;
        cells = bench.VisibleCells();
        denominator = ScaleDenominatorCovering(bench.CellSize());
    }
    for (auto _ : state) {
        for (int i = 0; i < cells; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "photo%03d.jpg", i);
            FILE* file = std::fopen((PhotoFolder() / name).string().c_str(), "rb");
            jpeg_decompress_struct info;
            jpeg_error_mgr errors;
            info.err = jpeg_std_error(&errors);
            jpeg_create_decompress(&info);
            jpeg_stdio_src(&info, file);
            jpeg_read_header(&info, TRUE);
            info.scale_num = 1;
            info.scale_denom = denominator;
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
    state.counters["cells"] = cells;
    state.counters["scale_denominator"] = denominator;
}
BENCHMARK(BM_PlainLibjpegDecodeVisible)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ThumbnailsRepaintFromCache(benchmark::State& state)
{
    CBenchViewer bench;
    bench.Paint();
    for (auto _ : state)
        bench.Paint();
}
BENCHMARK(BM_ThumbnailsRepaintFromCache)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int status = RunBenchmarksWithMemory(argc, argv);
    std::filesystem::remove_all(PhotoFolder());
    return status;
}
