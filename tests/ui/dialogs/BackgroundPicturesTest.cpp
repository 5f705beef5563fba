// Pictures on a dialog's face: the face fill, each picture's box by its share and position, and the
// four places the list has.

#include "ui/dialogs/BackgroundPictures.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/Wnd.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A stand-in for a picture: notes where it was asked to draw.
class CNotedPicture : public IBackgroundPicture
{
public:
    // A fixed size, so that its arrival in Draw shows that the list passes on what the picture
    // reported.
    CSize GetNaturalSize(int, int) override { return CSize(64, 48); }
    void Draw(CDC*, const CRect& box, const CRect&, CSize naturalSize, int nFlags, void*, int) override
    {
        // Boxes pile up, one for each call, so their number is the number of draws; size and flags
        // are those of the last call.
        m_boxes.push_back(box);
        m_natural = naturalSize;
        m_nFlags = nFlags;
    }
    std::vector<CRect> m_boxes;
    CSize m_natural;
    int m_nFlags = 0;
};

class BackgroundPicturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            m_dialog.CreateEx(0, "PellidorBackgroundTest", "", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(m_bitmap.CreateCompatibleBitmap(nullptr, 200, 100));
        m_dc.SelectObject(&m_bitmap);
        // A colour unlike the button face, so that an erase that did nothing would show.
        m_dc.FillSolidRect(0, 0, 200, 100, RGB(1, 2, 3));
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    CWnd m_dialog;
    CDC m_dc;
    CBitmap m_bitmap;
    // Built with the fixture, before SetUp creates the window, so the list receives a window that
    // does not exist yet.
    CBackgroundPictures m_pictures{&m_dialog};
    CNotedPicture m_picture;
};

TEST_F(BackgroundPicturesTest, WithoutPicturesOnlyTheFaceIsFilled)
{
    EXPECT_TRUE(m_pictures.EraseBackground(&m_dc));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), m_dc.GetPixel(100, 50));
}

TEST_F(BackgroundPicturesTest, PictureBoxTakesItsShareAtItsPosition)
{
    // The share of 0.5 halves the client area, and the 1 arrives in Draw as the flags.
    ASSERT_TRUE(m_pictures.AddPicture(&m_picture, 7, nullptr, 1, 0, 0, 0.5));
    m_pictures.EraseBackground(&m_dc);
    CRect client;
    m_dialog.GetClientRect(&client);
    ASSERT_EQ(1u, m_picture.m_boxes.size());
    // South-east: the bottom right half-size box.
    EXPECT_EQ(client.right, m_picture.m_boxes[0].right);
    EXPECT_EQ(client.bottom, m_picture.m_boxes[0].bottom);
    // Halves are rounded up: a width of 200 gives 100, one of 201 would give 101.
    EXPECT_EQ((client.Width() + 1) / 2, m_picture.m_boxes[0].Width());
    EXPECT_EQ(CSize(64, 48), m_picture.m_natural);
    EXPECT_EQ(1, m_picture.m_nFlags);
}

TEST_F(BackgroundPicturesTest, AFifthPictureIsRefused)
{
    // The same picture may be added repeatedly, each time taking a place of its own. The refused
    // fifth must leave the count at four, and erasing then draws once for each place.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(m_pictures.AddPicture(&m_picture, 0, nullptr, 1, 0, 0, 1.0));
    EXPECT_FALSE(m_pictures.AddPicture(&m_picture, 0, nullptr, 1, 0, 0, 1.0));
    EXPECT_EQ(4, m_pictures.m_nCount);
    m_pictures.EraseBackground(&m_dc);
    EXPECT_EQ(4u, m_picture.m_boxes.size());
}

} // namespace
