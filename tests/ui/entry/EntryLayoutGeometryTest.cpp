// Where the fields of a generic entry window stand: columns, bands, group boxes, separators and the
// buttons of a dialog.

#include "ui/entry/EntryLayoutGeometry.h"

#include <gtest/gtest.h>

namespace {

// A whole unit is the distance between things side by side and at the left edge; half a unit is
// the distance between things one above the other and at the top.
constexpr int kBaseUnit = 8;
constexpr int kHalfUnit = 4;
// Not a rectangle but four margins of a group box: 6 at the left, 12 at the top, 6 at the right
// and 6 at the bottom.
const CRect kInsets(6, 12, 6, 6);
const CSize kButton(75, 23);

// Fills in only what the layout reads. LayOutEntryFields writes origin, width and labelColumn into
// the same objects, so the tests look at the vector after the call.
SEntryFieldBox Field(int labelWidth, int controlWidth, int height, DWORD flags = 0, BOOL stretchable = TRUE)
{
    SEntryFieldBox field;
    field.flags = flags;
    field.labelWidth = labelWidth;
    field.controlWidth = controlWidth;
    field.height = height;
    field.stretchable = stretchable;
    return field;
}

int Right(const SEntryFieldBox& field)
{
    return field.origin.x + field.width;
}
int Bottom(const SEntryFieldBox& field)
{
    return field.origin.y + field.height;
}

} // namespace

TEST(EntryLayoutGeometry, FieldsWithoutFlagsShareOneLabelColumnAndOneRightEdge)
{
    std::vector<SEntryFieldBox> fields = {Field(40, 100, 20), Field(60, 80, 20), Field(0, 50, 20, 0, FALSE)};
    const SEntryLayoutGeometry geometry = LayOutEntryFields(fields, kBaseUnit, kInsets, FALSE, kButton);

    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].origin.x, kBaseUnit) << i;
        EXPECT_EQ(fields[i].labelColumn, 60) << i;
    }
    EXPECT_EQ(fields[0].origin.y, kHalfUnit);
    EXPECT_EQ(fields[1].origin.y, Bottom(fields[0]) + kHalfUnit);
    // The widest label is 60 and the widest control 100, so the shared right edge is 8 + 60 + 100
    // = 168.
    EXPECT_EQ(Right(fields[0]), 168);
    EXPECT_EQ(Right(fields[1]), 168);
    // The shared label column of 60 plus its own control of 50, although it has no label itself.
    EXPECT_EQ(fields[2].width, 110); // a control that does not stretch keeps its width
    EXPECT_TRUE(geometry.groupBoxes.empty());
    EXPECT_TRUE(geometry.verticalSeparators.empty());
    EXPECT_TRUE(geometry.horizontalSeparators.empty());

    // Content 176 x 76; the buttons half a unit below it, Cancel at the right edge of the content.
    EXPECT_EQ(geometry.cancelButton, CRect(101, 80, 176, 103));
    // Cancel starts at 176 - 75 = 101; OK ends one unit before that, at 93, and starts at 18.
    EXPECT_EQ(geometry.okButton, CRect(18, 80, 93, 103));
    // One unit right of the content and half a unit below the buttons: 176 + 8 and 103 + 4.
    EXPECT_EQ(geometry.client, CSize(184, 107));
}

TEST(EntryLayoutGeometry, ANarrowDialogIsWidenedToTwoButtonsAndTwoUnits)
{
    std::vector<SEntryFieldBox> fields = {Field(0, 20, 10)};
    const SEntryLayoutGeometry dialog = LayOutEntryFields(fields, kBaseUnit, kInsets, FALSE, kButton);
    // The field alone needs 8 + 20 + 8 = 36. Two buttons and two units need 166, and the outer
    // unit makes 174.
    EXPECT_EQ(dialog.client.cx, 2 * kButton.cx + 2 * kBaseUnit + kBaseUnit);
    EXPECT_EQ(dialog.client.cx - dialog.cancelButton.right, kBaseUnit);
    EXPECT_EQ(dialog.okButton.left, kBaseUnit);

    // With TRUE there are no buttons, so the content keeps its 36 and the client is 44 x 22.
    const SEntryLayoutGeometry page = LayOutEntryFields(fields, kBaseUnit, kInsets, TRUE, kButton);
    EXPECT_EQ(page.client, CSize(8 + 20 + 8 + kBaseUnit, 4 + 10 + 4 + kHalfUnit));
    EXPECT_TRUE(page.cancelButton.IsRectEmpty());

    std::vector<SEntryFieldBox> none;
    // Without fields even a dialog gets no room for buttons.
    EXPECT_EQ(LayOutEntryFields(none, kBaseUnit, kInsets, FALSE, kButton).client, CSize(0, 0));
}

