/*
 * Draws renditions on a small white bitmap and judges them by their pixels: where the ink lies,
 * how many separate columns of it there are, or whether two pictures are equal. Each test passes
 * its drawing to Render as a function and gets back an image independent of the device it was
 * drawn on. Comparing whole pictures lets a test state its expectation as a simpler drawing that
 * should look the same. The resolution is fixed at 100 pixels to the inch, so sizes in inches turn
 * into pixels easily.
 */
#include "merge/gui/RenditionDrawing.h"

#include "merge/RenditionBool.h"
#include "merge/RenditionMultiText.h"
#include "merge/RenditionText.h"
#include "merge/gui/MergeTextDrawing.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "text/CaseConversion.h"
#include "ui/lists/gui/RecordListWnd.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {
// Fully opaque values, matching the ARGB32 format that Render returns; image comparisons by pixel
// depend on that.
constexpr QRgb kWhitePixel = 0xFFFFFFFF;
constexpr QRgb kBlackPixel = 0xFF000000;
constexpr int kWidth = 300;
constexpr int kHeight = 120;

// The checks are EXPECT because ASSERT needs a function that returns void.
QImage Render(const std::function<void(CDC&)>& draw)
{
    CDC dc;
    CBitmap bitmap;
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, kWidth, kHeight));
    CBitmap* previous = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    draw(dc);
    dc.SelectObject(previous);
    // The copy is detached from the bitmap, which is destroyed on return.
    return bitmap.GetQImage().copy().convertToFormat(QImage::Format_ARGB32);
}

// The bounding box of the pixels that are not white; empty when all are.
CRect Inked(const QImage& image)
{
    // Starts inside out, so the first inked pixel sets all four sides. Right and bottom are
    // exclusive: a single pixel at (5, 7) gives (5, 7, 6, 8).
    CRect box(kWidth, kHeight, 0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhitePixel) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box.left < box.right ? box : CRect();
}

// Separate runs of inked columns: one for each character drawn in its own cell.
int InkedColumnRuns(const QImage& image)
{
    // A run ends at a column that is white from top to bottom, so characters that touch count as
    // one and a character with a blank column inside counts as two.
    int runs = 0;
    bool inRun = false;
    for (int x = 0; x < image.width(); ++x) {
        bool inked = false;
        for (int y = 0; y < image.height() && !inked; ++y)
            inked = image.pixel(x, y) != kWhitePixel;
        if (inked && !inRun) ++runs;
        inRun = inked;
    }
    return runs;
}

LOGFONT TestFont()
{
    LOGFONT font{};
    font.lfHeight = -16;
    font.lfWeight = 700;
    std::strcpy(font.lfFaceName, "DejaVu Sans");
    return font;
}

// The inputs keep pointers to the device and the font, so both must outlive them. The font may be
// null, which the fallback test uses.
SMergeDrawInputs InputsFor(CDC& dc, const CRect& rect, const LOGFONT* pFont, int anchor = 0)
{
    SMergeDrawInputs in;
    in.pFont = pFont;
    in.fontHeight = -16;
    in.anchor = anchor;
    in.pDC = &dc;
    in.rect = rect;
    in.pixelsPerInchX = in.pixelsPerInchY = 100;
    return in;
}

// Sets the answer to the design mode query for one scope. The value is static because the query
// captures nothing, so one object at a time should be in use.
class CDesignMode
{
public:
    explicit CDesignMode(BOOL designing)
    {
        s_designing = designing;
        SetFormDesignModeQuery([] { return s_designing; });
    }
    ~CDesignMode() { SetFormDesignModeQuery(nullptr); }

private:
    static inline BOOL s_designing = FALSE;
};
} // namespace

