// The nine areas of a text-area box laid out row by row on a device that measures each text as the
// size it spells ("width x height"), recording what every area was offered.

#include "forms/model/DocForm.h"
#include "forms/model/FormLayout.h"
#include "forms/model/TextAreas.h"
#include "forms/model/TextBoxes.h"
#include "forms/render/TextLayout.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

// The values index the nine-entry arrays of texts, styles and layouts, so they must agree with the
// order used there. Only the areas these tests need are named.
enum EArea
{
    kCentre = 0,
    kNorth = 1,
    kSouth = 2,
    kNorthEast = 5,
    kNorthWest = 6,
};

struct COffer
{
    CString text;
    CTextLayoutRequest request;
};

// The measured size comes from the text alone and ignores the width and height offered. A test can
// therefore choose the size of each area and examine the offers separately.
class CSpelledSizeDevice : public CResolutionOnlyDevice
{
public:
    CSpelledSizeDevice() : CResolutionOnlyDevice(100, 100) {}

    void LayoutText(CTextLayout& layout, LPCTSTR text, const CTextLayoutRequest& request) override
    {
        // Recorded in the order of the calls, so an index into m_offers also tells which area was
        // laid out first.
        m_offers.push_back({text, request});
        // The zeros stay when the text does not spell a size, because sscanf then assigns nothing.
        int width = 0, height = 0;
        std::sscanf(text, "%dx%d", &width, &height);
        layout = CTextLayout();
        layout.m_rotated = request.flags & kLayoutRotated;
        // Extents run along and across the text, while the spelled size is as seen on the page.
        // For "80x20" turned sideways the extent is 20 wide and 80 high.
        layout.m_extentWidth = layout.m_rotated ? height : width;
        layout.m_extentHeight = layout.m_rotated ? width : height;
    }
    const COffer& OfferTo(LPCTSTR text) const
    {
        // The first match wins, so areas that are looked up this way need different texts. The
        // fallback below needs at least one recorded offer.
        for (const COffer& offer : m_offers)
            if (offer.text == text) return offer;
        ADD_FAILURE() << "no layout of " << text;
        return m_offers.front();
    }

    std::vector<COffer> m_offers;
};

struct CAreaLayout
{
    CTextAreaSet set;
    CTextAreas areas;
    CSpelledSizeDevice device;

    CSize LayOut(int width, int heightLimit = -1, int spaceLeft = -1, int pageHeight = -1, int flags = 0,
                 BOOL fixedHeight = FALSE)
    {
        // Takes the place of ResolveTexts: the texts are used exactly as written, so no register
        // or terms are needed. It has to come before Layout, which measures the resolved texts.
        for (int area = 0; area < kTextAreaCount; ++area)
            set.m_resolvedTexts[area] = areas.m_texts[area];
        return set.Layout(nullptr, areas, device, width, heightLimit, spaceLeft, pageHeight, flags,
                          fixedHeight);
    }
};

} // namespace

TEST(TextAreaLayout, ACentreTextAloneTakesTheFullWidth)
{
    CAreaLayout layout;
    layout.areas.m_texts[kCentre] = "120x45";
    layout.areas.m_styleNames[kCentre] = "Heading";
    layout.areas.m_paragraphSpacing = 3;
    EXPECT_EQ(layout.LayOut(300), CSize(120, 45));
    // One request only: the eight empty areas are not measured, and the loop below finds no layout
    // for them.
    ASSERT_EQ(layout.device.m_offers.size(), 1u);
    const CTextLayoutRequest& request = layout.device.m_offers[0].request;
    EXPECT_EQ(request.width, 300);
    EXPECT_EQ(request.markup.styleName, "Heading");
    EXPECT_EQ(request.markup.paragraphSpacing, 3);
    for (int area = 0; area < kTextAreaCount; ++area)
        EXPECT_EQ(layout.set.GetLayout(area) != nullptr, area == kCentre) << area;
}

