// Values drawn into list cells through the installed dialog layer, and nothing without it: a number as
// its text, a flag as the image its record type gives for the value, or as its text without one.

#include "ui/schema/gui/FieldDialogsInstall.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/BoolField.h"
#include "store/schema/CurrencyField.h"
#include "persist/PreferenceValues.h"
#include "store/schema/IntField.h"
#include "ui/drawing/ButtonImages.h"
#include "store/schema/RecordSchema.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr int kCellNumberField = 393;
constexpr int kCellSexField = 17;   // images 3584, 3840, 4096: button images 14, 15 and 16
constexpr int kCellFlagField = 383; // no images
constexpr int kCellAmountField = 388;
constexpr COLORREF kCellWhite = RGB(255, 255, 255);
constexpr COLORREF kCellBlue = RGB(0, 0, 255);

// Owns the choice lists together with the schema, which is given their addresses. They are
// declared before it, so they are built first and destroyed last.
struct CCellDrawSchema
{
    CCellDrawSchema()
    {
        choices.Add("No");
        choices.Add("Yes");
        names.Add("N");
        names.Add("Y");
        schema.AddCountField(kCellNumberField, 0, "C\nC\nC\nC\n4");
        // Each image number is 256 times a button image's index: 3584 / 256 = 14, 3840 / 256 = 15,
        // 4096 / 256 = 16. The second is for the second choice and the third for a value that is
        // not set.
        schema.AddChoiceField(kCellSexField, 0, "Sex\nSex\nSex\nSex\n4", &choices, &names, 3584, 3840, 4096);
        schema.AddChoiceField(kCellFlagField, 0, "F\nF\nF\nF\n4", &choices, &names, -1, -1, -1);
        schema.AddCurrencyField(kCellAmountField, 0, "A\nA\nA\nA\n8");
        schema.Finish();
    }
    CStringArray choices;
    CStringArray names;
    CRecordSchema schema;
};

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
    dc.SelectObject(&bitmap);
    // A known white ground, so that a Draw call that does nothing can be told from one that fills
    // the cell.
    dc.FillSolidRect(0, 0, 100, 30, kCellWhite);
    CIntFieldType value;
    value.m_nFieldId = kCellNumberField;
    value.SetNumber(1234);
    const CRect cell(10, 2, 80, 26);

    SetFieldDialogs(nullptr);
    value.Draw(CellDrawSchema(), nullptr, &dc, cell, FALSE, kCellBlue, RGB(0, 0, 0));
    // A CRect's right and bottom lie just outside it, so (79, 25) is the last pixel of the cell.
    // The column at x = 80, checked at the end, must stay white.
    EXPECT_EQ(dc.GetPixel(cell.right - 1, cell.bottom - 1), kCellWhite);

    InstallFieldDialogs();
    value.Draw(CellDrawSchema(), nullptr, &dc, cell, FALSE, kCellBlue, RGB(0, 0, 0));
    SetFieldDialogs(nullptr);
    EXPECT_EQ(dc.GetPixel(cell.right - 1, cell.bottom - 1), kCellBlue);
    int ink = 0;
    for (int x = cell.left; x < cell.right; ++x) {
        for (int y = cell.top; y < cell.bottom; ++y)
            ink += dc.GetPixel(x, y) == RGB(0, 0, 0);
    }
    EXPECT_GT(ink, 0) << "the digits";
    EXPECT_EQ(dc.GetPixel(cell.right, 10), kCellWhite);
}

namespace {

// The colour a strip image of index i is filled with, away from its transparent edge.
COLORREF CellImageColour(int i)
{
    // The same formula fills the strip in the test below. Index 15 gives RGB(120, 100, 0) and 16
    // gives RGB(128, 100, 0), so one pixel tells neighbouring images apart; the highest index, 31,
    // gives 248 and still fits a byte.
    return RGB(i * 8, 100, 0);
}

} // namespace

