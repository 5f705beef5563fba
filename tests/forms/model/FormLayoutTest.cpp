/*
 * Checks how a form turns box settings into positions, sizes and page counts in device units.
 * Boxes are added with helpers that give inches, then LayOut runs the layout on a device that has
 * only a resolution, so results can be worked out by hand as inches times resolution. A box may
 * depend on another box's place or size, and its m_layoutKnown bits say which of its values are
 * settled. The tests cover waiting for such values, cycles, growth to contents, page breaks and
 * refusal of impossible input.
 */
#include "forms/model/DocForm.h"

#include <gtest/gtest.h>

namespace {

// A box whose contents need a fixed height, to see growth to contents.
class CMeasuredBox : public CFormBox
{
public:
    explicit CMeasuredBox(int contentHeight = 0) : m_contentHeight(contentHeight) {}
    CConfigObject* Clone() const override { return new CMeasuredBox(*this); }
    char GetKindLetter() const override { return 't'; }
    CSize LayoutContents(LPARAM, const CDocForm&, CLayoutDevice&, int contentWidth, int, int, int) override
    {
        // Records the width offered, so a test can check that the frame was taken off before the
        // contents were measured.
        m_measuredWidth = contentWidth;
        return CSize(contentWidth, m_contentHeight);
    }

    int m_contentHeight;
    int m_measuredWidth = -1;
};

CBoxSizeSpec Inches(double inches)
{
    CBoxSizeSpec spec;
    spec.m_kind = kSizeFixed;
    spec.m_amount = MakeMeasurement(inches);
    return spec;
}

// A box of a fixed size at the top left margin, stretching off, appended to the form.
CMeasuredBox& AddBox(CDocForm& form, LPCTSTR name, double width, double height, int contentHeight = 0)
{
    auto box = std::make_unique<CMeasuredBox>(contentHeight);
    // The reference is taken before the pointer is moved into the form. The move hands over
    // ownership but leaves the box where it is, so the reference holds as long as the form keeps
    // the box.
    CMeasuredBox& added = *box;
    box->m_geometry.m_name = name;
    box->m_geometry.m_width = Inches(width);
    box->m_geometry.m_height = Inches(height);
    box->m_geometry.m_x.Set(kAnchorPageStart, Inches(0), 0);
    box->m_geometry.m_y.Set(kAnchorPageStart, Inches(0), 0);
    form.AddBox(std::move(box));
    return added;
}

// Refers to the other box by its id, which AddBox above does not set itself, so both boxes should
// be in the form first. Only the chosen axis is replaced; the other keeps its anchor.
void PlaceAfter(CFormBox& box, const CFormBox& other, double gap, bool horizontal = true)
{
    (horizontal ? box.m_geometry.m_x : box.m_geometry.m_y)
        .Set(kAnchorAfterBox, Inches(gap), other.m_geometry.m_id);
}

// Page border margins of `inches` on every side: four edges of no lines, padded.
void SetMargins(CDocForm& form, double inches)
{
    CFrameStyle& border = form.m_settings.m_pageBorder;
    // Clears any earlier border first, so a test can call this again with another margin.
    border.Reset();
    border.m_topEdge = border.m_rightEdge = border.m_bottomEdge = border.m_leftEdge = 1;
    border.m_padX = border.m_padY = MakeMeasurement(inches);
}

BOOL LayOut(CDocForm& form, int resolution, int pageWidth, int pageHeight, int flags = 0)
{
    CResolutionOnlyDevice device(resolution, resolution);
    return form.Layout(0, device, pageWidth, pageHeight, flags);
}

TEST(FormLayoutTest, SizeSettingsTruncateAndNeverVanish)
{
    CDocForm form;
    form.m_layout.xResolution = 300;
    form.m_layout.printableWidth = 2000;
    struct Case
    {
        CBoxSizeSpec spec;
        int printableWidth;
        int expected;
    } cases[] = {
        {PercentOfPage(30), 2000, 600}, {Inches(0.25), 2000, 75},        {Inches(0.2485), 2000, 75},
        {Inches(0.248), 2000, 74},      {PercentOfPage(0.001), 5000, 1}, {PercentOfPage(0), 5000, 0},
        {Inches(-0.5), 2000, 1},
    };
    for (const Case& c : cases) {
        form.m_layout.printableWidth = c.printableWidth;
        EXPECT_EQ(c.spec.EvalWidth(form), c.expected) << LPCTSTR(c.spec.ToText());
    }
    // Stored lengths reach 2^32 inches: a value beyond the int range is refused, never wrapped.
    EXPECT_FALSE(Inches(1e8).EvalWidth(form).has_value());
}

TEST(FormLayoutTest, BoxPercentageWaitsForTheOtherBox)
{
    CDocForm form;
    CMeasuredBox& a = AddBox(form, "A", 1, 1);
    CBoxSizeSpec half;
    half.m_kind = kSizePercentOfBox;
    half.m_percent = MakePercent(50);
    half.m_refBoxId = a.m_geometry.m_id;
    EXPECT_FALSE(half.CanEvalWidth(form));
    // Only the width is marked as known, which is why half can be evaluated as a width, 50% of
    // 300, but still not as a height.
    a.m_layoutKnown = kLayoutKnownWidth;
    a.m_layoutWidth = 300;
    EXPECT_TRUE(half.CanEvalWidth(form));
    EXPECT_EQ(half.EvalWidth(form), 150);
    EXPECT_FALSE(half.CanEvalHeight(form));
    half.m_refBoxId = 99; // no such box: never determinable
    EXPECT_FALSE(half.CanEvalWidth(form));
}

TEST(FormLayoutTest, PlacesAgainstMarginsAndOtherBoxesInEitherOrder)
{
    CDocForm form;
    SetMargins(form, 0.5);
    CMeasuredBox& right = AddBox(form, "Right", 1, 0.5);
    right.m_geometry.m_x.Set(kAnchorPageEnd, Inches(0.1), 0);
    ASSERT_TRUE(LayOut(form, 100, 1100, 2000));
    EXPECT_EQ(form.m_layout.printableWidth, 1000);
    // The margins are 50 units, so the printable area ends at 1050. Less the 10 unit distance and
    // the box's own width of 100, the left edge is 940.
    EXPECT_EQ(right.m_layoutX, 940);
    EXPECT_EQ(right.m_layoutRect, CRect(940, 50, 1040, 100));

    // The dependent box is once the later and once the earlier in the form, so the layout cannot
    // rely on list order. In both runs its right edge is at 1080: 120 + 600 + 60 + 300, or 120 +
    // 300 + 60 + 600.
    for (bool afterFirst : {true, false}) {
        CDocForm pair;
        CMeasuredBox& first = AddBox(pair, "First", 1, 1);
        CMeasuredBox& second = AddBox(pair, "Second", 0.5, 1);
        first.m_geometry.m_x.Set(kAnchorPageStart, Inches(0.2), 0);
        second.m_geometry.m_x.Set(kAnchorPageStart, Inches(0.2), 0);
        CMeasuredBox& b = afterFirst ? second : first;
        const CMeasuredBox& a = afterFirst ? first : second;
        // Replaces the horizontal anchor just given to b; a keeps its fixed start of 120 units.
        PlaceAfter(b, a, 0.1);
        ASSERT_TRUE(LayOut(pair, 600, 6000, 6000));
        EXPECT_EQ(b.m_layoutX, a.m_layoutX + a.m_layoutWidth + 60);
        EXPECT_EQ(pair.m_layout.extentX, b.m_layoutRect.right);
        EXPECT_EQ(pair.m_layout.pageCount, 1);
    }
}

TEST(FormLayoutTest, CyclesAndUnplaceableGrowingBoxesFailAndAreNamed)
{
    CDocForm cycle;
    CMeasuredBox& c = AddBox(cycle, "C", 1, 1);
    CMeasuredBox& a = AddBox(cycle, "A", 1, 1);
    CMeasuredBox& b = AddBox(cycle, "B", 1, 1);
    PlaceAfter(a, b, 0);
    PlaceAfter(b, a, 0);
    // C depends on nothing and is listed first, yet the message names A, the first box that cannot
    // be settled.
    EXPECT_FALSE(LayOut(cycle, 100, 1000, 1000));
    EXPECT_FALSE(cycle.m_layout.layoutValid);
    EXPECT_EQ(cycle.CheckCircularDependencies(),
              "There are circular dependencies on the position or size of 'A' which mean they cannot be "
              "determined as it is.");
    PlaceAfter(c, a, 0); // C right of A, listed first: C is named although not in the cycle
    EXPECT_NE(cycle.CheckCircularDependencies().Find("'C'"), -1);

    CDocForm growing;
    AddBox(growing, "Fixed", 1, 1);
    CMeasuredBox& bottom = AddBox(growing, "Bottom", 1, 1, 50);
    bottom.m_geometry.m_stretchHeight = 1;
    // Anchored at the page end, the top edge depends on the height, while the height is still to
    // grow with the contents. The same box anchored at the page start can be laid out.
    bottom.m_geometry.m_y.Set(kAnchorPageEnd, Inches(0), 0);
    EXPECT_FALSE(LayOut(growing, 100, 1000, 1000));
    EXPECT_NE(growing.CheckCircularDependencies().Find("'Bottom'"), -1);
    bottom.m_geometry.m_y.Set(kAnchorPageStart, Inches(0), 0);
    // The check works from the current settings: it reports no problem here before the form has
    // been laid out again.
    EXPECT_EQ(growing.CheckCircularDependencies(), "");
    EXPECT_TRUE(LayOut(growing, 100, 1000, 1000));

    CDocForm itself;
    CMeasuredBox& own = AddBox(itself, "Own", 1, 1);
    own.m_geometry.m_width.m_kind = kSizePercentOfBox;
    // A width given as a share of the box itself is the shortest possible cycle.
    own.m_geometry.m_width.m_refBoxId = own.m_geometry.m_id;
    EXPECT_NE(itself.CheckCircularDependencies().Find("'Own'"), -1);
}

TEST(FormLayoutTest, GrowingBoxesFitTheirContentsAndFrameUnlessKept)
{
    CDocForm form;
    CMeasuredBox& box = AddBox(form, "Grows", 2, 1, 250);
    box.m_geometry.m_stretchHeight = 1;
    box.m_geometry.m_frame.SetSimple(0.1, 0, DEFAULT_COLOUR); // 10 units a side at 100 per inch
    ASSERT_TRUE(LayOut(form, 100, 1000, 1000));
    // 250 for the contents plus 10 of frame above and below. The contents are offered 200 - 20 =
    // 180 in width.
    EXPECT_EQ(box.m_layoutHeight, 270);
    EXPECT_EQ(box.m_measuredWidth, 180);
    // The CRect serves as four separate insets here, one for each side, not as a rectangle.
    EXPECT_EQ(box.m_frameInsets, CRect(10, 10, 10, 10));
    ASSERT_TRUE(LayOut(form, 100, 1000, 1000, kLayoutKeepSpecifiedHeights));
    EXPECT_EQ(box.m_layoutHeight, 100);
    box.m_contentHeight = 20; // contents smaller than the specified height never shrink it
    ASSERT_TRUE(LayOut(form, 100, 1000, 1000));
    // Contents and frame need only 20 + 20 = 40, so the specified 100 stands.
    EXPECT_EQ(box.m_layoutHeight, 100);
}

TEST(FormLayoutTest, PageBreaksMoveBoxesBelowTheNextPagesTopMargin)
{
    CDocForm form;
    CMeasuredBox& box = AddBox(form, "Low", 1, 1);
    box.m_geometry.m_y.Set(kAnchorPageStart, Inches(9.66667), 0); // 2900 at 300 per inch
    box.m_geometry.m_height = Inches(1);
    ASSERT_TRUE(LayOut(form, 300, 3000, 3000));
    // From 2900 the box would end at 3200, across the break at 3000, so it moves to the start of
    // the next page.
    EXPECT_EQ(box.m_layoutY, 3000);
    EXPECT_EQ(form.m_layout.pageCount, 2);
    box.m_geometry.m_allowPageSpanning = 1;
    ASSERT_TRUE(LayOut(form, 300, 3000, 3000));
    // With spanning allowed it stays at 2900, and its lower part alone makes the second page.
    EXPECT_EQ(box.m_layoutY, 2900);
    EXPECT_EQ(form.m_layout.pageCount, 2);

    // Ending exactly at the end of page 0 is one page.
    box.m_geometry.m_y.Set(kAnchorPageStart, Inches(9), 0);
    ASSERT_TRUE(LayOut(form, 300, 3000, 3000));
    EXPECT_EQ(box.m_layoutRect.bottom, 3000);
    EXPECT_EQ(form.m_layout.pageCount, 1);

    // With margins the box lands below the next page's border, and one reaching into the bottom margin
    // moves too.
    CDocForm margins;
    SetMargins(margins, 0.5);
    CMeasuredBox& low = AddBox(margins, "Low", 1, 2);
    low.m_geometry.m_y.Set(kAnchorPageStart, Inches(8.51), 0); // rows 901 to 1100 of 1000-row pages
    ASSERT_TRUE(LayOut(margins, 100, 1000, 1000));
    // The next page starts at 1000 and its top margin takes 50.
    EXPECT_EQ(low.m_layoutY, 1050);
    low.m_geometry.m_y.Set(kAnchorPageStart, Inches(7), 0); // ends on the first row of the bottom margin
    low.m_geometry.m_height = Inches(2.01);
    ASSERT_TRUE(LayOut(margins, 100, 1000, 1000));
    // The box starts at 750 and is 201 high, so its last row is 950, the first row of the bottom
    // margin. One row is enough to move it.
    EXPECT_EQ(low.m_layoutY, 1050);
}

TEST(FormLayoutTest, ATallBoxWaitingForItsPositionStaysOnOnePage)
{
    CDocForm form;
    SetMargins(form, 0.5);
    CMeasuredBox& tall = AddBox(form, "Tall", 1, 9.6); // taller than a page less its bottom margin
    tall.m_geometry.m_y.Set(kAnchorPageStart, Inches(1), 0);
    CMeasuredBox& chain1 = AddBox(form, "Chain1", 1, 1);
    CMeasuredBox& chain2 = AddBox(form, "Chain2", 1, 1);
    PlaceAfter(chain1, chain2, 0); // x waits for later boxes over several passes
    PlaceAfter(tall, chain1, 0);
    ASSERT_TRUE(LayOut(form, 100, 1000, 1000));
    // The box starts at 150 and is 960 high, so it moves to 1050. It does not fit there either,
    // ending at 2010, but it must not be pushed on again in each pass while x is unknown.
    EXPECT_EQ(tall.m_layoutY, 1050);
    EXPECT_EQ(form.m_layout.pageCount, 3);
}

TEST(FormLayoutTest, RefusesNoRoomAndPositionsBeyondTheIntRange)
{
    CDocForm form;
    CMeasuredBox& box = AddBox(form, "Box", 1, 1);
    // Planted by hand as a marker: a refused layout must return before it clears any box's state.
    box.m_layoutKnown = kLayoutKnownX;
    EXPECT_FALSE(LayOut(form, 0, 1000, 1000));
    SetMargins(form, 5);
    EXPECT_FALSE(LayOut(form, 100, 1000, 1000)); // the margins take the whole page
    EXPECT_EQ(box.m_layoutKnown, kLayoutKnownX); // boxes untouched

    SetMargins(form, 0);
    box.m_geometry.m_x.Set(kAnchorPageStart, Inches(2e7), 0); // 2 * 10^9 ...
    CMeasuredBox& next = AddBox(form, "Next", 3e6, 1);        // ... + 3 * 10^8 + ...
    PlaceAfter(next, box, 2e6);                               // ... + 2 * 10^8 leaves the int range
    EXPECT_FALSE(LayOut(form, 100, 1000, 1000));
    // The position would be 2 * 10^9 + 100 + 2 * 10^8, above the limit of 2147483647. It must stay
    // unknown and not be stored as a wrapped number.
    EXPECT_EQ(next.m_layoutKnown & kLayoutKnownX, 0);
    EXPECT_FALSE(form.m_layout.layoutValid);
}

} // namespace
