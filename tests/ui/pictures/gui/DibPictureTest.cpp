// The DIB picture: loading BMP and JPEG pictures with their fade, ink and mask, its sizes and names,
// drawing and saving it.

#include "ui/pictures/gui/DibPicture.h"
#include "ui/pictures/gui/PdfPageSource.h"
#include "platform/base/Exception.h"
#include "platform/gui/DC.h"
#include "platform/gui/DibSection.h"
#include "platform/gui/ReferencePrinter.h"
#include "tests/pictures/BmpFixtures.h"
#include "tests/pictures/JpegFixtures.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/NeededTools.h"
#include "tests/support/ShellQuoted.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
// Passed as the ink to mean that black keeps its own colour, apart from any fade.
constexpr COLORREF kNoInk = 0xFFFFFFFF;

// Loads a picture from bytes in memory, with one resolution for both directions. The defaults ask
// for no ink, no fade (1.0), no mask and no resolution, so a test names just what it changes.
BOOL LoadBytes(CDibPicture& picture, const std::string& bytes, COLORREF ink = kNoInk, double fade = 1.0,
               int makeMask = 0, int resolution = 0, double scale = 1.0)
{
    return picture.LoadMemory(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), resolution,
                              resolution, scale, ink, fade, makeMask);
}

// Reads the colour table back as COLORREF values, which compare with ==, while RGBQUAD has no such
// operator and stores blue first. The vector is sized by the picture's own colour count.
std::vector<COLORREF> Table(const CDibPicture& picture)
{
    std::vector<RGBQUAD> entries(size_t(picture.GetColourCount()));
    EXPECT_TRUE(picture.GetColourTable(entries.data(), int(entries.size())));
    std::vector<COLORREF> colours;
    for (const RGBQUAD& e : entries)
        colours.push_back(RGB(e.rgbRed, e.rgbGreen, e.rgbBlue));
    return colours;
}

// Gives the address of the first stored row, taken from the BITMAP that GetObject fills in. The
// memory belongs to the picture's bitmap, so the pointer is good only until the picture is loaded
// again or destroyed.
const BYTE* Pixels(const CDibPicture& picture)
{
    BITMAP bitmap{};
    picture.GetObject(sizeof bitmap, &bitmap);
    return static_cast<const BYTE*>(bitmap.bmBits);
}

// An image to draw on, filled with one colour, and a DC on it.
struct CCanvas
{
    // Declared before the DC, so the image is made first and destroyed last; the DC paints on it
    // for as long as it is attached.
    QImage m_image;
    CDC m_dc;

    CCanvas(int width, int height, QRgb fill) : m_image(width, height, QImage::Format_RGB32)
    {
        m_image.fill(fill);
        m_dc.Attach(&m_image);
    }
    // Reads one pixel as a COLORREF. The DC is deleted first so that painting on the image has
    // ended before it is read, which means that all the drawing a test wants to see must come
    // before its first call.
    COLORREF At(int x, int y)
    {
        m_dc.DeleteDC();
        const QRgb p = m_image.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }
};

// A 2 x 2 picture of 24 bits stored top-down: top row red, green; bottom row blue, white.
CBmpFixture TopDownBmp()
{
    CBmpFixture bmp;
    bmp.m_nBits = 24;
    // A negative height marks the rows as stored from the top down.
    bmp.m_nHeight = -2;
    // Each pixel is blue, green, red, and each row of 6 bytes is padded with two zeros to 8, a
    // multiple of 4. Red is therefore 0, 0, 255, and the bottom row starts at byte 8.
    bmp.m_pixels = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
    return bmp;
}

} // namespace

TEST(DibPicture, IsABitmapThatIsNeverMadeByClassName)
{
    CDibPicture picture;
    EXPECT_TRUE(picture.IsKindOf(RUNTIME_CLASS(CBitmap)));
    EXPECT_TRUE(picture.IsKindOf(RUNTIME_CLASS(CGdiObject)));
    EXPECT_FALSE(picture.IsKindOf(RUNTIME_CLASS(CPalette)));
    EXPECT_EQ(picture.GetRuntimeClass(), RUNTIME_CLASS(CDibPicture));
    // No creation function: the framework makes no object of it (it raises its memory exception).
    EXPECT_EQ(RUNTIME_CLASS(CDibPicture)->m_pfnCreateObject, nullptr);
    EXPECT_THROW(RUNTIME_CLASS(CDibPicture)->CreateObject(), CMemoryException);
}

