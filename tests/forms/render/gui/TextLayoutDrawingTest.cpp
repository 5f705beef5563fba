// Laid-out text drawn into boxes of other sizes, clipped, in black, as outlines and sideways, read back
// from the pixels of a memory bitmap.

#include "forms/model/TextAreas.h"
#include "forms/render/DefaultTextStyles.h"
#include "forms/render/InlineItems.h"
#include "forms/render/TextLayout.h"
#include "forms/render/gui/CentredMarkup.h"
#include "forms/render/gui/DCLayoutDevice.h"
#include "forms/render/gui/LayoutFonts.h"
#include "forms/render/gui/TextAreaDrawing.h"
#include "forms/render/gui/TextLayoutDrawing.h"
#include "persist/PreferenceValues.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "tests/support/ScratchFolder.h"
#include "ui/drawing/ResolutionDC.h"
#include "platform/gui/QtText.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

constexpr int kCanvas = 600;

CTextLayout LayOutText(LPCTSTR text, int width, int flags = 0, int height = -1)
{
    static CNamedStringMap styles;
    if (styles.GetCount() == 0) AddMissingDefaultTextStyles(styles);
    CTextLayoutRequest request;
    request.markup.styles = &styles;
    request.markup.styleName = "Default";
    request.width = width;
    request.height = height;
    request.flags = flags;
    CResolutionDC dc;
    dc.m_nLogPixelsX = dc.m_nLogPixelsY = 96;
    CTextLayout layout;
    LayoutTextOnDC(layout, dc, text, request);
    return layout;
}

QImage DrawnOnCanvas(const std::function<void(CDC&)>& draw)
{
    CDC dc;
    CBitmap bitmap;
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, kCanvas, kCanvas));
    CBitmap* previous = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, kCanvas, kCanvas, RGB(255, 255, 255));
    draw(dc);
    dc.SelectObject(previous);
    return bitmap.GetQImage().copy().convertToFormat(QImage::Format_RGB32);
}

// The bounds of the pixels that are not white within `area` (right and bottom outside).
CRect InkWithin(const QImage& image, const CRect& area = CRect(0, 0, kCanvas, kCanvas))
{
    CRect ink;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
            const CRect pixel(x, y, x + 1, y + 1);
            if (ink.IsRectEmpty())
                ink = pixel;
            else
                ink.UnionRect(ink, pixel);
        }
    return ink;
}

CRect ExtentBox(const CTextLayout& layout, CPoint at, int xFactor = 1)
{
    return CRect(at.x, at.y, at.x + layout.m_extentWidth * xFactor, at.y + layout.m_extentHeight);
}

CRect LineBand(const CTextLayout& layout, size_t line, const CRect& box)
{
    return CRect(0, box.top + layout.m_lines[line].m_top, kCanvas, box.top + layout.m_lines[line].m_bottom);
}

} // namespace

TEST(TextLayoutDrawing, ABoxTwiceAsWideDoublesPositionsAndWidthsWithTheSameBreaks)
{
    const CTextLayout layout = LayOutText("Champion Rosette at the Spring Cavy Show of the year", 200);
    ASSERT_GE(layout.m_lines.size(), 2u);
    const CRect narrow = ExtentBox(layout, CPoint(10, 10));
    const CRect wide = ExtentBox(layout, CPoint(10, 10), 2);
    const QImage once =
        DrawnOnCanvas([&](CDC& dc) { DrawTextLayout(layout, dc, narrow, narrow, nullptr, 0); });
    const QImage twice = DrawnOnCanvas([&](CDC& dc) { DrawTextLayout(layout, dc, wide, wide, nullptr, 0); });
    for (size_t line = 0; line < layout.m_lines.size(); ++line) {
        const CRect a = InkWithin(once, LineBand(layout, line, narrow));
        const CRect b = InkWithin(twice, LineBand(layout, line, wide));
        ASSERT_FALSE(a.IsRectEmpty()) << line;
        // Every line keeps its words: its ink starts and ends at twice the distance from the box's left.
        EXPECT_NEAR(b.left - wide.left, 2 * (a.left - narrow.left), 3) << line;
        EXPECT_NEAR(b.right - wide.left, 2 * (a.right - narrow.left), 6) << line;
        EXPECT_NEAR(b.top, a.top, 1) << line;
    }
}