TEST(EntryLayoutGeometry, ColumnsStartBesideTheWidestFieldAndBandsBelowEverythingWithSeparators)
{
    std::vector<SEntryFieldBox> fields = {Field(20, 50, 20), Field(20, 60, 20),
                                          Field(20, 30, 50, kEntryNewColumn | kEntrySeparator),
                                          Field(10, 40, 20, kEntryNewBand | kEntrySeparator)};
    const SEntryLayoutGeometry geometry = LayOutEntryFields(fields, kBaseUnit, kInsets, TRUE, kButton);

    EXPECT_EQ(Right(fields[0]), Right(fields[1]));
    EXPECT_GT(fields[2].origin.x, Right(fields[1]));
    EXPECT_EQ(fields[2].origin.y, kHalfUnit);
    EXPECT_EQ(fields[3].origin.x, kBaseUnit);
    // The second column is the taller one: it ends at 4 + 50 = 54, the first at 4 + 20 + 4 + 20 =
    // 48. The band has to clear the lower of the two ends.
    EXPECT_GT(fields[3].origin.y, Bottom(fields[2]));

    // Takes off the outer margin that the client size adds, because separators are measured
    // against the content.
    const CSize content(geometry.client.cx - kBaseUnit, geometry.client.cy - kHalfUnit);
    ASSERT_EQ(geometry.verticalSeparators.size(), 1u);
    const SEntrySeparator& vertical = geometry.verticalSeparators[0];
    EXPECT_GT(vertical.start.x, Right(fields[1]));
    EXPECT_LT(vertical.start.x + 1, fields[2].origin.x);
    EXPECT_EQ(vertical.start.y, kHalfUnit);
    // The vertical separator spans the full content height less half a unit at each end, so it
    // also runs beside the band below.
    EXPECT_EQ(vertical.length, content.cy - 2 * kHalfUnit);
    ASSERT_EQ(geometry.horizontalSeparators.size(), 1u);
    const SEntrySeparator& horizontal = geometry.horizontalSeparators[0];
    EXPECT_GT(horizontal.start.y, Bottom(fields[2]));
    EXPECT_LT(horizontal.start.y + 1, fields[3].origin.y);
    EXPECT_EQ(horizontal.start.x, kHalfUnit);
    EXPECT_EQ(horizontal.length, content.cx - 2 * kBaseUnit);
}

TEST(EntryLayoutGeometry, AGroupGetsOneBoxAndTheNextFieldStandsOutsideIt)
{
    std::vector<SEntryFieldBox> fields = {Field(20, 40, 20, kEntryOpensGroup),
                                          Field(30, 40, 20, kEntryClosesGroup),
                                          Field(10, 30, 20, kEntryStretch)};
    const SEntryLayoutGeometry geometry = LayOutEntryFields(fields, kBaseUnit, kInsets, TRUE, kButton);

    ASSERT_EQ(geometry.groupBoxes.size(), 1u);
    const SEntryGroupBox& box = geometry.groupBoxes[0];
    EXPECT_EQ(box.openingField, 0);
    // The widest label and the widest control come from different fields of the group, and the box
    // has to hold both.
    const int inner = 30 + 40;
    EXPECT_EQ(box.rect,
              CRect(kBaseUnit, kHalfUnit, kBaseUnit + 6 + inner + 6, kHalfUnit + 12 + 20 + 4 + 20 + 6));
    EXPECT_EQ(fields[0].origin, CPoint(kBaseUnit + 6, kHalfUnit + 12));
    EXPECT_EQ(fields[1].origin, CPoint(kBaseUnit + 6, Bottom(fields[0]) + kHalfUnit));
    EXPECT_EQ(Right(fields[0]), Right(fields[1]));
    EXPECT_EQ(fields[2].origin, CPoint(kBaseUnit, box.rect.bottom + kHalfUnit));
    // That edge is 14 + 70 = 84, inside the box. The field starts further left, at 8, so it
    // becomes 76 wide.
    EXPECT_EQ(Right(fields[2]), Right(fields[0])); // stretched to the widest field's right edge
}

TEST(EntryLayoutGeometry, RowFirstFlowRunsFieldsRightwardAndStartsRowsBelow)
{
    // The flag on the first field turns the flow for the whole layout; kEntryNewBand then starts a
    // new row.
    std::vector<SEntryFieldBox> fields = {Field(20, 50, 20, kEntryRowFirst), Field(40, 30, 30),
                                          Field(10, 40, 20, kEntryNewBand)};
    LayOutEntryFields(fields, kBaseUnit, kInsets, TRUE, kButton);
    EXPECT_EQ(fields[1].origin, CPoint(Right(fields[0]) + kBaseUnit, kHalfUnit));
    // The row is as high as its tallest field: the second ends at 34, the first at 24, so the next
    // row starts at 38.
    EXPECT_EQ(fields[2].origin, CPoint(kBaseUnit, Bottom(fields[1]) + kHalfUnit));
    EXPECT_EQ(fields[1].labelColumn, 40); // no label columns shared across a row
    EXPECT_EQ(fields[0].labelColumn, 20);
}
