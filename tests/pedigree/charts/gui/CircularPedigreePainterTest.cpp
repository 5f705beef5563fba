// The circular pedigree on a bitmap: circles, fills and dividing lines at the places its geometry
// gives, and texts bent inside their sectors; the texts of a generated herd's animal reach the right
// ancestors. With PELLIDOR_SHOTS set, five-generation charts of the herd are saved for eyes.

#include "pedigree/charts/gui/CircularPedigreePainter.h"

#include "forms/model/DocForm.h"
#include "forms/model/FormLayout.h"
#include "forms/model/TextAreas.h"
#include "forms/render/gui/DCLayoutDevice.h"
#include "forms/render/gui/FormBoxPainter.h"
#include "forms/render/gui/TextLayoutDrawing.h"
#include "pedigree/charts/AncestorTreeInstall.h"
#include "pedigree/charts/CircularPedigreeElement.h"
#include "pedigree/charts/gui/AncestorTreePainter.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "platform/gui/ReferencePrinter.h"
#include "store/document/RegisterDatabase.h"
#include "tests/support/NeededTools.h"
#include "tests/support/ScratchFolder.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"
#include "platform/gui/QtText.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace circular_painter {

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kGrey = 0x808080;
constexpr int kSide = 600;
// With the default sizes the circles of a 600-unit chart: 47, 72, 88 and 100 % of 300.
constexpr int kRadii[] = {141, 216, 264, 300};

QRgb Rgb(COLORREF colour)
{
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

bool Near(QRgb pixel, COLORREF colour, int tolerance = 60)
{
    const QRgb want = Rgb(colour);
    return std::abs(qRed(pixel) - qRed(want)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(want)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(want)) <= tolerance;
}

// The point at the angle (0 up, clockwise) and radius around the chart's centre.
QRgb At(const QImage& image, double angle, double radius)
{
    return image.pixel(int(std::lround(300 + std::sin(angle) * radius)),
                       int(std::lround(300 - std::cos(angle) * radius)));
}

// A three-ring chart with red lines of 0.03 inch, every ring's text custom ("" by default), laid out on
// a memory DC in a box 600 units square and drawn at the same size.
struct CChart
{
    CChart()
    {
        InstallAncestorTreePainter();
        element.m_table.m_lineColour = kRed;
        element.m_table.m_lineThickness.FromDouble(0.03);
        element.m_customMask = 0xF;
        element.m_layoutWidth = element.m_layoutHeight = kSide;
    }

    QImage Draw(int flags = kBoxDrawPrinting)
    {
        CDC dc;
        CBitmap bitmap;
        EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
        EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, kSide, kSide));
        CBitmap* previous = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, kSide, kSide, kGrey);
        element.m_layoutXRes = element.m_layoutYRes = 100;
        element.PrepareForRecord(nullptr, 0);
        CDCLayoutDevice device(dc);
        CDocForm form;
        element.LayoutContents(0, form, device, kSide, kSide, -1, -1);
        CFormBoxPainter painter;
        DrawFormBox(dc, element, CPoint(), CRect(0, 0, kSide, kSide), CRect(0, 0, kSide, kSide), flags,
                    painter);
        dc.SelectObject(previous);
        return bitmap.GetQImage().convertToFormat(QImage::Format_RGB32);
    }

    CCircularPedigreeElement element;
};

int CountNear(const QImage& image, COLORREF colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += Near(image.pixel(x, y), colour, 40);
    return count;
}