TEST(TextLayoutDrawing, ARunIsDrawnAsWideAsItsScaledWidth)
{
    const CTextLayout layout = LayOutText("WWWWWWWWWW", 1000);
    ASSERT_EQ(layout.m_lines.size(), 1u);
    const int runWidth = layout.m_lines[0].m_runs[0].width;
    const QImage plain = DrawnOnCanvas([&](CDC& dc) {
        const CRect box = ExtentBox(layout, CPoint(0, 0));
        DrawTextLayout(layout, dc, box, box, nullptr, 0);
    });
    const int inkPastRun = InkWithin(plain).right - runWidth; // the last glyph's bearing
    for (const int percent : {70, 150, 230}) {
        CRect box(0, 0, layout.m_extentWidth * percent / 100, layout.m_extentHeight);
        const QImage image =
            DrawnOnCanvas([&](CDC& dc) { DrawTextLayout(layout, dc, box, box, nullptr, 0); });
        EXPECT_NEAR(InkWithin(image).right, runWidth * percent / 100 + inkPastRun * percent / 100, 3)
            << percent;
    }
}

TEST(TextLayoutDrawing, AnOverflowingLastLineEndsInAnEllipsisInsideTheClip)
{
    // Capitals reach up to the cap height; the dots of "..." stay near the baseline.
    const CTextLayout layout = LayOutText("HHHHHHHHHHHHHHHHHHHH", 1000);
    const CRect box = ExtentBox(layout, CPoint(10, 10));
    const CTextLine& line = layout.m_lines[0];
    const int capTop = box.top + line.m_maxAscent * 2 / 3; // above this only capitals reach
    const struct
    {
        int clipWidth;
        int flags;
        bool dotsAtTheEnd;
    } cases[] = {
        {box.Width() / 2, kTextDrawMarkClippedLastLine, true},
        {box.Width() / 2, 0, false},
        {box.Width() + 5, kTextDrawMarkClippedLastLine, false}, // the line fits
        {box.Width() / 2, kTextDrawMarkLastLine, true},
    };
    for (const auto& c : cases) {
        const CRect clip(box.left, box.top, box.left + c.clipWidth, box.bottom);
        const QImage image =
            DrawnOnCanvas([&](CDC& dc) { DrawTextLayout(layout, dc, box, clip, nullptr, c.flags); });
        const CRect ink = InkWithin(image);
        EXPECT_LE(ink.right, clip.right) << c.clipWidth;
        // The last few pixels of ink: only dots low down with an ellipsis, capitals otherwise.
        const CRect end(ink.right - 6, box.top, ink.right, capTop);
        EXPECT_EQ(InkWithin(image, end).IsRectEmpty(), c.dotsAtTheEnd) << c.clipWidth << " " << c.flags;
    }

    // In a box wider than the extents the shortened run is still spread, but never past the clip.
    const CRect wide(box.left, box.top, box.left + box.Width() * 3 / 2, box.bottom);
    const CRect half(wide.left, wide.top, wide.left + wide.Width() / 2, wide.bottom);
    const QImage spread = DrawnOnCanvas(
        [&](CDC& dc) { DrawTextLayout(layout, dc, wide, half, nullptr, kTextDrawMarkClippedLastLine); });
    const CRect spreadInk = InkWithin(spread);
    EXPECT_TRUE(
        InkWithin(spread, CRect(spreadInk.right - 6, box.top, spreadInk.right, capTop)).IsRectEmpty());

    // A clip that leaves no room for a character keeps the ellipsis alone.
    const CRect tight(box.left, box.top, box.left + 4, box.bottom);
    const QImage image = DrawnOnCanvas(
        [&](CDC& dc) { DrawTextLayout(layout, dc, box, tight, nullptr, kTextDrawMarkClippedLastLine); });
    EXPECT_FALSE(InkWithin(image).IsRectEmpty());
    EXPECT_TRUE(InkWithin(image, CRect(0, 0, kCanvas, capTop)).IsRectEmpty());
}