TEST(DibPicture, JpegsBecomeGreyOrFullColourSections)
{
    CDibPicture grey;
    ASSERT_TRUE(LoadBytes(grey, EncodeJpeg(8, 8, 1, JCS_GRAYSCALE, SolidSamples(8, 8, {77}))));
    EXPECT_EQ(grey.GetHeader()->biBitCount, 8);
    const std::vector<COLORREF> table = Table(grey);
    ASSERT_EQ(table.size(), 256u);
    // Entry i of the table is the grey of level i, so the samples can serve as indexes unchanged.
    EXPECT_EQ(table[200], RGB(200, 200, 200));
    AddTerm("colour", "colour", 0);
    EXPECT_EQ(grey.GetColourDepthName(), CString("256 colour bitmap"));
    // The depth name is put together from the term table each time it is asked for, so a new term
    // changes the name of a picture already loaded.
    AddTerm("colour", "color", 0);
    EXPECT_EQ(grey.GetColourDepthName(), CString("256 color bitmap"));
    // Puts the term back, because the table outlives this test and others here expect "colour".
    AddTerm("colour", "colour", 0);

    CDibPicture cmyk;
    // The samples are inverted ink: 255 is none and 0 is full. Only magenta is printed here, so
    // green comes out near 0 and red near 255, with a margin of 3 as JPEG is lossy.
    ASSERT_TRUE(LoadBytes(cmyk, EncodeJpeg(8, 8, 4, JCS_CMYK, SolidSamples(8, 8, {255, 0, 255, 255}))));
    EXPECT_EQ(cmyk.GetHeader()->biBitCount, 24);
    EXPECT_EQ(cmyk.GetColourDepthName(), CString("full colour bitmap"));
    EXPECT_NEAR(Pixels(cmyk)[1], 0, 3);
    EXPECT_NEAR(Pixels(cmyk)[2], 255, 3);

    CDibPicture empty;
    EXPECT_FALSE(LoadBytes(empty, std::string()));
    EXPECT_FALSE(empty.IsLoaded());
    EXPECT_FALSE(empty.GetHeader());
}

TEST(DibPicture, FadeAndInkChangeTheColourTable)
{
    // Each case gives the ink and fade to load with, then the two table entries expected. A fade
    // of 0.5 moves black halfway to white, 127.5 cut to 127, and white has nowhere further to go.
    // The high byte of 0xFF000000 does not reach the table: the entry stays plain black.
    const struct
    {
        COLORREF ink;
        double fade;
        COLORREF black;
        COLORREF white;
    } cases[] = {
        {kNoInk, 0.5, RGB(127, 127, 127), RGB(255, 255, 255)},
        {kRed, 1.0, RGB(0, 0, 0), RGB(255, 255, 255)},   // no fade: no ink either
        {kRed, 1.004, RGB(0, 0, 0), RGB(255, 255, 255)}, // within 0.005 of 1
        {kRed, 0.0, kRed, RGB(255, 255, 255)},           // no fade, but the ink
        {0xFF000000, 0.0, RGB(0, 0, 0), RGB(255, 255, 255)},
    };
    for (const auto& c : cases) {
        CDibPicture picture;
        ASSERT_TRUE(LoadBytes(picture, TwoColourBmp().Bytes(), c.ink, c.fade));
        EXPECT_EQ(Table(picture), (std::vector<COLORREF>{c.black, c.white})) << c.fade;
        EXPECT_EQ(picture.GetColourDepthName(), CString("monochrome bitmap"));
        // 8 bytes of pixels and twice the 40-byte header with two entries.
        EXPECT_EQ(picture.GetMemoryCost(), 8u + 2 * (40 + 4 * 2));
    }
}

