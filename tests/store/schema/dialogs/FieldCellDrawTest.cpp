// A number drawn into a list cell through the installed dialog layer, and nothing without it.

#include "store/schema/dialogs/FieldDialogsInstall.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCellNumberField = 393;
constexpr COLORREF kCellWhite = RGB(255, 255, 255);
constexpr COLORREF kCellBlue = RGB(0, 0, 255);

struct CCellDrawSchema
{
    CCellDrawSchema()
    {
        schema.AddCountField(kCellNumberField, 0, "C\nC\nC\nC\n4");
        schema.Finish();
    }
    CRecordSchema schema;
};

// The schema is built at the first call and lives until the program ends, so the reference stays
// valid.
const CRecordSchema& CellDrawSchema()
{
    static CCellDrawSchema types;
    return types.schema;
}

} // namespace

TEST(FieldCellDraw, ANumberDrawsItsTextOnlyOnceTheDialogsAreInstalled)
{
    CDC dc;
    CBitmap bitmap;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 100, 30));
    // Drawing reaches the bitmap only once it is selected, and the white fill then makes untouched
    // pixels easy to tell.
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 100, 30, kCellWhite);
    CIntFieldType value;
    value.m_nFieldId = kCellNumberField;
    value.SetNumber(1234);
    const CRect cell(10, 2, 80, 26);

    // Removes any layer that an earlier test left installed, so the first Draw certainly runs
    // without one.
    SetFieldDialogs(nullptr);
    value.Draw(CellDrawSchema(), nullptr, &dc, cell, FALSE, kCellBlue, RGB(0, 0, 0));
    // The right and bottom edges lie outside the rectangle, so its last pixel is (79, 25).
    EXPECT_EQ(dc.GetPixel(cell.right - 1, cell.bottom - 1), kCellWhite);

    InstallFieldDialogs();
    value.Draw(CellDrawSchema(), nullptr, &dc, cell, FALSE, kCellBlue, RGB(0, 0, 0));
    SetFieldDialogs(nullptr);
    EXPECT_EQ(dc.GetPixel(cell.right - 1, cell.bottom - 1), kCellBlue);
    // Counts the pixels of pure text colour, so a cell that was filled but has no digits fails.
    int ink = 0;
    for (int x = cell.left; x < cell.right; ++x) {
        for (int y = cell.top; y < cell.bottom; ++y)
            ink += dc.GetPixel(x, y) == RGB(0, 0, 0);
    }
    EXPECT_GT(ink, 0) << "the digits";
    // Column 80 is the first one outside the cell, and the fill must not spill into it.
    EXPECT_EQ(dc.GetPixel(cell.right, 10), kCellWhite);
}