TEST(TextLayoutDrawing, FlagOneDrawsColouredTextInBlack)
{
    const CTextLayout layout = LayOutText("{r#ff0000}Red Roan Agouti", 1000);
    const CRect box = ExtentBox(layout, CPoint(5, 5));
    for (const int flags : {0, int(kTextDrawBlack)}) {
        const QImage image =
            DrawnOnCanvas([&](CDC& dc) { DrawTextLayout(layout, dc, box, box, nullptr, flags); });
        int reddish = 0, inked = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < kCanvas; ++x) {
                const QRgb pixel = image.pixel(x, y);
                inked += (pixel & 0xFFFFFF) != 0xFFFFFF;
                reddish += qRed(pixel) > qGreen(pixel) + 40;
            }
        EXPECT_GT(inked, 50) << flags;
        EXPECT_EQ(reddish > 0, flags == 0) << flags;
    }
}

TEST(TextLayoutDrawing, OutlinesAreCapturedOnePerColourInsteadOfPainting)
{
    const CTextLayout layout = LayOutText("Self {r#ff0000}Red{r#0000ff}Blue Dutch {r#0000ff}Blue", 1000);
    const CRect box = ExtentBox(layout, CPoint(20, 20));
    CCapturedOutlines outlines;
    std::vector<CRect> bounds;
    const QImage image = DrawnOnCanvas([&](CDC& dc) {
        dc.SetTextColor(RGB(1, 2, 3));
        DrawTextLayout(layout, dc, box, box, &outlines, 0);
        for (const CCapturedOutline& outline : outlines)
            bounds.push_back(dc.GetPathBounds(outline.path));
    });
    EXPECT_TRUE(InkWithin(image).IsRectEmpty());
    ASSERT_EQ(outlines.size(), 3u);
    EXPECT_EQ(outlines[1].colour, RGB(255, 0, 0));
    EXPECT_EQ(outlines[2].colour, RGB(0, 0, 255));
    for (const CRect& bound : bounds) {
        ASSERT_FALSE(bound.IsRectEmpty());
        EXPECT_GE(bound.left, box.left - 2);
        EXPECT_LE(bound.bottom, box.bottom + 2);
    }
    // The red outline lies left of the blue ones; a glyph's ink may reach a pixel past its advance.
    EXPECT_LE(bounds[1].right, bounds[2].left + 1);
}

TEST(TextLayoutDrawing, SidewaysTextReadsUpwardsFromTheBoxsLeftEdge)
{
    POINT corners[3];
    const CRect box(10, 20, 110, 320);
    EXPECT_EQ(RotateLayoutRect(CRect(10, 20, 310, 40), true, box, corners), CRect(10, 20, 30, 320));
    EXPECT_EQ(CPoint(corners[0]), CPoint(10, 320)); // the text's top-left, at the bottom
    EXPECT_EQ(CPoint(corners[1]), CPoint(10, 20));
    EXPECT_EQ(CPoint(corners[2]), CPoint(30, 320));
    EXPECT_EQ(RotateLayoutRect(CRect(60, 40, 110, 60), true, box, corners), CRect(30, 220, 50, 270));
    EXPECT_EQ(RotateLayoutRect(CRect(1, 2, 3, 4), false, box, corners), CRect(1, 2, 3, 4));
    EXPECT_EQ(CPoint(corners[2]), CPoint(1, 4));

    // A long first line and a short second one: the second lies right of the first, at the bottom.
    const CTextLayout layout = LayOutText("HHHHHHHHHHHH\nH", 100, kLayoutRotated, 300);
    ASSERT_TRUE(layout.m_rotated);
    ASSERT_EQ(layout.m_lines.size(), 2u);
    const QImage image = DrawnOnCanvas([&](CDC& dc) { DrawTextLayout(layout, dc, box, box, nullptr, 0); });
    const CRect ink = InkWithin(image);
    // The first line's cell starts at the left edge; its capitals a little further in.
    EXPECT_GE(ink.left, box.left);
    EXPECT_LT(ink.left, box.left + box.Width() / 4);
    EXPECT_NEAR(ink.bottom, box.bottom, 8);
    EXPECT_GT(ink.Height(), 2 * ink.Width()); // the long line stands up the box
    const CRect second = InkWithin(image, CRect(box.left + box.Width() / 2, box.top, box.right, box.bottom));
    ASSERT_FALSE(second.IsRectEmpty());
    EXPECT_GT(second.top, box.top + box.Height() * 3 / 4);
}

