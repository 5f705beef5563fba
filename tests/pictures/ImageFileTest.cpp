// Writing images as BMP, JPEG, PNG and icon files, byte by byte and through the formats' own checkers.

#include "pictures/ImageFile.h"
#include "pictures/JpegReader.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/NeededTools.h"
#include "tests/support/ShellQuoted.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The cast to BYTE keeps a char above 0x7F from being sign-extended into the higher bytes. Nothing
// checks the position, so a test compares the file's size before it reads fields.
DWORD Dword(const std::string& bytes, size_t at)
{
    return DWORD(BYTE(bytes[at])) | DWORD(BYTE(bytes[at + 1])) << 8 | DWORD(BYTE(bytes[at + 2])) << 16 |
           DWORD(BYTE(bytes[at + 3])) << 24;
}

WORD Word(const std::string& bytes, size_t at)
{
    return WORD(BYTE(bytes[at]) | BYTE(bytes[at + 1]) << 8);
}

// The checker's verbose report of a file, or nothing when it finds fault with it.
std::string CheckerReport(const std::string& command, const CScratchFolder& folder, const CString& path)
{
    // Each call overwrites the same report, which lies in the scratch folder and would turn up in
    // a list of its names.
    const std::string report = (folder / "report.txt").string();
    // Both paths are quoted for the shell, and error output joins the report. A non-zero status
    // gives an empty string, so a search for an expected phrase then fails.
    const int status = std::system(
        (command + " " + ShellQuoted(path.ToUtf8()) + " > " + ShellQuoted(report) + " 2>&1").c_str());
    const std::string text = ReadBytes(CString::FromUtf8(report));
    return status == 0 ? text : std::string();
}

// Needs an image of 8 bits, which has 256 entries; at 24 bits GetPalette gives null.
void FillGreyPalette(CImageFile& image)
{
    RGBQUAD* palette = image.GetPalette();
    for (int i = 0; i < 256; ++i)
        palette[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
}

} // namespace

TEST(ImageFile, BmpHeadersGiveTheResolutionAndPixelOffset)
{
    CScratchFolder folder;
    const struct
    {
        int bits;
        // The two headers take 14 + 40 = 54 bytes, and a palette of 256 entries adds 1024. Rows
        // are padded to four bytes: three pixels take 9 bytes at 24 bits, stored as 12, and 3
        // bytes at 8 bits, stored as 4.
        DWORD offset;
        DWORD imageSize;
    } cases[] = {{24, 54, 2 * 12}, {8, 1078, 2 * 4}, {32, 54, 2 * 12}};
    for (const auto& c : cases) {
        CImageFile image;
        ASSERT_TRUE(image.Create(3, 2, c.bits, kImageTypeBmp));
        // The first byte of the image's buffer has to come out as the first pixel byte of the
        // file.
        image.GetBits()[0] = 0x5A;
        const CString path = folder.Path("out.bmp");
        ASSERT_TRUE(image.SaveToFile(path, kImageTypeBmp));
        const std::string bytes = ReadBytes(path);
        // Stops on a wrong size, because the reads below index the string directly.
        ASSERT_EQ(bytes.size(), c.offset + c.imageSize) << c.bits;
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(Dword(bytes, 2), bytes.size());
        EXPECT_EQ(Dword(bytes, 6), 0u);
        EXPECT_EQ(Dword(bytes, 10), c.offset);
        EXPECT_EQ(Dword(bytes, 14), 40u);
        EXPECT_EQ(Dword(bytes, 18), 3u);
        EXPECT_EQ(Dword(bytes, 22), 2u);
        EXPECT_EQ(Word(bytes, 26), 1);
        EXPECT_EQ(Word(bytes, 28), c.bits == 32 ? 24 : c.bits) << "32 bits are written as 24";
        EXPECT_EQ(Dword(bytes, 34), c.imageSize);
        EXPECT_EQ(Dword(bytes, 38), 2835u);
        EXPECT_EQ(Dword(bytes, 42), 2835u);
        EXPECT_EQ(BYTE(bytes[c.offset]), 0x5A);
        // Every other pixel byte, a row's padding too, is written as a zero.
        EXPECT_EQ(bytes.substr(c.offset + 1), std::string(c.imageSize - 1, '\0')) << c.bits;
    }
}