TEST(CircularPedigreePainter, DefaultColoursDrawDoubledCirclesAndDividingLinesOnly)
{
    CChart chart;
    const QImage image = chart.Draw();
    ASSERT_EQ(chart.element.m_geometryLaidOut.radii[3], 300);
    // Line 3 units: each circle stroked inside its radius, then again just inside that.
    for (int k = 0; k <= 3; ++k) {
        EXPECT_TRUE(Near(At(image, 0.3, kRadii[k] - 1.5), kRed)) << k;
        EXPECT_TRUE(Near(At(image, 0.3, kRadii[k] - 4.5), kRed)) << k;
        EXPECT_TRUE(Near(At(image, 0.3, kRadii[k] - 9), kGrey)) << k;
    }
    // Nothing filled; the centre's radials run across every ring.
    EXPECT_TRUE(Near(At(image, 0.3, 100), kGrey));
    EXPECT_TRUE(Near(At(image, 0.3, 180), kGrey));
    for (double radius : {150.0, 240.0, 280.0})
        EXPECT_TRUE(Near(At(image, -kCircleHalfPi, radius), kRed)) << radius;
    // Ring 3's boundary at 45° clockwise from the left.
    EXPECT_TRUE(Near(At(image, -kCircleQuarterPi, 280), kRed));
    EXPECT_TRUE(Near(At(image, -kCircleQuarterPi, 200), kGrey));
}

TEST(CircularPedigreePainter, GenderCodedChartsFillFathersAndMothersWithoutDividingLines)
{
    CChart chart;
    chart.element.m_table.m_nGenderCoded = 1;
    chart.element.m_table.m_maleBackground = kBlue;
    chart.element.m_table.m_femaleBackground = kGreen;
    const QImage image = chart.Draw();
    EXPECT_TRUE(Near(At(image, 0, 0), 0xFFFFFF));
    // Ring 1: the father above, the mother below; ring 2 alternates clockwise from the left.
    EXPECT_TRUE(Near(At(image, 0.2, 180), kBlue));
    EXPECT_TRUE(Near(At(image, kCirclePi, 180), kGreen));
    EXPECT_TRUE(Near(At(image, -kCircleQuarterPi, 240), kBlue));
    EXPECT_TRUE(Near(At(image, kCircleQuarterPi, 240), kGreen));
    EXPECT_TRUE(Near(At(image, -kCircleHalfPi + 0.1, 285), kBlue));
    EXPECT_TRUE(Near(At(image, -kCircleQuarterPi + 0.1, 285), kGreen));
    // No radials: the left boundary of ring 1 is no line.
    EXPECT_FALSE(Near(At(image, -kCircleHalfPi, 180), kRed));
    // A single colour fills every sector alike.
    chart.element.m_table.m_nGenderCoded = 0;
    chart.element.m_table.m_ancestorBackground = kGreen;
    const QImage single = chart.Draw();
    EXPECT_TRUE(Near(At(single, 0.2, 180), kGreen));
    EXPECT_TRUE(Near(At(single, 0, 0), kGreen));
}

TEST(CircularPedigreePainter, NoThicknessDrawsNoLinesAndBlackFlagBlackensThem)
{
    CChart chart;
    chart.element.m_table.m_lineThickness.FromDouble(0);
    EXPECT_EQ(CountNear(chart.Draw(), kGrey), kSide * kSide);
    chart.element.m_table.m_lineThickness.FromDouble(0.03);
    const QImage black = chart.Draw(kBoxDrawPrinting | kTextDrawBlack);
    EXPECT_EQ(CountNear(black, kRed), 0);
    EXPECT_TRUE(Near(At(black, 0.3, kRadii[2] - 1.5), 0x000000));
}

TEST(CircularPedigreePainter, WithoutRecordDataTheChartIsAHatchedDiscInItsSquare)
{
    CChart chart;
    chart.element.m_layoutWidth = 900;
    CDC dc;
    CBitmap bitmap;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 900, kSide));
    CBitmap* previous = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 900, kSide, kGrey);
    CFormBoxPainter painter;
    DrawFormBox(dc, chart.element, CPoint(), CRect(0, 0, 900, kSide), CRect(0, 0, 900, kSide),
                kBoxDrawPlaceholders, painter);
    dc.SelectObject(previous);
    const QImage image = bitmap.GetQImage().convertToFormat(QImage::Format_RGB32);
    // The disc stands in the middle 600 of the 900 across; its corners and the sides stay as they were.
    EXPECT_TRUE(Near(image.pixel(100, 300), kGrey));
    EXPECT_TRUE(Near(image.pixel(800, 300), kGrey));
    EXPECT_TRUE(Near(image.pixel(160, 10), kGrey));
    EXPECT_FALSE(Near(image.pixel(450, 150), kGrey));
}

