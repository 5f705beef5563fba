// A sheet of every rendition drawn at print resolution, on a bitmap and through the reference printer's
// PDF, kept as a golden picture: ticks and circles centred and proportioned, one character per cell,
// nothing outside its item (each item's rectangle is outlined in light grey).

#include "merge/gui/RenditionDrawing.h"

#include "merge/RenditionBool.h"
#include "merge/RenditionMultiText.h"
#include "merge/RenditionText.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/ReferencePrinter.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/NeededTools.h"
#include "tests/support/TestFolders.h"
#include "platform/gui/QtText.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {
constexpr int kSheetDpi = 150;
constexpr double kSheetWidth = 6.0, kSheetHeight = 3.6; // inches
constexpr const char* kGoldenName = "merge-sheet-150.png";

// A rectangle given in inches, at the resolution.
CRect Inches(double left, double top, double width, double height, int dpi)
{
    return CRect(int(left * dpi), int(top * dpi), int((left + width) * dpi), int((top + height) * dpi));
}

void Outline(CDC& dc, const CRect& rect)
{
    CBrush grey(RGB(200, 200, 200));
    CRect frame = rect;
    frame.InflateRect(1, 1);
    dc.FrameRect(&frame, &grey);
}

void DrawSheet(CDC& dc, int dpi)
{
    LOGFONT font{};
    font.lfHeight = -(dpi * 16 / 100); // about 11.5 points
    std::strcpy(font.lfFaceName, "DejaVu Sans");
    SMergeDrawInputs in;
    in.pFont = &font;
    in.fontHeight = font.lfHeight;
    in.pDC = &dc;
    in.pixelsPerInchX = in.pixelsPerInchY = dpi;
    in.colour = RGB(0, 0, 160);

    // Each graphic for true in a small square and in a wide rectangle.
    CRenditionBool flag;
    for (int graphic = kGraphicTick; graphic <= kGraphicBlackout; ++graphic) {
        flag.m_nTrueGraphic = graphic;
        for (const CRect& rect : {Inches(0.2 + graphic * 0.95, 0.2, 0.3, 0.3, dpi),
                                  Inches(0.2 + graphic * 0.95, 0.6, 0.8, 0.3, dpi)}) {
            Outline(dc, rect);
            DrawRendition(flag, 1, &dc, rect, in.colour, 3);
        }
    }

    // Character cells: one row cut at the item's edge, then rows, then lines joined.
    CRenditionText cells;
    cells.m_nFlags = kTextCells;
    cells.m_cellSize.FromDouble(0.25);
    cells.m_cellGap.FromDouble(0.05);
    in.rect = Inches(0.2, 1.1, 1.5, 0.3, dpi);
    Outline(dc, in.rect);
    DrawRendition(cells, "CAVIES AND MORE", in);

    CRenditionMultiText grid;
    grid.m_nFlags = kMultiTextCells;
    grid.m_cellWidth.FromDouble(0.25);
    grid.m_gapX.FromDouble(0.05);
    grid.m_lineHeight.FromDouble(0.3);
    grid.m_gapY.FromDouble(0.1);
    in.rect = Inches(2.0, 1.1, 1.5, 0.7, dpi);
    Outline(dc, in.rect);
    DrawRendition(grid, "AB\nCD", in);
    grid.m_nFlags |= kMultiTextJoinLines;
    grid.m_strJoinText = "/";
    in.rect = Inches(3.8, 1.1, 1.8, 0.7, dpi);
    Outline(dc, in.rect);
    DrawRendition(grid, "AB\nCD", in);

    // Line by line: broken after the parenthesis to fit the width, then the two bands are full and the
    // last line is left out; three bands of four lines beside it.
    CRenditionMultiText lined;
    lined.m_nFlags = kMultiTextLined;
    lined.m_lineHeight.FromDouble(0.3);
    lined.m_gapY.FromDouble(0.1);
    in.anchor = 4; // west
    in.rect = Inches(0.2, 2.1, 2.0, 0.7, dpi);
    Outline(dc, in.rect);
    DrawRendition(lined, "Red, Green (light, dark), Blue\nLeft out", in);
    in.rect = Inches(3.0, 2.1, 2.6, 1.2, dpi);
    Outline(dc, in.rect);
    DrawRendition(lined, "Agouti\nSelf black\nDalmatian\nNot drawn", in);
}

QImage SheetBitmap()
{
    const int width = int(kSheetWidth * kSheetDpi), height = int(kSheetHeight * kSheetDpi);
    CDC dc;
    CBitmap bitmap;
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, width, height));
    CBitmap* previous = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    DrawSheet(dc, kSheetDpi);
    dc.SelectObject(previous);
    return bitmap.GetQImage().copy().convertToFormat(QImage::Format_RGB32);
}

// The share of pixels whose colour differs by more than a third in any channel; 1 for pictures of
// different sizes.
double DifferingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            differing += most > 85;
        }
    return double(differing) / (a.width() * a.height());
}

void SaveForEyes(const QImage& image, const char* name)
{
    const CString folder = ShotFolder();
    if (!folder.IsEmpty()) image.save(ToQString(folder + "/" + name));
}
} // namespace

TEST(MergeSheet, BitmapAt150DpiMatchesTheGoldenPicture)
{
    const QImage sheet = SheetBitmap();
    SaveForEyes(sheet, kGoldenName);
    const std::string golden = TestDataFolder() + "/" + kGoldenName;
    QImage expected(QString::fromStdString(golden));
    ASSERT_FALSE(expected.isNull()) << golden;
    EXPECT_LT(DifferingShare(sheet, expected.convertToFormat(QImage::Format_RGB32)), 0.001);
}

TEST(MergeSheet, ReferencePrinterPdfDrawsTheSameSheet)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    {
        CReferencePrinterDC dc(EReferencePaper::A4, CString::FromUtf8(pdf.toStdString()));
        ASSERT_GT(dc.StartDoc("Merge sheet"), 0);
        ASSERT_GT(dc.StartPage(), 0);
        DrawSheet(dc, dc.GetDeviceCaps(LOGPIXELSX));
        dc.EndPage();
        dc.EndDoc();
    }
    REQUIRE_TOOL("pdftoppm");
    QProcess renderer;
    renderer.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(kSheetDpi), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(renderer.waitForFinished(30000));
    ASSERT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
    const QImage page(folder.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    // The printable area starts a sixth of an inch in from the sheet's corner.
    const int offset = kSheetDpi / 6;
    const QImage printed =
        page.copy(offset, offset, int(kSheetWidth * kSheetDpi), int(kSheetHeight * kSheetDpi))
            .convertToFormat(QImage::Format_RGB32);
    SaveForEyes(printed, "merge-sheet-pdf-150.png");
    // Pens and text are drawn at 600 dpi there and scaled down, so edges differ a little.
    EXPECT_LT(DifferingShare(printed, SheetBitmap()), 0.01);
}
