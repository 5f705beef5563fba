// Laying out a marked-up text of 20,000 lines (styles, tabs, size and colour codes, wrapping in a box
// 6.5 inches wide) on the 600 dots-per-inch reference printer, fonts made afresh; against measuring the
// same characters in the same fonts with QFontMetricsF, one call per run of one font (goal: within 3x).
// Drawing the first page of that layout at screen resolution and at 600 dots per inch; against drawing
// the same runs at the same places with plain QPainter text calls, fonts made once (goal: within 2x,
// and the screen page under 16 ms).

#include "BenchMain.h"
#include "forms/render/DefaultTextStyles.h"
#include "forms/render/TextLayout.h"
#include "forms/render/gui/LayoutFonts.h"
#include "forms/render/gui/TextLayoutDrawing.h"
#include "platform/gui/DC.h"
#include "platform/gui/FontMap.h"
#include "platform/gui/QtText.h"
#include "ui/drawing/ResolutionDC.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kLines = 20000;
constexpr int kPrinterResolution = 600;
constexpr int kBoxWidth = 6 * kPrinterResolution + kPrinterResolution / 2;

const CNamedStringMap& Styles()
{
    static CNamedStringMap styles;
    if (styles.GetCount() == 0) AddMissingDefaultTextStyles(styles);
    return styles;
}

const CString& LongText()
{
    static CString text;
    if (text.IsEmpty()) {
        CString line;
        for (int i = 0; i < kLines; ++i) {
            line.Format(
                "{k+}{b+}Rosewood Champion %d{k-}{t}{i+}Abyssinian{i-}{T14,40,60}{t}{h+2}%d{h-} points, "
                "{r#800000}bred by{rDefault} {fPedigree - Details}Ann_Smith of Hillside Cavies, "
                "{s+}Shown{s-} at the Winter Show with a long remark that wraps onto the next line\n",
                i, i % 97);
            text += line;
        }
    }
    return text;
}

CTextLayoutRequest Request()
{
    CTextLayoutRequest request;
    request.markup.styles = &Styles();
    request.markup.styleName = "Default";
    request.markup.xResolution = request.markup.yResolution = kPrinterResolution;
    request.width = kBoxWidth;
    return request;
}

void BM_LayoutText(benchmark::State& state)
{
    for (auto _ : state) {
        CResolutionDC printer;
        printer.m_nLogPixelsX = printer.m_nLogPixelsY = kPrinterResolution;
        CTextLayout layout;
        LayoutTextOnDC(layout, printer, LongText(), Request());
        benchmark::DoNotOptimize(layout.m_extentHeight);
        state.counters["lines"] = double(layout.m_lines.size());
    }
}
BENCHMARK(BM_LayoutText)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

// The same characters, each run of one font measured once with its font's metrics.
void BM_PlainFontMetrics(benchmark::State& state)
{
    CMarkedUpText marked;
    InterpretBraceMarkup(PrepareMarkupLines(LongText(), FALSE), Request().markup, marked);
    for (auto _ : state) {
        std::vector<std::unique_ptr<QFontMetricsF>> metrics;
        for (const CTextStyle& style : marked.m_fontStyles) {
            const WORD flags = style.m_style.m_flags;
            metrics.push_back(std::make_unique<QFontMetricsF>(
                MakeQFont(style.m_face, GetStyleFontHeight(style, kPrinterResolution, 1.0),
                          (flags & CStyleFlags::kBold) ? 700 : 400, flags & CStyleFlags::kItalic,
                          flags & CStyleFlags::kUnderline)));
        }
        double total = 0;
        const int length = marked.m_text.GetLength();
        for (int first = 0; first < length;) {
            int end = first + 1;
            while (end < length && marked.m_fonts[size_t(end)] == marked.m_fonts[size_t(first)])
                ++end;
            total += metrics[size_t(marked.m_fonts[size_t(first)])]->horizontalAdvance(
                ToQString(marked.m_text.Mid(first, end - first)));
            first = end;
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainFontMetrics)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

constexpr int kScreenResolution = 96;
constexpr int kPageHeight = 9 * kPrinterResolution + kPrinterResolution / 2; // the printable part of a page

const CTextLayout& LaidOut()
{
    static CTextLayout layout;
    if (layout.m_lines.empty()) {
        CResolutionDC printer;
        printer.m_nLogPixelsX = printer.m_nLogPixelsY = kPrinterResolution;
        LayoutTextOnDC(layout, printer, LongText(), Request());
    }
    return layout;
}

int LinesOnFirstPage()
{
    int count = 0;
    for (const CTextLine& line : LaidOut().m_lines)
        count += line.m_bottom <= kPageHeight;
    return count;
}

int Scaled(int value, int resolution)
{
    return int((long long)value * resolution / kPrinterResolution);
}

// The first page at the resolution, drawn through the laid-out text's own drawing.
void BM_DrawPage(benchmark::State& state)
{
    const int resolution = int(state.range(0));
    const CTextLayout& layout = LaidOut();
    const int lines = LinesOnFirstPage();
    QImage page(Scaled(kBoxWidth, resolution), Scaled(kPageHeight, resolution), QImage::Format_RGB32);
    const CRect box(0, 0, Scaled(layout.m_extentWidth, resolution),
                    Scaled(layout.m_extentHeight, resolution));
    const CRect clip(0, 0, page.width(), page.height());
    for (auto _ : state) {
        page.fill(Qt::white);
        CDC dc;
        dc.Attach(&page);
        DrawTextLayout(layout, dc, box, clip, nullptr, 0, lines);
        dc.DeleteDC();
        benchmark::DoNotOptimize(page.constBits());
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_DrawPage)->Arg(kScreenResolution)->Arg(kPrinterResolution)->Unit(benchmark::kMillisecond);

// The same runs at the same places, each with QPainter::drawText in its font at the scaled size.
void BM_PlainPainterPage(benchmark::State& state)
{
    const int resolution = int(state.range(0));
    const CTextLayout& layout = LaidOut();
    const int lines = LinesOnFirstPage();
    std::vector<QFont> fonts;
    for (const CTextStyle& style : layout.m_fontStyles) {
        const WORD flags = style.m_style.m_flags;
        fonts.push_back(MakeQFont(style.m_face, GetStyleFontHeight(style, resolution, 1.0),
                                  (flags & CStyleFlags::kBold) ? 700 : 400, flags & CStyleFlags::kItalic,
                                  flags & CStyleFlags::kUnderline));
    }
    QImage page(Scaled(kBoxWidth, resolution), Scaled(kPageHeight, resolution), QImage::Format_RGB32);
    for (auto _ : state) {
        page.fill(Qt::white);
        QPainter painter(&page);
        for (int i = 0; i < lines; ++i) {
            const CTextLine& line = layout.m_lines[size_t(i)];
            int x = line.m_left + line.m_firstRunOffset;
            const int baseline = Scaled(line.m_top + line.m_maxAscent, resolution);
            for (const CTextRun& run : line.m_runs) {
                if (run.item < 0) {
                    painter.setFont(fonts[size_t(run.font)]);
                    painter.drawText(QPoint(Scaled(x, resolution), baseline), ToQString(run.text));
                }
                x += run.width;
            }
        }
        painter.end();
        benchmark::DoNotOptimize(page.constBits());
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_PlainPainterPage)
    ->Arg(kScreenResolution)
    ->Arg(kPrinterResolution)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarksWithMemory(argc, argv);
}