TEST(RenditionDrawing, DefaultFlagGraphicTicksOnlyTrue)
{
    const CRenditionBool rendition;
    const CRect rect(20, 20, 80, 50);
    for (const auto& [drawnState, drawn] : {std::pair{1, true}, {0, false}, {2, false}}) {
        const int state = drawnState; // the lambda captures a variable: clang 14 cannot capture a binding
        const QImage image =
            Render([&](CDC& dc) { DrawRendition(rendition, state, &dc, rect, RGB(0, 0, 255), 3); });
        EXPECT_EQ(drawn, !Inked(image).IsRectEmpty()) << state;
    }
    // The state is true again, and just the last argument differs from the drawings above: with 1
    // in place of 3 the item stays blank.
    const QImage placeholder =
        Render([&](CDC& dc) { DrawRendition(rendition, 1, &dc, rect, RGB(0, 0, 255), 1); });
    EXPECT_TRUE(Inked(placeholder).IsRectEmpty());
}

TEST(RenditionDrawing, GraphicsStayInsideTheirItemAndBlackoutIsBlack)
{
    CRenditionBool rendition;
    for (int graphic : {kGraphicTick, kGraphicCross, kGraphicStrikeout, kGraphicEncircle, kGraphicBlackout}) {
        rendition.m_nTrueGraphic = graphic;
        for (const CRect& rect : {CRect(20, 20, 50, 50), CRect(20, 20, 220, 60)}) {
            const QImage image =
                Render([&](CDC& dc) { DrawRendition(rendition, 1, &dc, rect, RGB(0, 0, 255), 3); });
            const CRect inked = Inked(image);
            EXPECT_FALSE(inked.IsRectEmpty()) << graphic;
            // Half a pen may reach over the outline of a circle.
            CRect allowed = rect;
            allowed.InflateRect(2, 2);
            EXPECT_TRUE(inked.left >= allowed.left && inked.right <= allowed.right &&
                        inked.top >= allowed.top && inked.bottom <= allowed.bottom)
                << graphic;
        }
    }
    // The rendition still has the last graphic of the loop, the blackout. The colour passed is
    // blue, yet the pixel in the middle of the square must be black.
    const QImage black =
        Render([&](CDC& dc) { DrawRendition(rendition, 1, &dc, CRect(20, 20, 50, 50), RGB(0, 0, 255), 3); });
    EXPECT_EQ(kBlackPixel, black.pixel(35, 35));
}

TEST(RenditionDrawing, CharacterCellsDrawOnlyWhatFitsAcrossTheItem)
{
    CRenditionText rendition;
    rendition.m_nFlags = kTextCells;
    // A quarter inch is 25 pixels here and the item is 100 wide, so four of the seven letters fit.
    rendition.m_cellSize.FromDouble(0.25);
    rendition.m_cellGap.FromDouble(0);
    const LOGFONT font = TestFont();
    const QImage image = Render(
        [&](CDC& dc) { DrawRendition(rendition, "WWWWWWW", InputsFor(dc, CRect(10, 10, 110, 40), &font)); });
    EXPECT_EQ(4, InkedColumnRuns(image));
    EXPECT_LE(Inked(image).right, 110);
}

TEST(RenditionDrawing, NotGivenTextDrawsInItsCase)
{
    CRenditionText upper;
    upper.m_strTextIfNotGiven = "n/a";
    upper.m_nCaseConversion = CaseConversionUpper;
    CRenditionText plain;
    plain.m_strTextIfNotGiven = "N/A";
    const LOGFONT font = TestFont();
    const QImage drawn =
        Render([&](CDC& dc) { DrawRendition(upper, "", InputsFor(dc, CRect(10, 10, 200, 40), &font)); });
    // The plain rendition has its text in capitals already, so equal pictures show that the case
    // conversion reaches the replacement text too.
    const QImage expected =
        Render([&](CDC& dc) { DrawRendition(plain, "", InputsFor(dc, CRect(10, 10, 200, 40), &font)); });
    EXPECT_FALSE(Inked(drawn).IsRectEmpty());
    EXPECT_EQ(expected, drawn);
}