TEST(ImageFile, JpegOfGreyPaletteHasOneComponentAndOtherPalettesFail)
{
    CScratchFolder folder;
    CImageFile grey;
    ASSERT_TRUE(grey.Create(16, 8, 8, kImageTypeJpeg));
    FillGreyPalette(grey);
    // Rows of 16 bytes need no padding, so 16 x 8 bytes are the entire picture.
    std::fill(grey.GetBits(), grey.GetBits() + 16 * 8, BYTE(180));
    const CString path = folder.Path("grey.jpg");
    ASSERT_TRUE(grey.SaveToFile(path, kImageTypeJpeg)) << grey.GetLastError().ToUtf8();
    // Asked for after the save, so that saving is checked even where the tool is absent.
    REQUIRE_TOOL("jpeginfo");
    EXPECT_NE(CheckerReport("jpeginfo -c", folder, path).find("8bit"), std::string::npos);
    const std::string bytes = ReadBytes(path);
    BITMAPINFOHEADER decoded{};
    std::vector<BYTE> pixels;
    // The file is read back with the program's own decoder, whose callback sizes the buffer from
    // the header and keeps the header for the checks.
    ASSERT_TRUE(DecodeJpegMemory(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(),
                                 [&](const BITMAPINFOHEADER& header, const RGBQUAD*) {
                                     decoded = header;
                                     pixels.resize(header.biSizeImage);
                                     return pixels.data();
                                 }));
    EXPECT_EQ(decoded.biBitCount, 8);
    EXPECT_NEAR(pixels[0], 180, 2);

    CImageFile coloured;
    ASSERT_TRUE(coloured.Create(16, 8, 8, kImageTypeJpeg));
    FillGreyPalette(coloured);
    // A single entry with unequal channels is enough to refuse the picture, although no pixel was
    // set to use it. The palette decides, not the pixels.
    coloured.GetPalette()[7].rgbRed = 0;
    EXPECT_FALSE(coloured.SaveToFile(folder.Path("coloured.jpg"), kImageTypeJpeg));
    EXPECT_EQ(coloured.GetLastError(), CString("JPEG can save only RGB or GreyScale images"));
    EXPECT_FALSE(PathExists(folder.Path("coloured.jpg"))) << "a failed save leaves no file";
}

TEST(ImageFile, RgbJpegPassesTheChecker)
{
    CScratchFolder folder;
    CImageFile image;
    // Odd sizes on purpose: a row has 99 bytes and one of padding, and neither side is a multiple
    // of the 8 pixels of a JPEG block.
    ASSERT_TRUE(image.Create(33, 17, 24, kImageTypeJpeg));
    for (int i = 0; i < image.GetStride() * 17; ++i)
        image.GetBits()[i] = BYTE(i * 13);
    const CString path = folder.Path("rgb.jpg");
    ASSERT_TRUE(image.SaveToFile(path, kImageTypeJpeg));
    REQUIRE_TOOL("jpeginfo");
    const std::string report = CheckerReport("jpeginfo -c", folder, path);
    // The spaces belong to the checker's column layout and have to match exactly.
    EXPECT_NE(report.find("33 x   17 24bit"), std::string::npos) << report;
    EXPECT_NE(report.find(" OK"), std::string::npos) << report;
}

TEST(ImageFile, PngIsRgbWithoutAlphaOrATwoEntryPaletteWithoutTransparency)
{
    CScratchFolder folder;
    CImageFile rgb;
    ASSERT_TRUE(rgb.Create(5, 3, 24, kImageTypePng));
    const CString rgbPath = folder.Path("rgb.png");
    ASSERT_TRUE(rgb.SaveToFile(rgbPath, kImageTypePng));
    REQUIRE_TOOL("pngcheck");
    const std::string rgbReport = CheckerReport("pngcheck -v", folder, rgbPath);
    EXPECT_NE(rgbReport.find("5 x 3 image, 24-bit RGB, non-interlaced"), std::string::npos) << rgbReport;

    CImageFile mono;
    ASSERT_TRUE(mono.Create(9, 4, 1, kImageTypePng));
    // Entry 0 is left as Create made it, and this one becomes white.
    mono.GetPalette()[1] = RGBQUAD{255, 255, 255, 0};
    const CString monoPath = folder.Path("mono.png");
    ASSERT_TRUE(mono.SaveToFile(monoPath, kImageTypePng));
    const std::string monoReport = CheckerReport("pngcheck -v", folder, monoPath);
    EXPECT_NE(monoReport.find("1-bit palette"), std::string::npos) << monoReport;
    EXPECT_NE(monoReport.find("2 palette entries"), std::string::npos) << monoReport;
    // An empty report would pass here as well; the two searches above rule that out.
    EXPECT_EQ(monoReport.find("tRNS"), std::string::npos) << monoReport;
}

