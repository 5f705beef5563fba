// The image printer: page files named and numbered as the run goes, every rename and write checked, and
// the page painted with its frame, shadow and background.

#include "print/gui/ImagePrinter.h"

#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "print/PrinterContext.h"
#include "print/gui/EnginePrinting.h"
#include "print/gui/ImagePrinterDevice.h"
#include "tests/support/ScratchFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr int kJpeg = 6, kPng = 7, kBmp = 9;

// A printer of Letter paper at 600 dpi that is never printed on.
class CLetterPrinter : public CPrinterDevice
{
public:
    CPrinterDeviceCaps GetCaps() const override
    {
        CPrinterDeviceCaps caps;
        caps.m_nDpiX = caps.m_nDpiY = m_nDpi;
        caps.m_nPhysicalWidth = m_nWidth;
        caps.m_nPhysicalHeight = 6600;
        return caps;
    }
    BOOL StartDoc(LPCTSTR) override { return FALSE; }
    BOOL StartPage() override { return FALSE; }
    BOOL EndPage() override { return FALSE; }
    void EndDoc() override {}
    void AbortDoc() override {}
    int GetLineHeight(const CTextStyle&) override { return 0; }
    void DrawBandText(const CString&, const CRect&, int, const CTextStyle&) override {}

    int m_nDpi = 600;
    int m_nWidth = 5100;
};

class ImagePrinter : public ::testing::Test
{
protected:
    ImagePrinter()
    {
        m_source.m_pDevice = std::make_unique<CLetterPrinter>();
        m_source.m_strPaperName = "Letter, portrait";
    }

    // The image printer for the file, its error text.
    CString Render(const CString& file, int type, int option = 5, int border = 0, BOOL shadow = FALSE,
                   COLORREF background = COLORREF(-1))
    {
        CString error;
        RenderImagePrinter(m_image, error, m_source, file, type, option, border, shadow, background);
        return error;
    }

    // Prints `records` records of `pages` pages each, each record with its suffix when there are more
    // than one; each page a black box in the printing area.
    BOOL Print(int records, int pages)
    {
        CPrintRequest request;
        request.m_strDocumentName = "Tree";
        return PrintOnContext(
            nullptr, request,
            [&](CPrintBodyJob& job) {
                for (int record = 1; record <= records; ++record) {
                    if (records > 1) job.SetFileNameSuffix(("_" + std::to_string(record)).c_str());
                    for (int page = 0; page < pages; ++page) {
                        job.GetCurrentY();
                        CRect box = job.GetPrintableRect();
                        box.DeflateRect(5, 5);
                        job.GetDC().FillSolidRect(&box, RGB(0, 0, 0));
                        job.MoveToPageEnd();
                    }
                }
                return TRUE;
            },
            m_image);
    }

    static std::string GetFileName(const CString& path)
    {
        return std::filesystem::path(path.ToUtf8()).filename().string();
    }

    QImage Load(const std::string& name) const
    {
        return QImage(QString::fromStdString((m_folder / name).string()));
    }

    CScratchFolder m_folder;
    CPrinterContext m_source;
    CPrinterContext m_image;
};

TEST_F(ImagePrinter, SetUpCopiesThePaperAsAnImageWithItsNameAndResolution)
{
    ASSERT_EQ("", Render(m_folder.Path("tree.png"), kPng, 1));
    EXPECT_TRUE(m_image.m_bImagePrinter);
    EXPECT_EQ("PNG printer", m_image.m_strDevice);
    EXPECT_EQ(m_folder.Path("tree.png"), m_image.m_strPort);
    EXPECT_EQ("Letter, portrait", m_image.m_strPaperName);
    EXPECT_EQ("Plain paper", m_image.m_strPaperDescription);
    EXPECT_EQ(55, m_image.m_nLogicalDpiX);
    EXPECT_EQ(CRect(0, 0, 463, 600), m_image.m_rcPaper);
    EXPECT_EQ(m_image.m_rcPaper, m_image.m_rcPrinting);
    ASSERT_EQ(1u, m_image.m_printingAreas.size());

    EXPECT_EQ("unsupported bitmap file extension", Render(m_folder.Path("tree.gif"), 8));
    EXPECT_EQ("margins too large", Render(m_folder.Path("tree.png"), kPng, 0, 300));
    static_cast<CLetterPrinter&>(*m_source.m_pDevice).m_nDpi = 0;
    EXPECT_EQ("cannot determine printer DPI", Render(m_folder.Path("tree.png"), kPng));
    // A page bitmap beyond what can be made (paper of 51,000 by 6,600 inches at 1200 dpi, far more than
    // the address space) is told at set-up, not left to fail the run in silence.
    auto& wide = static_cast<CLetterPrinter&>(*m_source.m_pDevice);
    wide.m_nDpi = 1;
    wide.m_nWidth = 51000;
    EXPECT_EQ("cant create bitmap", Render(m_folder.Path("tree.png"), kPng, 9));
}

TEST_F(ImagePrinter, OnePageIsTheOutputFileAndMorePagesAreNumberedBesideIt)
{
    ASSERT_EQ("", Render(m_folder.Path("tree.png"), kPng));
    ASSERT_TRUE(Print(1, 1));
    EXPECT_EQ(std::vector<std::string>{"tree.png"}, m_folder.Names());
    EXPECT_EQ(QSize(638, 825), Load("tree.png").size());

    m_folder.Clear();
    ASSERT_EQ("", Render(m_folder.Path("tree.png"), kPng));
    ASSERT_TRUE(Print(1, 3));
    EXPECT_EQ((std::vector<std::string>{"tree_1.png", "tree_2.png", "tree_3.png"}), m_folder.Names());
}