TEST(RenditionDrawing, LinesBeyondTheLastBandAreLeftOut)
{
    CRenditionMultiText rendition;
    rendition.m_nFlags = kMultiTextLined;
    rendition.m_lineHeight.FromDouble(0.3);
    rendition.m_gapY.FromDouble(0.1);
    const LOGFONT font = TestFont();
    // 70 pixels hold the bands at 0 and 40; a third would start at 80.
    const CRect rect(10, 10, 290, 80);
    const QImage three =
        Render([&](CDC& dc) { DrawRendition(rendition, "One\nTwo\nThree", InputsFor(dc, rect, &font, 6)); });
    const QImage two =
        Render([&](CDC& dc) { DrawRendition(rendition, "One\nTwo", InputsFor(dc, rect, &font, 6)); });
    // Equal pictures alone would also result if both lost their second line. The check below rules
    // that out: that band starts at y = 10 + 40 = 50, below the end of the first at 40.
    EXPECT_EQ(two, three);
    EXPECT_GE(Inked(two).bottom, 50); // the second band is drawn
}

TEST(RenditionDrawing, JoinedLinesDrawAsOneLine)
{
    CRenditionMultiText joined;
    joined.m_nFlags = kMultiTextJoinLines;
    CRenditionMultiText single;
    const LOGFONT font = TestFont();
    const CRect rect(10, 10, 290, 80);
    const QImage a =
        Render([&](CDC& dc) { DrawRendition(joined, "Line 1\nLine 2", InputsFor(dc, rect, &font)); });
    const QImage b =
        Render([&](CDC& dc) { DrawRendition(single, "Line 1, Line 2", InputsFor(dc, rect, &font)); });
    EXPECT_EQ(b, a);
}

TEST(MergeTextDrawing, DesignModeOutlinesTheCells)
{
    const LOGFONT font = TestFont();
    const CRect rect(10, 10, 115, 40);
    const auto draw = [&](CDC& dc) {
        // The text is empty, so any ink comes from the cell outlines. Cells of 25 pixels start at
        // x = 10, 35, 60, 85 and 110, and the last would end at 135, past the item's edge at 115.
        DrawMergeTextCells(InputsFor(dc, rect, &font), "", 25, 30, 0, 0, 0, nullptr);
    };
    {
        // Kept in its own block, because its destructor removes the query and would otherwise do
        // so after the second object had set it.
        CDesignMode designing(FALSE);
        EXPECT_TRUE(Inked(Render(draw)).IsRectEmpty());
    }
    CDesignMode designing(TRUE);
    const QImage image = Render(draw);
    // The ink ends at the item's edge although the fifth cell is wider than the space left.
    EXPECT_EQ(CRect(10, 10, 115, 40), Inked(image));
    EXPECT_EQ(QColor(40, 40, 40).rgb(), image.pixel(10, 20));
    EXPECT_EQ(QColor(255, 0, 0).rgb(), image.pixel(110, 20)); // the fifth cell reaches past the item
}

TEST(MergeTextDrawing, AFontThatCannotBeMadeFallsBackToTheSystemFont)
{
    CFont font;
    CFont* pMade = CreateZoomedFont(nullptr, 0, 12, font, 1, 1, 1, 1);
    // Without a font description the result is the stock font and not the CFont passed in, so
    // callers must use the returned pointer.
    EXPECT_EQ(static_cast<CGdiObject*>(pMade), CGdiObject::FromHandle(GetStockObject(SYSTEM_FONT)));
    const LOGFONT logFont = TestFont();
    // The multipliers come first, then the divisors, each as width and height: 10 * 3 / 2 is 15
    // and 20 * 1 / 4 is 5.
    EXPECT_EQ(&font, CreateZoomedFont(&logFont, 10, 20, font, 3, 1, 2, 4));
    LOGFONT made{};
    font.GetLogFont(&made);
    EXPECT_EQ(15, made.lfWidth);
    EXPECT_EQ(5, made.lfHeight);
    const QImage image = Render(
        [&](CDC& dc) { DrawMergeText(InputsFor(dc, CRect(10, 10, 200, 50), nullptr), "Text", 0, 0, 0); });
    EXPECT_FALSE(Inked(image).IsRectEmpty());
}
