#include "forms/render/gui/BoxDrawing.h"

#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "persist/PreferenceValues.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Records what the drawing asked the box's kind for.
class CRecordingPainter : public CBoxPainter
{
public:
    void DrawPlaceholder(CDC& dc, const CFormBox& box, CPoint offset, const CRect& device,
                         const CRect& visible, int flags) override
    {
        ++m_placeholders;
        CBoxPainter::DrawPlaceholder(dc, box, offset, device, visible, flags);
    }
    void DrawContents(CDC&, const CFormBox&, CPoint, const CRect& inner, const CRect&, int) override
    {
        ++m_contents;
        m_inner = inner;
    }

    int m_placeholders = 0;
    int m_contents = 0;
    CRect m_inner;
};

// A box laid out 200 by 100 at 100 units per inch with a red one-line frame of 0.05 inch.
void Frame(CFormBox& box, COLORREF background)
{
    box.m_geometry.m_background = background;
    box.m_geometry.m_frame.SetSimple(0.05, 0, RGB(255, 0, 0));
    box.m_layoutWidth = 200;
    box.m_layoutHeight = 100;
    box.m_layoutXRes = box.m_layoutYRes = 100;
    box.m_frameInsets = CRect(5, 5, 5, 5);
}

CTextBox FramedBox(COLORREF background)
{
    CTextBox box;
    box.m_geometry.m_name = "Text";
    Frame(box, background);
    return box;
}

QImage Draw(const CFormBox& box, int flags, CRecordingPainter& painter)
{
    CDC dc;
    CBitmap bitmap;
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 300, 200));
    CBitmap* previous = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 300, 200, RGB(255, 255, 255));
    DrawFormBox(dc, box, CPoint(0, 0), CRect(10, 10, 210, 110), CRect(0, 0, 300, 200), flags, painter);
    dc.SelectObject(previous);
    return bitmap.GetQImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(BoxDrawing, PlaceholdersAloneInDesignElseFrameBackgroundAndContents)
{
    const CTextBox box = FramedBox(RGB(0, 0, 255));
    CRecordingPainter design;
    const QImage placeholder = Draw(box, kBoxDrawPlaceholders, design);
    EXPECT_EQ(design.m_placeholders, 1);
    EXPECT_EQ(design.m_contents, 0);
    EXPECT_NE(placeholder.pixel(12, 12), 0xFFFF0000); // no frame

    CRecordingPainter print;
    const QImage printed = Draw(box, kBoxDrawPlaceholders | kBoxDrawPrinting, print);
    EXPECT_EQ(print.m_placeholders, 0);
    EXPECT_EQ(print.m_contents, 1);
    EXPECT_EQ(print.m_inner, CRect(15, 15, 205, 105));
    EXPECT_EQ(printed.pixel(100, 10), 0xFFFF0000); // the frame's top line
    EXPECT_EQ(printed.pixel(100, 60), 0xFF0000FF); // the background inside it
}

TEST(BoxDrawing, AnAutomaticBackgroundPaintsNothingAndEmptyBoxesDrawNothing)
{
    CTextBox box = FramedBox(DEFAULT_COLOUR);
    CRecordingPainter painter;
    EXPECT_EQ(Draw(box, kBoxDrawPrinting, painter).pixel(100, 60), 0xFFFFFFFF);
    EXPECT_EQ(painter.m_contents, 1);
    box.m_layoutWidth = 0;
    Draw(box, kBoxDrawPrinting, painter);
    EXPECT_EQ(painter.m_contents, 1);
}

// A default logo while none is set is a reminder for the breeder on screen: its frame stays wherever it
// is drawn, its text never reaches paper, a PDF or a picture. A logo that is set prints.
TEST(BoxDrawing, TheUnsetLogoReminderIsDrawnOnScreenAlone)
{
    CLogoBox logo;
    Frame(logo, DEFAULT_COLOUR);
    const BOOL text = DefaultLogoIsText, path = DefaultLogoIsPath;
    DefaultLogoIsText = DefaultLogoIsPath = FALSE;
    for (const int flags : {kBoxDrawScreen, kBoxDrawPrinting, 0}) {
        CRecordingPainter painter;
        EXPECT_EQ(Draw(logo, flags, painter).pixel(100, 10), 0xFFFF0000) << flags;
        EXPECT_EQ(painter.m_contents, flags == kBoxDrawScreen ? 1 : 0) << flags;
    }
    DefaultLogoIsText = TRUE;
    CRecordingPainter printed;
    Draw(logo, kBoxDrawPrinting, printed);
    EXPECT_EQ(printed.m_contents, 1);
    DefaultLogoIsText = text;
    DefaultLogoIsPath = path;
}

} // namespace