TEST(TextAreaLayout, CornersShareWhatTheMiddleOfTheirRowLeaves)
{
    const struct
    {
        LPCTSTR north;
        int northWestOffer;
        int northEastOffer;
    } cases[] = {
        {"100x10", 100, 100}, // each corner half of 300 - 100
        {"", 300, 180},       // no middle: the left takes all, the right what the left measured
        {"290x10", 5, 5},
    };
    for (const auto& c : cases) {
        CAreaLayout layout;
        layout.areas.m_texts[kNorth] = c.north;
        layout.areas.m_texts[kNorthWest] = "120x20";
        layout.areas.m_texts[kNorthEast] = "60x30";
        const CSize size = layout.LayOut(300);
        const auto& offers = layout.device.m_offers;
        // An empty middle is never sent to the device, which leaves the two corners as the only
        // offers.
        ASSERT_EQ(offers.size(), c.north[0] ? 3u : 2u) << c.north;
        if (c.north[0]) {
            EXPECT_EQ(offers[0].text, c.north); // the middle goes first
            EXPECT_EQ(offers[0].request.width, 300);
        }
        EXPECT_EQ(layout.device.OfferTo("120x20").request.width, c.northWestOffer) << c.north;
        // With no middle the right corner is offered 300 - 120 = 180. With "290x10" each corner
        // gets (300 - 290) / 2 = 5, although the device still measures them as 120 and 60 wide.
        EXPECT_EQ(layout.device.OfferTo("60x30").request.width, c.northEastOffer) << c.north;
        EXPECT_EQ(offers.back().text, "60x30");
        EXPECT_EQ(size.cy, 30);                            // the tallest of the row
        // Only "290x10" starts with a 2, and it is then the widest area. In the other cases the
        // north west text is, with 120; the widths in a row are not added up.
        EXPECT_EQ(size.cx, c.north[0] == '2' ? 290 : 120); // the widest single area, not the row
    }
}

TEST(TextAreaLayout, HeightLimitsStopTheRowsAndShapeTheAnswer)
{
    const struct
    {
        int limit;
        BOOL fixed;
        size_t laidOut;
        int height;
    } cases[] = {
        {-1, FALSE, 3, 180},  // no limit: the sum of the rows
        {100, FALSE, 2, 100}, // the third row finds nothing left
        {500, FALSE, 3, 180},
        {100, TRUE, 3, 100}, // a fixed height offers every row the whole limit and answers it
        {500, TRUE, 3, 500},
    };
    for (const auto& c : cases) {
        CAreaLayout layout;
        layout.areas.m_texts[kNorth] = "50x60";
        layout.areas.m_texts[kCentre] = "50x60";
        layout.areas.m_texts[kSouth] = "40x60";
        EXPECT_EQ(layout.LayOut(300, c.limit, -1, -1, 0, c.fixed).cy, c.height) << c.limit;
        EXPECT_EQ(layout.device.m_offers.size(), c.laidOut) << c.limit;
        // Each row measures 60. The first leaves 100 - 60 = 40, the second is offered 40 but still
        // measures 60, and nothing remains for the third. The answer is cut to 100 instead of the
        // 120 laid out.
        if (c.limit == 100 && !c.fixed) {
            EXPECT_EQ(layout.device.m_offers[1].request.height, 40); // what the first row left
        }
    }
}

TEST(TextAreaLayout, TheSpaceLeftOnTheFirstPageMovesOnToLaterPages)
{
    const struct
    {
        // What the first row uses is taken off this space, and whole pages are added while the
        // result is not positive. 50 - 80 = -30 becomes 970; 50 - 2050 = -2000 becomes 1000 after
        // three pages, since a remainder of 0 also moves on to a new page.
        int spaceLeft;
        // A height of 0 is treated as 1, as the last case shows; otherwise adding pages could
        // never make up the deficit.
        int pageHeight;
        int firstRow;
        int secondRowSpace;
        int secondRowPage;
    } cases[] = {
        {50, 1000, 80, 970, 1000},
        {500, 1000, 80, 420, 1000},
        {50, 1000, 2050, 1000, 1000}, // exactly used up on the third page: the next starts a page
        {-5, 1000, 10, 990, 1000},    // below 1 counts as nothing left
        {1, 1, 1000000, 1, 1},        // a page of one unit: one step, not one per unit of deficit
        {1, 0, 7, 1, 1},
    };
    for (const auto& c : cases) {
        CAreaLayout layout;
        CString first;
        first.Format("10x%d", c.firstRow);
        layout.areas.m_texts[kNorth] = first;
        layout.areas.m_texts[kCentre] = "10x10";
        layout.LayOut(300, -1, c.spaceLeft, c.pageHeight);
        ASSERT_EQ(layout.device.m_offers.size(), 2u);
        EXPECT_EQ(layout.device.m_offers[1].request.firstPageRemaining, c.secondRowSpace) << c.spaceLeft;
        EXPECT_EQ(layout.device.m_offers[1].request.pageHeight, c.secondRowPage) << c.spaceLeft;
    }
}