TEST(FieldCellDraw, AFlagShowsItsRecordTypesImageForTheValueOrElseItsText)
{
    QImage strip(BUTTON_IMAGE_WIDTH * 32, BUTTON_IMAGE_HEIGHT, QImage::Format_RGB32);
    strip.fill(qRgb(255, 0, 255));
    // Each of the 32 images gets a 10 by 10 block of its own colour, from pixel 2 to 11 both ways,
    // and keeps magenta around it.
    for (int i = 0; i < 32; ++i) {
        for (int y = 2; y < 12; ++y) {
            for (int x = 2; x < 12; ++x)
                strip.setPixel(i * BUTTON_IMAGE_WIDTH + x, y, qRgb(i * 8, 100, 0));
        }
    }
    ASSERT_TRUE(CreateButtonImages(strip));
    CDC dc;
    CBitmap bitmap;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 60, 30));
    dc.SelectObject(&bitmap);
    const CRect cell(0, 0, 60, 30);
    const CPoint middle(30, 15);
    InstallFieldDialogs();

    CBoolFieldType sex;
    // No flag has been set yet, so the draw must use the third image, index 16.
    sex.m_nFieldId = kCellSexField;
    sex.Draw(CellDrawSchema(), nullptr, &dc, cell, FALSE, kCellWhite, RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(middle.x, middle.y), CellImageColour(16)) << "not set";
    sex.SetFlag(TRUE);
    sex.Draw(CellDrawSchema(), nullptr, &dc, cell, FALSE, kCellWhite, RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(middle.x, middle.y), CellImageColour(15)) << "the second choice";
    EXPECT_EQ(dc.GetPixel(2, 2), kCellWhite) << "the cell's background around the image";

    CBoolFieldType flag;
    flag.m_nFieldId = kCellFlagField;
    flag.SetFlag(TRUE);
    // The cell still holds image 15 from the draw before. Finding none of its colour afterwards
    // shows that the blue ground covered it and that no image was drawn for this field.
    flag.Draw(CellDrawSchema(), nullptr, &dc, cell, FALSE, kCellBlue, RGB(0, 0, 0));
    SetFieldDialogs(nullptr);
    int ink = 0;
    for (int x = cell.left; x < cell.right; ++x) {
        for (int y = cell.top; y < cell.bottom; ++y) {
            const COLORREF pixel = dc.GetPixel(x, y);
            EXPECT_NE(pixel, CellImageColour(15));
            ink += pixel == RGB(0, 0, 0);
        }
    }
    EXPECT_GT(ink, 0) << "the choice text";
}

TEST(FieldCellDraw, AnAmountTakesTheColourItsListFormatNames)
{
    CDC dc;
    CBitmap bitmap;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 100, 30));
    dc.SelectObject(&bitmap);
    const CRect cell(0, 0, 100, 30);
    // The format is a setting shared by the whole program, so it is kept here and put back after
    // the last draw.
    const CString savedNegative = NegativeListCurrencyFormat;
    // The part after # names the colour a negative amount is drawn in.
    NegativeListCurrencyFormat = "-SX.Y#red";
    CCurrencyFieldType value;
    value.m_nFieldId = kCellAmountField;
    CCurrencyAmount amount;
    amount.FromDouble(-12.5);
    amount.m_bHasValue = TRUE;
    value.SetPair(amount);
    // Counts the pixels of one exact colour in the bitmap as it stands at the call. Each draw
    // fills the cell's ground again, so a count covers the latest draw only.
    auto inkOf = [&](COLORREF colour) {
        int ink = 0;
        for (int x = cell.left; x < cell.right; ++x) {
            for (int y = cell.top; y < cell.bottom; ++y)
                ink += dc.GetPixel(x, y) == colour;
        }
        return ink;
    };

    InstallFieldDialogs();
    value.Draw(CellDrawSchema(), nullptr, &dc, cell, FALSE, kCellWhite, RGB(0, 0, 0));
    EXPECT_GT(inkOf(RGB(255, 0, 0)), 0) << "the negative list format names red";
    EXPECT_EQ(inkOf(RGB(0, 0, 0)), 0);
    // A positive amount's format names no colour: the list's own colour.
    amount.FromDouble(12.5);
    value.SetPair(amount);
    value.Draw(CellDrawSchema(), nullptr, &dc, cell, FALSE, kCellWhite, RGB(0, 0, 0));
    SetFieldDialogs(nullptr);
    // The checks that follow only read pixels already drawn, so the format and the dialog layer
    // can be put back before them.
    NegativeListCurrencyFormat = savedNegative;
    EXPECT_GT(inkOf(RGB(0, 0, 0)), 0);
    EXPECT_EQ(inkOf(RGB(255, 0, 0)), 0);
}