// The darkest pixels (text) of the picture as angles and radii around the centre.
struct CInk
{
    double minRadius = 1e9, maxRadius = 0, minX = 1e9, maxX = 0;
    int count = 0;
};
CInk FindInk(const QImage& image)
{
    CInk ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 60) continue;
            const double radius = std::hypot(x - 300.0, y - 300.0);
            ink.minRadius = std::min(ink.minRadius, radius);
            ink.maxRadius = std::max(ink.maxRadius, radius);
            ink.minX = std::min(ink.minX, double(x));
            ink.maxX = std::max(ink.maxX, double(x));
            ++ink.count;
        }
    return ink;
}

TEST(CircularPedigreePainter, TextsBendInsideTheirBandSqueezedOrCentredAlongTheArc)
{
    CChart chart;
    chart.element.m_table.m_lineThickness.FromDouble(0);
    chart.element.m_customStyle[1] = "Default";
    chart.element.m_customMarkup[1] = "Mm";
    const CInk shortText = FindInk(chart.Draw());
    ASSERT_GT(shortText.count, 0);
    EXPECT_GE(shortText.minRadius, kRadii[0]);
    EXPECT_LE(shortText.maxRadius, kRadii[1]);
    // Centred along the arc: around twelve and six o'clock only.
    EXPECT_GT(shortText.minX, 200);
    EXPECT_LT(shortText.maxX, 400);

    chart.element.m_customMarkup[1] = CString('W', 300);
    const CInk longText = FindInk(chart.Draw());
    // Squeezed to the half circle: from nine o'clock round to three.
    EXPECT_LT(longText.minX, 300 - kRadii[0] + 20);
    EXPECT_GT(longText.maxX, 300 + kRadii[0] - 20);
    EXPECT_LE(longText.maxRadius, kRadii[1]);

    // An empty ring draws nothing, and the next ring's texts still find their sectors.
    chart.element.m_customMarkup[1] = "";
    chart.element.m_customMarkup[2] = "Mm";
    chart.element.m_customStyle[2] = "Default";
    const CInk nextRing = FindInk(chart.Draw());
    ASSERT_GT(nextRing.count, 0);
    EXPECT_GE(nextRing.minRadius, kRadii[1]);
    EXPECT_LE(nextRing.maxRadius, kRadii[2]);
}

struct CHerd
{
    CHerd()
    {
        GenerateHerd(database, {400, 1});
        CRegister& animals = Animals();
        for (int r = animals.m_allocated.GetHighestMember(); r >= 0 && animal < 0; --r) {
            if (animals.m_allocated.Contains(r) &&
                !animals.FormatRecordName(r, "<Name>", "FatherFatherFather", "", 0).IsEmpty())
                animal = r;
        }
    }
    CRegister& Animals() { return database.GetRegister(kHerdAnimals); }

    CHerdDatabase database;
    int animal = -1;
};

TEST(CircularPedigreePainter, SectorTextsNameTheAncestorsOfTheirPlaces)
{
    CHerd herd;
    ASSERT_GE(herd.animal, 0);
    CCircularPedigreeElement element;
    element.m_customMask = 0x2 | 0x8;
    element.m_customMarkup[1] = element.m_customMarkup[3] = "<Name>";
    element.PrepareForRecord(&herd.Animals(), herd.animal);
    ASSERT_EQ(element.m_ancestorTexts.size(), 14u);
    auto name = [&](LPCTSTR prefix) {
        return ResolveFormText("<Name>", &herd.Animals(), herd.animal, prefix, "");
    };
    EXPECT_EQ(element.m_ancestorTexts[0], name("FatherFatherFather"));
    EXPECT_FALSE(element.m_ancestorTexts[0].IsEmpty());
    EXPECT_EQ(element.m_ancestorTexts[1], name("FatherFatherMother"));
    EXPECT_EQ(element.m_ancestorTexts[7], name("MotherMotherMother"));
    EXPECT_EQ(element.m_ancestorTexts[12], name("Father"));
    EXPECT_EQ(element.m_ancestorTexts[13], name("Mother"));
}