TEST(TextLayoutDrawing, MarkupIsDrawnCentredInItsRectangle)
{
    const CRect rect(100, 100, 400, 160);
    const QImage image =
        DrawnOnCanvas([&](CDC& dc) { DrawCentredMarkup(dc, rect, "Default", "{b+}Best in Show"); });
    const CRect ink = InkWithin(image);
    ASSERT_FALSE(ink.IsRectEmpty());
    EXPECT_TRUE(rect.PtInRect(ink.TopLeft()));
    EXPECT_NEAR(ink.left - rect.left, rect.right - ink.right, 4);
    EXPECT_NEAR(ink.top - rect.top, rect.bottom - ink.bottom, 6);
}

TEST(TextLayoutDrawing, TextAreasAreDrawnAtTheirPlacesInTheBox)
{
    CDC measuring;
    ASSERT_TRUE(measuring.CreateCompatibleDC(nullptr));
    CDCLayoutDevice device(measuring);
    CTextAreas areas;
    areas.m_texts[1] = "North";      // the top's middle
    areas.m_texts[8] = "South-West"; // the bottom left corner
    CTextAreaSet set;
    set.ResolveTexts(areas, nullptr, 0, "", "");
    const CSize size = set.Layout(nullptr, areas, device, 300, -1, -1, -1, 0, FALSE);
    ASSERT_GT(size.cy, 0);

    const CRect inner(50, 50, 350, 250);
    const QImage image =
        DrawnOnCanvas([&](CDC& dc) { DrawTextAreas(set, dc, inner, inner, 300, 200, 300, 200, 0); });
    const CRect north = InkWithin(image, CRect(inner.left, inner.top, inner.right, inner.top + 40));
    const CRect southWest = InkWithin(image, CRect(inner.left, inner.bottom - 40, inner.right, inner.bottom));
    ASSERT_FALSE(north.IsRectEmpty());
    ASSERT_FALSE(southWest.IsRectEmpty());
    EXPECT_NEAR((north.left + north.right) / 2, (inner.left + inner.right) / 2, 4);
    EXPECT_LT(southWest.left, inner.left + 6);
    EXPECT_GT(southWest.bottom, inner.bottom - 12);
    EXPECT_TRUE(
        InkWithin(image, CRect(inner.left, inner.top + 40, inner.right, inner.bottom - 40)).IsRectEmpty());
}

// A name taking more lines than a small box allowed for is not drawn over by the details in the corner
// below it: the corner's text starts under the name and is cut off at the box's bottom.
TEST(TextLayoutDrawing, ALowerCornerStartsBelowTheTextAboveIt)
{
    CDC measuring;
    ASSERT_TRUE(measuring.CreateCompatibleDC(nullptr));
    CDCLayoutDevice device(measuring);
    CTextAreas areas;
    areas.m_texts[6] = "Meadowsweet\nElderflower\nCream";
    areas.m_texts[8] = "Sex: Sow";
    CTextAreaSet both;
    both.ResolveTexts(areas, nullptr, 0, "", "");
    both.Layout(nullptr, areas, device, 300, -1, -1, -1, 0, FALSE);
    areas.m_texts[8].Empty();
    CTextAreaSet name;
    name.ResolveTexts(areas, nullptr, 0, "", "");
    name.Layout(nullptr, areas, device, 300, -1, -1, -1, 0, FALSE);
    const CTextLayout& lines = *name.GetLayout(6);
    ASSERT_EQ(lines.m_lines.size(), 3u);
    const int lineHeight = lines.m_lines[0].m_bottom - lines.m_lines[0].m_top;
    // Room for the name and half a line more.
    const CRect inner(50, 50, 350, 50 + lineHeight * 7 / 2);
    const auto draw = [&](const CTextAreaSet& set) {
        return DrawnOnCanvas([&](CDC& dc) { DrawTextAreas(set, dc, inner, inner, 300, 200, 300, 200, 0); });
    };
    const QImage alone = draw(name), crowded = draw(both);
    const CRect nameBand(inner.left, inner.top, inner.right, inner.top + 3 * lineHeight);
    EXPECT_EQ(InkWithin(crowded, nameBand), InkWithin(alone, nameBand));
    EXPECT_EQ(crowded.copy(QRect(nameBand.left, nameBand.top, nameBand.Width(), nameBand.Height())),
              alone.copy(QRect(nameBand.left, nameBand.top, nameBand.Width(), nameBand.Height())));
    EXPECT_FALSE(
        InkWithin(crowded, CRect(inner.left, nameBand.bottom, inner.right, inner.bottom)).IsRectEmpty());
}