TEST(ImageFile, IconOfUpTo255PixelsAndEightBits)
{
    CScratchFolder folder;
    CImageFile icon;
    ASSERT_TRUE(icon.Create(255, 255, 8, kImageTypeIcon));
    const CString path = folder.Path("out.ico");
    ASSERT_TRUE(icon.SaveToFile(path, kImageTypeIcon));
    const std::string bytes = ReadBytes(path);
    // A row of 255 one-byte pixels is padded to 256. In the mask 255 bits take 32 bytes, which is
    // a multiple of four.
    const DWORD stride = 256, maskStride = 32;
    const DWORD resource = 40 + 1024 + 255 * stride + 255 * maskStride;
    // A 6-byte directory and one 16-byte entry come first. The resource has 40 + 1024 + 65,280 +
    // 8,160 = 74,504 bytes, so the file has 74,526.
    ASSERT_EQ(bytes.size(), 22 + resource);
    // The length is given because the literal contains zero bytes, at which a plain conversion
    // would stop.
    EXPECT_EQ(bytes.substr(0, 6), std::string("\0\0\1\0\1\0", 6));
    EXPECT_EQ(BYTE(bytes[6]), 255);
    EXPECT_EQ(BYTE(bytes[7]), 255);
    EXPECT_EQ(BYTE(bytes[8]), 0) << "256 colours as a byte";
    EXPECT_EQ(Word(bytes, 12), 8);
    EXPECT_EQ(Dword(bytes, 14), resource);
    EXPECT_EQ(Dword(bytes, 18), 22u);
    EXPECT_EQ(Dword(bytes, 22), 40u);
    EXPECT_EQ(Dword(bytes, 30), 510u) << "the height doubled for the mask";
    EXPECT_EQ(Dword(bytes, 42), 255u * stride);
    // The mask is the last 255 x 32 bytes of the file, and a zero bit in it lets the picture show.
    EXPECT_EQ(bytes.find_first_not_of('\0', bytes.size() - 255 * maskStride), std::string::npos)
        << "every pixel opaque";

    CImageFile large;
    // One pixel more than the one-byte width and height of the directory entry can hold.
    ASSERT_TRUE(large.Create(256, 256, 8, kImageTypeIcon));
    EXPECT_FALSE(large.SaveToFile(folder.Path("large.ico"), kImageTypeIcon));
    EXPECT_EQ(large.GetLastError(), CString("Can't save this image as icon"));
    CImageFile deep;
    ASSERT_TRUE(deep.Create(16, 16, 24, kImageTypeIcon));
    EXPECT_FALSE(deep.SaveToFile(folder.Path("deep.ico"), kImageTypeIcon));
    // Neither of the two refused saves left a file behind.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.ico"});
}

TEST(ImageFile, FailuresAnswerFalse)
{
    CScratchFolder folder;
    CImageFile image;
    ASSERT_TRUE(image.Create(4, 4, 24, kImageTypeBmp));
    // A type that none of the writers handles is turned down with a message, and no file appears.
    EXPECT_FALSE(image.SaveToFile(folder.Path("out.x"), 4));
    EXPECT_EQ(image.GetLastError(), CString("Unsupported operation for this format"));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{});

    // A folder that does not exist: nothing opened, the last error as it was.
    EXPECT_FALSE(image.SaveToFile(folder.Path("missing/out.bmp"), kImageTypeBmp));
    // The text is left over from the call before, so after a failure to open the file it does not
    // tell the cause.
    EXPECT_EQ(image.GetLastError(), CString("Unsupported operation for this format"));

    // A device or a pipe that nobody reads: refused at once in every format, and left where it is.
    const CString pipe = folder.Pipe("pipe.bmp");
    // Opening a pipe for writing normally waits for a reader, so a save that did not refuse it
    // would hang the test here.
    for (int type : {kImageTypeBmp, kImageTypeJpeg, kImageTypePng}) {
        EXPECT_FALSE(image.SaveToFile("/dev/full", type)) << type;
        EXPECT_TRUE(std::filesystem::exists("/dev/full"));
        EXPECT_FALSE(image.SaveToFile(pipe, type)) << type;
        // Clean-up after a failed save must not delete the pipe or put an ordinary file in its
        // place.
        EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe.bmp"));
    }
    CImageFile empty;
    // Saving without a successful Create is refused as well and leaves no file.
    EXPECT_FALSE(empty.SaveToFile(folder.Path("empty.bmp"), kImageTypeBmp));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"pipe.bmp"});
}