TEST_F(ImagePrinter, EachRecordsPagesCarryItsSuffixBeforeThePageNumber)
{
    ASSERT_EQ("", Render(m_folder.Path("tree.jpg"), kJpeg));
    ASSERT_TRUE(Print(3, 2));
    EXPECT_EQ((std::vector<std::string>{"tree_1_1.jpg", "tree_1_2.jpg", "tree_2_1.jpg", "tree_2_2.jpg",
                                        "tree_3_1.jpg", "tree_3_2.jpg"}),
              m_folder.Names());
    EXPECT_FALSE(Load("tree_3_2.jpg").isNull());

    m_folder.Clear();
    ASSERT_EQ("", Render(m_folder.Path("tree.bmp"), kBmp));
    ASSERT_TRUE(Print(2, 1));
    EXPECT_EQ((std::vector<std::string>{"tree_1.bmp", "tree_2.bmp"}), m_folder.Names());
    EXPECT_EQ(QSize(638, 825), Load("tree_2.bmp").size());
}

TEST_F(ImagePrinter, APageLeftByAnEarlierRunIsReplacedNotKept)
{
    m_folder.Write("tree_1.png", "an old page");
    ASSERT_EQ("", Render(m_folder.Path("tree.png"), kPng));
    ASSERT_TRUE(Print(1, 2));
    EXPECT_EQ((std::vector<std::string>{"tree_1.png", "tree_2.png"}), m_folder.Names());
    EXPECT_EQ(QSize(638, 825), Load("tree_1.png").size());
}

// With a check, a file already there is written over (or taken by the first page's numbered name) only
// when the check agrees; a file it keeps ends the run with its bytes as they were. New files are not
// asked about.
TEST_F(ImagePrinter, AFileAlreadyThereIsWrittenOverOnlyWhenTheCheckAgrees)
{
    m_folder.Write("tree.png", "a photo");
    m_folder.Write("tree_1.png", "an old page");
    m_folder.Write("tree_3.png", "kept");
    ASSERT_EQ("", Render(m_folder.Path("tree.png"), kPng));
    auto& device = static_cast<CImagePrinterDevice&>(*m_image.m_pDevice);
    std::vector<std::string> asked;
    device.SetOverwriteCheck([&](const CString& path) {
        asked.push_back(GetFileName(path));
        return GetFileName(path) != "tree_3.png";
    });
    EXPECT_FALSE(Print(1, 3));
    EXPECT_TRUE(device.WasOverwriteRefused());
    EXPECT_EQ((std::vector<std::string>{"tree.png", "tree_1.png", "tree_3.png"}), asked);
    EXPECT_EQ((std::vector<std::string>{"tree_1.png", "tree_2.png", "tree_3.png"}), m_folder.Names());
    EXPECT_EQ("kept", ReadBytes(m_folder.Path("tree_3.png")));
    EXPECT_EQ(QSize(638, 825), Load("tree_2.png").size());
}

TEST_F(ImagePrinter, APageThatCannotBeWrittenFailsTheRunAndLeavesNoPartialFile)
{
    ASSERT_EQ("", Render(m_folder.Path("missing/tree.png"), kPng));
    EXPECT_FALSE(Print(1, 2));
    EXPECT_TRUE(m_folder.Names().empty());

    // The first page's numbered name is taken by a folder: the rename fails, and so does the run.
    std::filesystem::create_directories(m_folder / "tree_1.png" / "inside");
    ASSERT_EQ("", Render(m_folder.Path("tree.png"), kPng));
    EXPECT_FALSE(Print(1, 2));
    EXPECT_EQ((std::vector<std::string>{"tree.png", "tree_1.png"}), m_folder.Names());
}

TEST_F(ImagePrinter, ThePageHasAFrameAShadowAndItsBackgroundAroundWhatWasDrawn)
{
    // 75 dpi Letter is 638 x 825; a border of 10 and the frame make the paper 1..659 by 1..846.
    ASSERT_EQ("", Render(m_folder.Path("tree.png"), kPng, 5, 10, TRUE, RGB(0, 0, 255)));
    ASSERT_TRUE(Print(1, 1));
    const QImage page = Load("tree.png");
    ASSERT_EQ(QSize(661, 848), page.size());
    const QRgb black = qRgb(0, 0, 0), grey = qRgb(127, 127, 127), white = qRgb(255, 255, 255),
               blue = qRgb(0, 0, 255);
    EXPECT_EQ(black, page.pixel(0, 0));
    EXPECT_EQ(black, page.pixel(659, 400));
    EXPECT_EQ(black, page.pixel(300, 846));
    EXPECT_EQ(grey, page.pixel(660, 400));
    EXPECT_EQ(grey, page.pixel(300, 847));
    EXPECT_EQ(white, page.pixel(660, 0));
    EXPECT_EQ(white, page.pixel(0, 847));
    EXPECT_EQ(blue, page.pixel(1, 1));
    EXPECT_EQ(blue, page.pixel(15, 15));
    // The drawing: the printing area less 5 pixels.
    EXPECT_EQ(black, page.pixel(16, 16));

    // No background, no frame: white paper to the edge.
    m_folder.Clear();
    ASSERT_EQ("", Render(m_folder.Path("tree.png"), kPng, 5, 10));
    ASSERT_TRUE(Print(1, 1));
    const QImage plain = Load("tree.png");
    ASSERT_EQ(QSize(658, 845), plain.size());
    EXPECT_EQ(white, plain.pixel(0, 0));
    EXPECT_EQ(black, plain.pixel(15, 15));
}

} // namespace