TEST(TextLayoutDrawing, TextTallerThanItsRoomKeepsItsScaleAndShowsWholeLinesEndingInDots)
{
    CDC measuring;
    ASSERT_TRUE(measuring.CreateCompatibleDC(nullptr));
    CDCLayoutDevice device(measuring);
    CTextAreas areas;
    areas.m_texts[0] = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
                       "fifteen sixteen seventeen eighteen nineteen twenty";
    CTextAreaSet set;
    set.ResolveTexts(areas, nullptr, 0, "", "");
    set.Layout(nullptr, areas, device, 150, -1, -1, -1, 0, FALSE);
    const CTextLayout& layout = *set.GetLayout(0);
    ASSERT_GE(layout.m_lines.size(), 4u);
    // Room for two and a half lines.
    const int lineHeight = layout.m_lines[0].m_bottom - layout.m_lines[0].m_top;
    const CRect inner(50, 50, 50 + layout.m_extentWidth, 50 + lineHeight * 5 / 2);
    const QImage cut = DrawnOnCanvas([&](CDC& dc) {
        DrawTextAreas(set, dc, inner, inner, inner.Width(), inner.Height(), inner.Width(), inner.Height(), 0);
    });
    const QImage whole = DrawnOnCanvas([&](CDC& dc) {
        DrawTextLayout(layout, dc, CRect(50, 50, 50 + layout.m_extentWidth, 50 + layout.m_extentHeight),
                       CRect(0, 0, kCanvas, kCanvas), nullptr, 0);
    });
    // The first line is drawn as it is without a room, not squeezed; nothing shows below the second.
    const CRect firstBand(inner.left, inner.top, inner.right, inner.top + lineHeight);
    EXPECT_EQ(InkWithin(cut, firstBand), InkWithin(whole, firstBand));
    EXPECT_TRUE(InkWithin(cut, CRect(0, inner.top + 2 * lineHeight, kCanvas, kCanvas)).IsRectEmpty());
    // The second line ends in "..." in place of its last characters.
    const CRect secondBand(inner.left, inner.top + lineHeight, inner.right, inner.top + 2 * lineHeight);
    EXPECT_NE(cut.copy(QRect(secondBand.left, secondBand.top, secondBand.Width(), secondBand.Height())),
              whole.copy(QRect(secondBand.left, secondBand.top, secondBand.Width(), secondBand.Height())));
}

