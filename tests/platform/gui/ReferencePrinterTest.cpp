/*
 * Checks a printer device context that needs no printer: the capabilities it answers for A4 and
 * Letter, and its output when it has no surface, writes a PDF or draws on an image. The output
 * tests draw in an inner block, so that the context is gone before its result is read. The last
 * test looks at the names of the printers installed on the machine.
 */
#include "DrawFixture.h"

#include "platform/gui/Font.h"
#include "platform/gui/ReferencePrinter.h"

#include <QFile>
#include <QTemporaryDir>

TEST(ReferencePrinter, AnswersAsA600DpiLaserPrinter)
{
    // The printable area is the sheet less a margin of 100 pixels on each side: 4961 - 200 = 4761.
    // The sizes in millimetres are those of the printable area, rounded: 4761 / 600 * 25.4 =
    // 201.55 gives 202.
    const struct
    {
        int index;
        int a4;
        int letter;
    } cases[] = {
        {TECHNOLOGY, DT_RASPRINTER, DT_RASPRINTER},
        {LOGPIXELSX, 600, 600},
        {LOGPIXELSY, 600, 600},
        {PHYSICALWIDTH, 4961, 5100}, // 210 mm is 4960.6 pixels
        {PHYSICALHEIGHT, 7016, 6600},
        {PHYSICALOFFSETX, 100, 100},
        {PHYSICALOFFSETY, 100, 100},
        {HORZRES, 4761, 4900},
        {VERTRES, 6816, 6400},
        {HORZSIZE, 202, 207},
        {VERTSIZE, 289, 271},
        {NUMCOLORS, -1, -1},
    };
    CReferencePrinterDC a4(EReferencePaper::A4), letter(EReferencePaper::Letter);
    for (const auto& c : cases) {
        EXPECT_EQ(a4.GetDeviceCaps(c.index), c.a4) << c.index;
        EXPECT_EQ(letter.GetDeviceCaps(c.index), c.letter) << c.index;
    }
    EXPECT_TRUE(a4.IsPrinting());

    // Measuring works without a surface; drawing goes nowhere.
    CRect rect(0, 0, 1000, 0);
    EXPECT_GT(a4.DrawText("Measured", -1, &rect, DT_CALCRECT), 0);
    EXPECT_GT(rect.Width(), 0);
    EXPECT_FALSE(a4.Rectangle(0, 0, 10, 10));
}

TEST(ReferencePrinter, WritesPagesIntoAPdf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("out.pdf"));
    {
        CReferencePrinterDC dc(EReferencePaper::A4, CString::FromUtf8(path.toStdString()));
        EXPECT_GT(dc.StartDoc("Test document"), 0);
        for (int page = 0; page < 2; ++page) {
            EXPECT_GT(dc.StartPage(), 0);
            // In this mode a unit is a tenth of a millimetre and y grows upwards, so going down
            // the page takes negative values.
            dc.SetMapMode(MM_LOMETRIC);
            dc.Rectangle(0, 0, 1000, -500);
            dc.TextOut(100, -100, "Pedigree", 8);
            EXPECT_GT(dc.EndPage(), 0);
        }
        EXPECT_GT(dc.EndDoc(), 0);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The line end keeps the page tree's "/Type /Pages" out of the count.
    EXPECT_EQ(bytes.count("/Type /Page\n"), 2) << bytes.left(2000).constData();
}

TEST(ReferencePrinter, DrawsTheSheetScaledOntoAnImage)
{
    // A tenth of the sheet's pixels: the printable area starts 10 pixels in.
    QImage image(496, 702, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        CReferencePrinterDC dc(EReferencePaper::A4, &image);
        dc.SelectStockObject(BLACK_BRUSH);
        // The 1000 printer pixels become 100 on the image, from 10 to 110, so x = 60 is black
        // while 8 and 112 stay white.
        dc.Rectangle(0, 0, 1000, 1000);
    }
    EXPECT_EQ(image.pixel(60, 60), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(8, 60), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(112, 60), qRgb(255, 255, 255));
}

TEST(ReferencePrinter, ListsInstalledPrinters)
{
    // None on a build machine; the answer only has to be well formed.
    for (const CString& name : GetInstalledPrinterNames())
        EXPECT_FALSE(name.IsEmpty());
}
