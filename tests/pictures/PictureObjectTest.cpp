// The picture object and the busy picture of progress windows.

#include "pictures/BusyProgress.h"
#include "pictures/PictureObject.h"
#include "tests/persist/RecordingUi.h"

#include <gtest/gtest.h>

TEST(PictureObject, BusyPictureIsABitmapTakenAt300Dpi)
{
    CPictureObject picture;
    EXPECT_FALSE(picture.IsLoaded());
    picture.LoadBusyPicture();
    ASSERT_TRUE(picture.IsLoaded());
    EXPECT_TRUE(picture.HasBitmap());
    EXPECT_EQ(picture.GetResolution(), CSize(300, 300));
    // Shown at its natural size it stands about 77 pixels high on a 96 dpi screen.
    EXPECT_EQ(picture.GetPixelSize(), CSize(240, 240));
    // 24 bits a pixel, rows of 720 bytes, after the 40-byte header.
    EXPECT_EQ(picture.GetDib().size(), 40u + 240u * 720u);

    picture.Clear();
    EXPECT_FALSE(picture.IsLoaded());
    EXPECT_EQ(picture.GetPixelSize(), CSize());
    EXPECT_EQ(picture.GetResolution(), CSize());
}

TEST(PictureObject, BusyProgressWindowHoldsTheBusyPicture)
{
    CRecordingUi ui;
    CPictureObject busy;
    busy.LoadBusyPicture();
    {
        const std::unique_ptr<CProgressDisplay> display = CreateBusyProgressDisplay();
        ASSERT_TRUE(display);
    }
    ASSERT_EQ(ui.m_progress.size(), 1u);
    EXPECT_EQ(ui.m_progress[0]->m_pictures, std::vector<std::vector<BYTE>>{busy.GetDib()});
    EXPECT_FALSE(ui.m_progress[0]->m_bShown) << "the caller shows it";

    ui.m_bProgressWindows = false;
    EXPECT_FALSE(CreateBusyProgressDisplay());
}