TEST(DibPicture, TrueColourPixelsFadeOverEveryRow)
{
    CDibPicture topDown;
    ASSERT_TRUE(LoadBytes(topDown, TopDownBmp().Bytes(), kNoInk, 0.5));
    const BYTE* p = Pixels(topDown);
    // Red (0, 0, 255 stored) to (127, 127, 255); on the bottom row, white stays white.
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2]}), (std::vector<int>{127, 127, 255}));
    // Byte 8 is the start of the second row, after the padding. Its first pixel is blue, stored
    // 255, 0, 0, so the full channel stays and the other two rise to 127.
    EXPECT_EQ((std::vector<int>{p[8], p[9], p[10]}), (std::vector<int>{255, 127, 127}));
    EXPECT_EQ(topDown.GetColourDepthName(), CString("full colour bitmap"));

    CBmpFixture high;
    high.m_nBits = 16;
    high.m_nHeight = 1;
    high.m_pixels = {0, 0, 0xFF, 0x7F, 0, 0, 0, 0}; // black, white
    CDibPicture picture;
    ASSERT_TRUE(LoadBytes(picture, high.Bytes(), kNoInk, 0.5));
    // The 16-bit pixel is stored low byte first, so the second byte is shifted up by 8.
    const int faded = Pixels(picture)[0] | Pixels(picture)[1] << 8;
    // Without masks a 16-bit pixel holds 5 bits a channel. Black fades halfway to 31, and 15.5 is
    // cut to 15 in each.
    EXPECT_EQ(faded, 15 << 10 | 15 << 5 | 15);
    EXPECT_EQ(picture.GetColourDepthName(), CString("64k colour bitmap"));

    // 5-6-5 colour masks (with a colour count that only suggests a palette): each channel fades toward its
    // own full value.
    CBmpFixture masked = high;
    masked.m_nCompression = BI_BITFIELDS;
    // The masks stand where the colour table would be, low byte first: 0xF800 for red, 0x07E0 for
    // green and 0x001F for blue.
    masked.m_table = {{0x00, 0xF8, 0, 0}, {0xE0, 0x07, 0, 0}, {0x1F, 0, 0, 0}}; // the masks, as bytes
    masked.m_pixels = {0, 0, 0, 0};
    CDibPicture fiveSixFive;
    ASSERT_TRUE(LoadBytes(fiveSixFive, masked.Bytes(), kNoInk, 0.5));
    // Green has 6 bits here, so half of its 63 is 31, while red and blue reach 15 of 31. Treating
    // the pixel as 5-5-5 would put the bits in the wrong places.
    EXPECT_EQ(Pixels(fiveSixFive)[0] | Pixels(fiveSixFive)[1] << 8, 15 << 11 | 31 << 5 | 15);
    // The three entries are masks and not colours, so they are not counted.
    EXPECT_EQ(fiveSixFive.GetColourCount(), 0);
}

TEST(DibPicture, TopDownPictureDrawsTheRightWayUpStretchedOrNot)
{
    CDibPicture picture;
    ASSERT_TRUE(LoadBytes(picture, TopDownBmp().Bytes()));
    // Scale 1 copies pixel for pixel and scale 3 stretches to 6 x 6, the whole canvas. A new
    // canvas is needed for each, since reading it ends its DC.
    for (int scale : {1, 3}) {
        CCanvas canvas(6, 6, qRgb(0, 0, 0));
        const CRect destination(0, 0, 2 * scale, 2 * scale);
        EXPECT_EQ(picture.Draw(&canvas.m_dc, destination, destination, CPoint(), 0, nullptr, nullptr), TRUE);
        EXPECT_EQ(canvas.At(0, 0), RGB(255, 0, 0)) << scale;
        // The second picture column starts at x = scale, so this is the first pixel past the edge
        // between red and green.
        EXPECT_EQ(canvas.At(scale, 0), RGB(0, 255, 0)) << scale;
        EXPECT_EQ(canvas.At(0, scale), RGB(0, 0, 255)) << scale;
        EXPECT_EQ(canvas.At(2 * scale - 1, 2 * scale - 1), RGB(255, 255, 255)) << scale;
    }
}