// The rectangle holding every pixel that is not near white.
QRect InkBounds(const QImage& image)
{
    constexpr int kNearWhite = 200;
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) < kNearWhite || qGreen(pixel) < kNearWhite || qBlue(pixel) < kNearWhite)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

// A five-generation chart of the herd's animal, seven inches across an inch from the corner of portrait
// A4, printed into a PDF on the reference printer and turned into a 150 dpi picture by pdftoppm (saved
// with PELLIDOR_SHOTS), plain and gender-coded: the disc's ink is round and where the chart stands.
TEST(CircularPedigreePainter, PrintedChartIsARoundDiscWhereItsBoxStands)
{
    CHerd herd;
    ASSERT_GE(herd.animal, 0);
    InstallAncestorTreeElement();
    InstallAncestorTreePainter();
    constexpr int kPrinterDpi = 600, kPictureDpi = 150, kSideInches = 7;
    REQUIRE_TOOL("pdftoppm");
    CScratchFolder folder;
    for (int coded : {0, 1}) {
        CCircularPedigreeElement chart;
        CChartSubject subject;
        subject.generations = 5;
        chart.SetSubject(subject);
        chart.m_table.m_nGenderCoded = coded;
        chart.m_layoutXRes = chart.m_layoutYRes = kPrinterDpi;
        chart.m_layoutWidth = chart.m_layoutHeight = kSideInches * kPrinterDpi;
        chart.PrepareForRecord(&herd.Animals(), herd.animal);
        const CString pdf = folder.Path("circular.pdf");
        {
            CReferencePrinterDC printer(EReferencePaper::A4, pdf);
            CDCLayoutDevice device(printer);
            CDocForm form;
            chart.LayoutContents(LPARAM(&herd.Animals()), form, device, chart.m_layoutWidth,
                                 chart.m_layoutHeight, -1, -1);
            printer.StartDoc("Ancestors");
            printer.StartPage();
            const CDeviceCaps caps = ReferencePrinterCaps(EReferencePaper::A4, false);
            CRect onPage(CPoint(kPrinterDpi, kPrinterDpi), CSize(chart.m_layoutWidth, chart.m_layoutHeight));
            onPage.OffsetRect(-caps.m_nPhysicalOffsetX, -caps.m_nPhysicalOffsetY);
            CFormBoxPainter painter;
            DrawFormBox(printer, chart, CPoint(), onPage, CRect(0, 0, caps.m_nHorzRes, caps.m_nVertRes),
                        kBoxDrawPrinting, painter);
            printer.EndPage();
            printer.EndDoc();
        }
        QProcess pdftoppm;
        const QString prefix = ToQString(folder.Path()) + "/circular";
        pdftoppm.start("pdftoppm",
                       {"-r", QString::number(kPictureDpi), "-png", "-singlefile", ToQString(pdf), prefix});
        ASSERT_TRUE(pdftoppm.waitForFinished(60000));
        ASSERT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
        const QImage picture = QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
        if (const char* shots = std::getenv("PELLIDOR_SHOTS"))
            picture.save(QString("%1/circular_pedigree_5g%2.png").arg(shots, coded ? "_coded" : ""));
        // The disc touches its square on every side, a pixel or two either way.
        const QRect ink = InkBounds(picture);
        const int side = kSideInches * kPictureDpi;
        EXPECT_NEAR(ink.left(), kPictureDpi, 3) << coded;
        EXPECT_NEAR(ink.top(), kPictureDpi, 3) << coded;
        EXPECT_NEAR(ink.width(), side, 4) << coded;
        EXPECT_NEAR(ink.height(), side, 4) << coded;
        // Nothing in the square's corners, outside the disc.
        const QRect corner(ink.topLeft(), QSize(side / 8, side / 8));
        EXPECT_TRUE(InkBounds(picture.copy(corner)).isEmpty()) << coded;
    }
}

} // namespace circular_painter