TEST(TextAreaLayout, ASidewaysAreaAnswersItsSizeTurned)
{
    CAreaLayout layout;
    layout.areas.m_texts[kCentre] = "80x20"; // as it stands on the page
    // The caller gets the size as it stands on the page, while the stored layout below keeps its
    // extents along and across the text. Code that uses the layout directly has to swap them
    // itself.
    EXPECT_EQ(layout.LayOut(300, -1, -1, -1, kLayoutRotated), CSize(80, 20));
    const CTextLayout* laidOut = layout.set.GetLayout(kCentre);
    ASSERT_TRUE(laidOut);
    EXPECT_TRUE(laidOut->m_rotated);
    EXPECT_EQ(laidOut->m_extentWidth, 20); // along the text
    EXPECT_EQ(layout.device.m_offers[0].request.flags, kLayoutRotated);
}

TEST(TextAreaLayout, PalettesAreRealisedInTheForegroundUntilOneChanges)
{
    class CRecordingRealizer : public CAreaPaletteRealizer
    {
    public:
        int Realize(const CTextLayout&, BOOL foreground) override
        {
            // Stored before answering, so the size less one is the index of the current call.
            // m_answers therefore needs one entry for each area that has a layout.
            m_foreground.push_back(foreground);
            return m_answers[m_foreground.size() - 1];
        }
        std::vector<int> m_answers;
        std::vector<BOOL> m_foreground;
    };
    CAreaLayout layout;
    layout.areas.m_texts[kCentre] = "10x10";
    layout.areas.m_texts[kNorthWest] = "10x10";
    layout.LayOut(300);

    CRecordingRealizer realizer;
    // The first area reports 12 changes, so the second is realised in the background, and the
    // answer is 12 + 5 = 17.
    realizer.m_answers = {12, 5};
    EXPECT_EQ(layout.set.RealizePalettes(realizer, TRUE), 17);
    EXPECT_EQ(realizer.m_foreground, (std::vector<BOOL>{TRUE, FALSE}));

    CRecordingRealizer unchanged;
    // An answer of 0 is no change, so the second area still gets the foreground, and its -1 comes
    // through as the result.
    unchanged.m_answers = {0, -1};
    EXPECT_EQ(layout.set.RealizePalettes(unchanged, TRUE), -1);
    EXPECT_EQ(unchanged.m_foreground, (std::vector<BOOL>{TRUE, TRUE}));
}

TEST(TextAreaLayout, LayoutsGoWithThePlacementAndAreCopiedWithTheBox)
{
    CTextBox box;
    box.m_contents.m_areas.m_texts[kCentre] = "70x30";
    // Must come before LayoutContents, as it fills the resolved texts that are measured. No
    // register is given, and the text has no field to expand.
    box.PrepareForRecord(nullptr, 0);
    CSpelledSizeDevice device;
    const CDocForm form;
    EXPECT_EQ(box.LayoutContents(0, form, device, 200, -1, -1, -1), CSize(70, 30));
    const CTextBox copy(box);
    ASSERT_TRUE(copy.m_areaLayout.GetLayout(kCentre));
    // The copy has a layout object of its own. If the two were shared, resetting one box would
    // take the layout away from the other.
    EXPECT_NE(copy.m_areaLayout.GetLayout(kCentre), box.m_areaLayout.GetLayout(kCentre));
    box.ResetLayout();
    EXPECT_FALSE(box.m_areaLayout.GetLayout(kCentre));
    // Only the layouts are dropped. The resolved text stays, so the box can be laid out again
    // without going back to the record.
    EXPECT_EQ(box.m_areaLayout.m_resolvedTexts[kCentre], "70x30");
}