TEST(DibPicture, DrawIsClippedAndMovedByTheOrigin)
{
    CDibPicture picture;
    ASSERT_TRUE(LoadBytes(picture, TopDownBmp().Bytes()));
    CCanvas canvas(6, 6, qRgb(0, 0, 0));
    // Drawn at (3, 3) to (5, 5) less the origin (1, 1), clipped to its left column.
    EXPECT_EQ(
        picture.Draw(&canvas.m_dc, CRect(3, 3, 5, 5), CRect(0, 0, 4, 10), CPoint(1, 1), 0, nullptr, nullptr),
        TRUE);
    // The origin is taken from the clip as well as from the destination. The picture lands on (2,
    // 2) to (4, 4) and the clip's right edge moves from 4 to 3, leaving column 2 alone.
    EXPECT_EQ(canvas.At(2, 2), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(2, 3), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(3, 2), RGB(0, 0, 0)) << "clipped";
    CCanvas untouched(4, 4, qRgb(0, 0, 0));
    // A clip that misses the destination still counts as success, though nothing is painted; 0 is
    // kept for a picture with nothing loaded.
    EXPECT_EQ(
        picture.Draw(&untouched.m_dc, CRect(0, 0, 2, 2), CRect(5, 5, 6, 6), CPoint(), 0, nullptr, nullptr),
        1);
    EXPECT_EQ(untouched.At(0, 0), RGB(0, 0, 0));
    CDibPicture empty;
    EXPECT_EQ(
        empty.Draw(&untouched.m_dc, CRect(0, 0, 2, 2), CRect(0, 0, 2, 2), CPoint(), 0, nullptr, nullptr), 0);
}

TEST(DibPicture, MaskedPictureDrawsOnlyItsInk)
{
    CDibPicture masked;
    // A fade of 0.0 with an ink turns the black entry into pure red, and the last argument asks
    // for a mask that makes the white entry see-through.
    ASSERT_TRUE(LoadBytes(masked, TwoColourBmp().Bytes(), kRed, 0.0, 1));
    EXPECT_TRUE(masked.HasMask());
    EXPECT_EQ(masked.GetInkColour(), kRed);
    // Unlike the ink, black and white, so a pixel that was wrongly painted or combined with the
    // background shows up.
    const QRgb background = qRgb(0, 128, 255);
    CCanvas canvas(2, 2, background);
    EXPECT_EQ(masked.Draw(&canvas.m_dc, CRect(0, 0, 2, 2), CRect(0, 0, 2, 2), CPoint(), 0, nullptr, nullptr),
              1);
    EXPECT_EQ(canvas.At(0, 0), kRed);
    // This pixel is white in the picture, so the background is left as it was.
    EXPECT_EQ(canvas.At(1, 0), RGB(0, 128, 255));
    EXPECT_EQ(canvas.At(0, 1), RGB(0, 128, 255));
    EXPECT_EQ(canvas.At(1, 1), kRed);

    // Without a white entry there is nothing to see through: the picture draws whole.
    CBmpFixture noWhite = TwoColourBmp();
    // RGBQUAD lists blue first, so this entry is green.
    noWhite.m_table[1] = RGBQUAD{0, 255, 0, 0};
    CDibPicture plain;
    ASSERT_TRUE(LoadBytes(plain, noWhite.Bytes(), kNoInk, 1.0, 1));
    // Asking for a mask is not enough to get one: the load succeeds, but the mask is left out.
    EXPECT_FALSE(plain.HasMask());
    CCanvas whole(2, 2, background);
    plain.Draw(&whole.m_dc, CRect(0, 0, 2, 2), CRect(0, 0, 2, 2), CPoint(), 0, nullptr, nullptr);
    EXPECT_EQ(whole.At(1, 0), RGB(0, 255, 0));
}