namespace {

// Pixels of the colour (0xRRGGBB) inside `area`.
int ColouredWithin(const QImage& image, const CRect& area, QRgb colour)
{
    int count = 0;
    for (int y = std::max<LONG>(area.top, 0); y < std::min<LONG>(area.bottom, kCanvas); ++y)
        for (int x = std::max<LONG>(area.left, 0); x < std::min<LONG>(area.right, kCanvas); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == colour;
    return count;
}

} // namespace

// A picture named in the text takes its room as the layout sized it and is drawn there in its own
// proportions at its anchor, scaled with the box; a picture that does not load shows the error text on
// red in its room.
TEST(TextLayoutDrawing, PicturesInTheTextAreDrawnInTheirRuns)
{
    CScratchFolder folder;
    const CString path = folder.Path("blue.bmp");
    QImage blue(40, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(ToQString(path), "BMP"));

    // A room of one inch by one inch at 96 dots per inch, the picture at its top ("n").
    const CTextLayout layout = LayOutText("ab{p" + path + "|1|1|n}cd", 1000);
    ASSERT_EQ(layout.m_lines.size(), 1u);
    const std::vector<CTextRun>& runs = layout.m_lines[0].m_runs;
    const auto picture =
        std::find_if(runs.begin(), runs.end(), [](const CTextRun& run) { return run.item >= 0; });
    ASSERT_NE(picture, runs.end());
    EXPECT_EQ(picture->width, 96);
    EXPECT_EQ(picture->ascent, 96);
    int left = layout.m_lines[0].m_firstRunOffset;
    for (auto run = runs.begin(); run != picture; ++run)
        left += run->width;

    for (const int percent : {100, 200}) {
        const CRect box(0, 0, layout.m_extentWidth * percent / 100, layout.m_extentHeight * percent / 100);
        const QImage image =
            DrawnOnCanvas([&](CDC& dc) { DrawTextLayout(layout, dc, box, box, nullptr, 0); });
        const int top = (layout.m_lines[0].m_maxAscent - 96) * percent / 100;
        // Twice as wide as high: the full width of the room and half its height, at the top.
        const CRect placed(left * percent / 100, top, (left + 96) * percent / 100, top + 48 * percent / 100);
        const int inside = ColouredWithin(image, placed, 0x0000FF);
        EXPECT_GE(inside, placed.Width() * placed.Height() * 9 / 10) << percent;
        EXPECT_EQ(ColouredWithin(image, CRect(0, 0, kCanvas, kCanvas), 0x0000FF), inside) << percent;
    }

    const CTextLayout missing = LayOutText("ab{p" + folder.Path("none.bmp") + "|1|0.5}cd", 1000);
    const QImage image = DrawnOnCanvas([&](CDC& dc) {
        const CRect box = ExtentBox(missing, CPoint(0, 0));
        DrawTextLayout(missing, dc, box, box, nullptr, 0);
    });
    EXPECT_GT(ColouredWithin(image, CRect(0, 0, kCanvas, kCanvas), 0xFF0000), 96 * 48 / 2);
}

// A picture named by a value from a record is taken only from the picture folders, by a relative name;
// the text's own picture codes load any file that holds a picture.
TEST(TextLayoutDrawing, PicturesNamedByRecordsComeOnlyFromThePictureFolders)
{
    CScratchFolder folder;
    QImage blue(40, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(ToQString(folder.Path("herd.bmp")), "BMP"));
    const CString savedFolder = DefaultPictureFolder;
    DefaultPictureFolder = folder.Path();

    const CString marked = MarkRecordPictures("{pherd.bmp|1|1}");
    ASSERT_EQ("{p\x03herd.bmp|1|1}", marked);
    const struct
    {
        CString text;
        bool drawn;
    } cases[] = {
        {"{p" + folder.Path("herd.bmp") + "|1|1}", true},
        {marked, true},
        {MarkRecordPictures("{p" + folder.Path("herd.bmp") + "|1|1}"), false},
        {MarkRecordPictures("{p../" + folder.Path().Mid(folder.Path().ReverseFind('/') + 1) +
                            "/herd.bmp|1|1}"),
         false},
        {MarkRecordPictures("{p /dev/zero |1|1}"), false},
    };
    for (const auto& c : cases) {
        const CTextLayout layout = LayOutText(c.text, 1000);
        const QImage image = DrawnOnCanvas([&](CDC& dc) {
            const CRect box = ExtentBox(layout, CPoint(0, 0));
            DrawTextLayout(layout, dc, box, box, nullptr, 0);
        });
        const CRect canvas(0, 0, kCanvas, kCanvas);
        EXPECT_EQ(c.drawn, ColouredWithin(image, canvas, 0x0000FF) > 0) << c.text.ToUtf8();
        EXPECT_EQ(!c.drawn, ColouredWithin(image, canvas, 0xFF0000) > 0) << c.text.ToUtf8();
    }
    DefaultPictureFolder = savedFolder;
}