TEST(ImageFile, CreateRoundsTheDepthAndRefusesAbsurdSizes)
{
    CImageFile image;
    const struct
    {
        // The depth asked for goes up to the next of 1, 4, 8 and 24; 32 is the exception and comes
        // down to 24. Up to 8 bits the palette has 2 to the power of the depth entries, at 24 bits
        // none.
        int asked, made, colours;
    } cases[] = {{0, 1, 2}, {2, 4, 16}, {5, 8, 256}, {16, 24, 0}, {32, 24, 0}};
    for (const auto& c : cases) {
        // The same object is created anew in each pass, so depth and palette must follow the
        // latest call.
        ASSERT_TRUE(image.Create(10, 10, c.asked, kImageTypeBmp));
        EXPECT_EQ(image.GetHeader().biBitCount, c.made);
        EXPECT_EQ(image.GetPaletteSize(), c.colours);
        EXPECT_EQ(image.GetPalette() != nullptr, c.colours != 0);
    }
    EXPECT_FALSE(image.Create(100000, 100000, 24, kImageTypeBmp));
    // The picture of the last pass is gone too: a refused Create leaves no older pixels to be
    // saved by mistake.
    EXPECT_FALSE(image.GetBits());
    EXPECT_FALSE(image.Create(0, 10, 24, kImageTypeBmp));
}

TEST(ImageFile, WriteFailingPartWayRemovesThePartialFile)
{
    CScratchFolder folder;
    const CString path = folder.Path("cut.bmp");
    // In a child process whose files may not grow past 100 bytes, every format's writes fail part way.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write fail with an error that the code under test has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are both lowered, which a process without privileges cannot undo.
        // That is why this runs in a child and not in the test program itself.
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        CImageFile image;
        bool allFailed = image.Create(64, 64, 24, kImageTypeBmp) != nullptr;
        // Pixels that no format compresses into 100 bytes.
        for (int i = 0; allFailed && i < image.GetStride() * 64; ++i)
            image.GetBits()[i] = BYTE(i * 37 + i / 7);
        // Once one format has succeeded or left no message, the result stays false and the
        // remaining saves are skipped.
        for (int type : {kImageTypeBmp, kImageTypeJpeg, kImageTypePng})
            allFailed = allFailed && !image.SaveToFile(path, type) && !image.GetLastError().IsEmpty();
        ::_exit(allFailed && !PathExists(path) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child's verdict arrives as its exit status, since its memory is not shared with the
    // test. WIFEXITED tells a normal end from death by a signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

// A name of Western European letters, in a folder named so too, is the file written; a save that fails
// there removes what it began, as anywhere.
TEST(ImageFile, ANameOfTheProgramsLettersIsTheFileWrittenAndRemoved)
{
    CScratchFolder folder;
    std::filesystem::create_directories(folder / "Z\xC3\xBCrich \xC3\xA9t\xC3\xA9");
    const CString path = folder.Path("Z\xC3\xBCrich \xC3\xA9t\xC3\xA9/K\xC3\xBCken.bmp");
    CImageFile image;
    ASSERT_TRUE(image.Create(3, 2, 24, kImageTypeBmp));
    ASSERT_TRUE(image.SaveToFile(path, kImageTypeBmp));
    EXPECT_EQ(ReadBytes(path).size(), 54u + 2 * 12);
    // The path holds the finished picture from the save above. The unsupported type makes this
    // save fail, and the folder is empty afterwards: a failed save also costs an existing file of
    // that name.
    EXPECT_FALSE(image.SaveToFile(path, 4));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "Z\xC3\xBCrich \xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Z\xC3\xBCrich \xC3\xA9t\xC3\xA9"});
}