TEST(DibPicture, BmpLoadRefusalsLeaveThePictureEmpty)
{
    CBmpFixture core = TwoColourBmp();
    core.m_nHeaderSize = 12;
    CBmpFixture twoBits = TwoColourBmp();
    twoBits.m_nBits = 2;
    // A 12-byte header, a depth of 2 bits and a file that ends after its signature are each
    // refused.
    for (const std::string& bytes : {core.Bytes(), twoBits.Bytes(), std::string("BM")}) {
        CDibPicture picture;
        // A good picture is loaded first, so that the refused load has to clear it and not merely
        // leave an empty object empty.
        ASSERT_TRUE(LoadBytes(picture, TwoColourBmp().Bytes()));
        EXPECT_FALSE(LoadBytes(picture, bytes));
        EXPECT_FALSE(picture.IsLoaded());
    }
    // Pixels cut short: the rest stays as the section began, zero.
    const std::string whole = TopDownBmp().Bytes();
    CDibPicture cut;
    // The last 8 bytes are exactly the bottom row with its padding, so the load still succeeds
    // with the top row intact.
    ASSERT_TRUE(LoadBytes(cut, whole.substr(0, whole.size() - 8)));
    EXPECT_EQ(Pixels(cut)[2], 255);
    // This byte would be 255, the blue of the bottom left pixel, had the row been read.
    EXPECT_EQ(Pixels(cut)[8], 0);
}

TEST(DibPicture, SizesFollowTheResolutionAndIgnoreTheScale)
{
    CDibPicture picture;
    ASSERT_TRUE(LoadBytes(picture, TopDownBmp().Bytes(), kNoInk, 1.0, 0, 0, 2.0));
    // With no resolution the size is the pixel count, whatever device resolution is asked for, and
    // the inches are given as 1.0.
    EXPECT_EQ(picture.GetSize(300, 300), CSize(2, 2));
    EXPECT_EQ(picture.GetWidthInches(), 1.0);
    EXPECT_EQ(picture.GetHeightInches(), 1.0);
    for (double scale : {1.0, 2.0}) {
        ASSERT_TRUE(LoadBytes(picture, TopDownBmp().Bytes(), kNoInk, 1.0, 0, 96, scale));
        EXPECT_EQ(picture.GetSize(1000, 300), CSize(21, 6)) << scale; // 20.83 and 6.25, rounded
        EXPECT_DOUBLE_EQ(picture.GetWidthInches(), 2.0 / 96);
        // The scale is kept for the caller to ask for, but it enters neither the size nor the
        // inches.
        EXPECT_EQ(picture.GetScale(), scale);
    }
}

