// The form's watermark on a page: placed and tiled inside the page border, or over the whole sheet when
// the form bleeds, and in either case drawn only inside the page area; a picture that cannot be had
// draws nothing.

#include "forms/render/gui/FormWatermark.h"

#include "forms/model/DocForm.h"
#include "pictures/ImageFile.h"
#include "platform/gui/DC.h"
#include "platform/gui/DeviceCaps.h"
#include "tests/support/ScratchFolder.h"

#include <QImage>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kWhitePaper = 0xFFFFFFFF;
constexpr QRgb kRedTile = 0xFFFF0000;

class FormWatermark : public ::testing::Test
{
protected:
    FormWatermark() : m_page(200, 200, QImage::Format_RGB32)
    {
        // A red picture of 10 x 10 pixels at 100 dpi: a tenth of an inch, 10 pixels on the page.
        CImageFile picture;
        picture.Create(10, 10, 24, kImageTypeBmp);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                BYTE* pixel = picture.GetBits() + y * picture.GetStride() + 3 * x;
                pixel[0] = 0, pixel[1] = 0, pixel[2] = 255;
            }
        EXPECT_TRUE(picture.SaveToFile(m_folder.Path("red.bmp"), kImageTypeBmp));

        m_form.m_watermarkFile = m_folder.Path("red.bmp");
        m_form.m_settings.m_dpi = 100;
        m_form.m_settings.m_watermarkAlign = kWatermarkNorthWest;
        m_form.m_settings.m_watermarkTiling = kWatermarkTiledCut;
        m_form.m_settings.m_watermarkStretch = FALSE;
        // Laid out on the page area's own size, with the page border 20 pixels in.
        m_form.m_layout.pageWidth = m_form.m_layout.pageHeight = 180;
        m_form.m_layout.xResolution = m_form.m_layout.yResolution = 100;
        m_form.m_layout.margins = CRect(20, 20, 20, 20);
    }

    // The watermark of form page `formPage` on a white 200 x 200 sheet at 100 dpi, the page area 10 in.
    BOOL Draw(int formPage = 0)
    {
        m_page.fill(Qt::white);
        CDeviceCaps caps;
        caps.m_nTechnology = DT_RASPRINTER;
        caps.m_nHorzRes = caps.m_nVertRes = caps.m_nPhysicalWidth = caps.m_nPhysicalHeight = 200;
        caps.m_nLogPixelsX = caps.m_nLogPixelsY = 100;
        caps.m_nBitsPixel = 24;
        CDC dc;
        dc.Attach(&m_page, caps, QTransform());
        return DrawFormWatermark(dc, m_form, formPage, CRect(10, 10, 190, 190), CRect(0, 0, 200, 200));
    }

    QRgb At(int x, int y) const { return m_page.pixel(x, y); }

    CScratchFolder m_folder;
    CDocForm m_form;
    QImage m_page;
};

TEST_F(FormWatermark, WithoutBleedItIsTiledInsideThePageBorder)
{
    ASSERT_TRUE(Draw());
    EXPECT_EQ(kRedTile, At(30, 30));
    EXPECT_EQ(kRedTile, At(169, 169));
    EXPECT_EQ(kWhitePaper, At(29, 100));
    EXPECT_EQ(kWhitePaper, At(100, 170));

    // Not tiled: the one copy in the corner, moved by the shift.
    m_form.m_settings.m_watermarkTiling = kWatermarkNotTiled;
    m_form.m_settings.m_shiftX = MakeMeasurement(0.05);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(kWhitePaper, At(30, 30));
    EXPECT_EQ(kRedTile, At(35, 30));
    EXPECT_EQ(kRedTile, At(44, 39));
    EXPECT_EQ(kWhitePaper, At(45, 30));

    // Stretched: as large as fits inside the border, its proportions kept.
    m_form.m_settings.m_watermarkStretch = TRUE;
    ASSERT_TRUE(Draw());
    EXPECT_EQ(kRedTile, At(160, 160));
    EXPECT_EQ(kWhitePaper, At(100, 175));
}

TEST_F(FormWatermark, WithBleedItIsTiledOverTheSheetButDrawnOnlyInThePageArea)
{
    m_form.m_settings.m_bleed = TRUE;
    ASSERT_TRUE(Draw());
    EXPECT_EQ(kRedTile, At(10, 10));
    EXPECT_EQ(kRedTile, At(189, 189));
    EXPECT_EQ(kRedTile, At(15, 100));
    EXPECT_EQ(kWhitePaper, At(9, 100));
    EXPECT_EQ(kWhitePaper, At(100, 190));
}

TEST_F(FormWatermark, APictureThatCannotBeHadDrawsNothing)
{
    m_form.m_watermarkFile = m_folder.Path("missing.bmp");
    EXPECT_FALSE(Draw());
    m_form.m_watermarkFile.Empty();
    EXPECT_FALSE(Draw());
    // A PDF page the page list does not serve: form page 2 of the list "2".
    m_form.m_watermarkFile = m_folder.Write("crest.pdf", "%PDF-1.4\n");
    m_form.m_settings.m_watermarkPages = "2";
    EXPECT_FALSE(Draw(1));
    for (int y : {0, 50, 199})
        for (int x : {0, 50, 199})
            EXPECT_EQ(kWhitePaper, At(x, y));
}

} // namespace