TEST(DibPicture, LoadFileReadsRegularFilesOnlyAndAsksForPdfPagesOnlyWithAPage)
{
    CScratchFolder folder;
    int renders = 0;
    CPdfPageRequest asked;
    // Stands in for the PDF renderer: it counts the calls, keeps the last request and hands back a
    // 4 x 4 bitmap of 24 bits with an empty string. It holds references to locals of this test, so
    // it has to be taken out again before they go.
    SetPdfPageRenderer([&](const CPdfPageRequest& request, HBITMAP& bitmap) {
        ++renders;
        asked = request;
        const BITMAPINFOHEADER header{40, 4, 4, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        bitmap =
            CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, nullptr);
        return CString();
    });

    CDibPicture picture;
    const CString jpeg =
        folder.Write("grey.jpg", EncodeJpeg(8, 4, 1, JCS_GRAYSCALE, SolidSamples(8, 4, {9})));
    ASSERT_TRUE(picture.LoadFile(jpeg, 0, 0, 1.0, 0, 1, -1, kNoInk, 1.0, 0));
    EXPECT_EQ(picture.GetSize(96, 96), CSize(8, 4));
    const CString bmp = folder.Write("mono.bmp", TwoColourBmp().Bytes());
    // Page 0 would allow a PDF request, but the file is recognised as a BMP first and the renderer
    // is not called.
    ASSERT_TRUE(picture.LoadFile(bmp, 0, 0, 1.0, 0, 1, 0, kNoInk, 0.5, 0));
    EXPECT_EQ(Table(picture)[0], RGB(127, 127, 127));
    EXPECT_EQ(renders, 0);

    // Opening a pipe for reading waits for a writer, and none ever comes here, so the load must
    // turn it down without such an open. /dev/zero in the list below would never reach an end.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    // Larger than any picture within the caps may be (sparse: it takes no room).
    folder.Write("huge.bmp", TwoColourBmp().Bytes());
    // The file begins with a valid BMP and grows to 300 MiB, so its size is the reason for the
    // refusal and not its content.
    std::filesystem::resize_file(folder / "huge.bmp", std::uintmax_t(300) << 20);
    const CString notPictures[] = {folder.Path(),
                                   folder.Path("pipe"),
                                   "/dev/zero",
                                   folder.Path("missing.bmp"),
                                   folder.Write("text.bmp", "not a picture"),
                                   folder.Path("huge.bmp")};
    // The same picture is used throughout; it still holds the BMP before the first path, which
    // that refusal must clear.
    for (const CString& path : notPictures) {
        EXPECT_FALSE(picture.LoadFile(path, 0, 0, 1.0, 0, 1, -1, kNoInk, 1.0, 0)) << path.ToUtf8();
        EXPECT_FALSE(picture.IsLoaded());
    }
    EXPECT_EQ(renders, 0) << "a negative page never asks for a PDF page";

    // The file is no BMP or JPEG, and this time a page is given, so the load turns to the
    // renderer.
    ASSERT_TRUE(picture.LoadFile(folder.Path("text.bmp"), 0, 0, 2.0, 0, 1, 3, kNoInk, 1.0, 0));
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(asked.m_nPage, 3);
    // The scale of 2.0 doubles the 300 dots per inch for rendering, while the picture goes on
    // reporting 300 as its resolution.
    EXPECT_EQ(asked.m_nDotsPerInchX, 600);
    EXPECT_TRUE(picture.IsPdfPage());
    EXPECT_EQ(picture.GetResolution(), CSize(300, 300));
    EXPECT_EQ(picture.GetColourDepthName(), CString("PDF File"));
    // The setting is checked before the renderer is called, so the count stays at 1.
    picture.SetPdfAllowed(FALSE);
    EXPECT_FALSE(picture.LoadFile(folder.Path("text.bmp"), 0, 0, 1.0, 0, 1, 3, kNoInk, 1.0, 0));
    EXPECT_EQ(renders, 1);
    SetPdfPageRenderer(nullptr);
    picture.SetPdfAllowed(TRUE);
    // PDF pages are allowed again, but with no renderer set the load fails.
    EXPECT_FALSE(picture.LoadFile(folder.Path("text.bmp"), 0, 0, 1.0, 0, 1, 3, kNoInk, 1.0, 0));
}

TEST(DibPicture, SavesAsImageFiles)
{
    CScratchFolder folder;
    CDibPicture grey;
    ASSERT_TRUE(LoadBytes(grey, EncodeJpeg(8, 8, 1, JCS_GRAYSCALE, SolidSamples(8, 8, {77}))));
    // The number picks the format: 9, 6 and 7 write BMP, JPEG and PNG below, while 8 is refused
    // and leaves no file behind.
    EXPECT_FALSE(grey.SaveAsImageFile(folder.Path("x.bin"), 8));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{});

    ASSERT_TRUE(grey.SaveAsImageFile(folder.Path("grey.bmp"), 9));
    const std::string bmp = ReadBytes(folder.Path("grey.bmp"));
    ASSERT_GT(bmp.size(), 14u);
    // Bytes 10 and 11 are the low half of the offset to the pixels: 14 for the file header, 40 for
    // the info header and 256 entries of 4 bytes make 1078.
    EXPECT_EQ(BYTE(bmp[10]) | BYTE(bmp[11]) << 8, 1078);
    ASSERT_TRUE(grey.SaveAsImageFile(folder.Path("grey.jpg"), 6));
    REQUIRE_TOOL("jpeginfo");
    EXPECT_EQ(std::system(
                  ("jpeginfo -c " + ShellQuoted(folder.Path("grey.jpg").ToUtf8()) + " > /dev/null").c_str()),
              0);

    CBmpFixture deep;
    deep.m_nBits = 32;
    // Four pixels of 4 bytes; at 32 bits a row needs no padding.
    deep.m_pixels.assign(16, 0x40);
    CDibPicture picture;
    ASSERT_TRUE(LoadBytes(picture, deep.Bytes()));
    ASSERT_TRUE(picture.SaveAsImageFile(folder.Path("deep.bmp"), 9));
    const std::string saved = ReadBytes(folder.Path("deep.bmp"));
    EXPECT_EQ(BYTE(saved[10]), 54);
    // Byte 28 is the bit count, 14 bytes into the info header. The 32-bit picture is written with
    // 24 bits, and with no table its pixels start at 14 + 40 = 54.
    EXPECT_EQ(BYTE(saved[28]), 24);
    ASSERT_TRUE(picture.SaveAsImageFile(folder.Path("deep.png"), 7));
    REQUIRE_TOOL("pngcheck");
    EXPECT_EQ(std::system(
                  ("pngcheck -q " + ShellQuoted(folder.Path("deep.png").ToUtf8()) + " > /dev/null").c_str()),
              0);
    // PNG is written, never read: it is no picture format of its own.
    CDibPicture reread;
    EXPECT_FALSE(reread.LoadFile(folder.Path("deep.png"), 0, 0, 1.0, 0, 1, -1, kNoInk, 1.0, 0));

    CDibPicture empty;
    // Nothing is loaded, so the save fails before a file is made.
    EXPECT_FALSE(empty.SaveAsImageFile(folder.Path("empty.bmp"), 9));
    EXPECT_FALSE(PathExists(folder.Path("empty.bmp")));
}

TEST(DibPicture, MaskedPictureShowsOnThePrintedSheet)
{
    CDibPicture masked;
    ASSERT_TRUE(LoadBytes(masked, TwoColourBmp().Bytes(), kRed, 0.0, 1));
    // The sheet scaled onto a small image: 2 x 2 picture pixels of 600 device pixels each.
    QImage sheet(496, 701, QImage::Format_RGB32);
    sheet.fill(qRgb(0, 128, 255));
    {
        // The inner block ends the printer DC's life before the sheet's pixels are read, as the
        // later block does for the PDF before its file is read.
        CReferencePrinterDC printer(EReferencePaper::A4, &sheet);
        ASSERT_GT(printer.StartDoc("sheet"), 0);
        ASSERT_GT(printer.StartPage(), 0);
        // 1200 device pixels across two picture pixels give 600 to each.
        const CRect destination(0, 0, 1200, 1200);
        EXPECT_EQ(masked.Draw(&printer, destination, destination, CPoint(), 0, nullptr, nullptr), 1);
        printer.EndPage();
        printer.EndDoc();
    }
    // A PDF cannot combine with what it holds (the layer's test of the mask pair on such a surface plays
    // a recorded picture back); here the masked picture is printed into one.
    CScratchFolder folder;
    {
        CReferencePrinterDC pdf(EReferencePaper::A4, folder.Path("sheet.pdf"));
        ASSERT_GT(pdf.StartDoc("sheet"), 0);
        ASSERT_GT(pdf.StartPage(), 0);
        const CRect destination(0, 0, 1200, 1200);
        EXPECT_EQ(masked.Draw(&pdf, destination, destination, CPoint(), 0, nullptr, nullptr), 1);
        pdf.EndPage();
        pdf.EndDoc();
    }
    // Only the signature is checked here, which shows that a PDF was written; the colours are
    // checked on the sheet image.
    EXPECT_EQ(ReadBytes(folder.Path("sheet.pdf")).substr(0, 5), "%PDF-");

    // One picture pixel is about 60 sheet pixels; look at the middle of each.
    const int first = 10 + 30, second = 10 + 90;
    // Picture pixels of 60 have their middles at 30 and 90, well away from blurred edges. Red is
    // expected on the diagonal and the sheet's own colour in the two see-through corners.
    EXPECT_EQ(sheet.pixel(first, first), qRgb(255, 0, 0));
    EXPECT_EQ(sheet.pixel(second, first), qRgb(0, 128, 255));
    EXPECT_EQ(sheet.pixel(first, second), qRgb(0, 128, 255));
    EXPECT_EQ(sheet.pixel(second, second), qRgb(255, 0, 0));
}
