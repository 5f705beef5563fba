/*
 * Converts small generated PDFs to bitmaps through CPdfPageBitmap and checks the size, depth,
 * pixels, error text and cache files that come out. The renderer path and the caching switch are
 * the globals WinTrevannePath and PdfCaching, which the fixture points at a counting script and
 * turns on before each test and puts back after it. A test tells a fresh rendering from a cached
 * page by the script's run count, and sees what the cache wrote by listing the PDF folder. The
 * expected pictures come from pdftoppm itself, so it must be installed on the machine.
 */
#include "ui/pictures/gui/PdfPageBitmap.h"

#include "persist/PreferenceValues.h"
#include "pictures/DibFade.h"
#include "ui/pictures/gui/DibPicture.h"
#include "ui/pictures/gui/PdfPageSource.h"
#include "platform/base/File.h"
#include "platform/gui/DibSection.h"
#include "tests/pictures/PdfFixtures.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/TempFolderInside.h"
#include "tests/support/ShellQuoted.h"
#include "text/FileTimes.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>

namespace {

// The PDF pages are rendered through a script that counts its runs and hands its arguments to pdftoppm;
// the PDFs live in a folder of their own, so that what the cache writes shows there.
class PdfPageBitmapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both globals are saved before they are overwritten, since they outlive the fixture and
        // TearDown needs the old values.
        m_savedRenderer = WinTrevannePath;
        m_savedCaching = PdfCaching;
        // The script appends the line "run" to a file named after itself, then exec puts pdftoppm
        // in the shell's place, so output and exit status are pdftoppm's own.
        m_renderer = m_tools.Write("renderer", "#!/bin/sh\necho run >> \"$0.runs\"\nexec pdftoppm \"$@\"\n");
        // The script is started as a program, so it needs the execute permission.
        std::filesystem::permissions(m_tools / "renderer", std::filesystem::perms::owner_all);
        WinTrevannePath = m_renderer;
        PdfCaching = TRUE;
    }
    void TearDown() override
    {
        // Runs after a failed assertion too, so no later test inherits this script or a changed
        // caching switch.
        WinTrevannePath = m_savedRenderer;
        PdfCaching = m_savedCaching;
    }

    // Each run adds four bytes, "run" and a line feed, so 8 bytes are 2 runs. Only m_renderer is
    // counted: a test that puts another script in WinTrevannePath must read that script's own
    // file.
    int Runs() const { return int(ReadBytes(m_renderer + ".runs").size() / 4); }

    // Gives the error text, empty on success. The limit of 20 seconds keeps a stuck renderer from
    // holding up the tests; a test that needs another limit calls page.Convert itself.
    CString Convert(CPdfPageBitmap& page, const CString& path, const CPdfPageRendering& rendering)
    {
        page.m_timeLimit = std::chrono::seconds(20);
        return page.Convert(path, rendering);
    }

    static CSize BitmapSize(HBITMAP bitmap)
    {
        DIBSECTION section{};
        // GetObject fills a whole DIBSECTION only for a DIB section and returns a smaller size for
        // other bitmaps, so null or a bitmap of another kind ends here with a default CSize.
        if (!bitmap || ::GetObject(bitmap, sizeof section, &section) != int(sizeof section)) return CSize();
        return CSize(section.dsBm.bmWidth, section.dsBm.bmHeight);
    }

    CScratchFolder m_tools;
    CScratchFolder m_pdfs;
    CString m_renderer;
    CString m_savedRenderer;
    BOOL m_savedCaching = TRUE;
};

} // namespace

TEST_F(PdfPageBitmapTest, NamesThatAreNoPdfFileStartNothing)
{
    // The two files with a wrong extension exist and hold a valid PDF, so only their names can be
    // the reason for refusing them.
    const struct
    {
        CString path;
        CString error;
    } cases[] = {
        {"", "PDF filename missing"},
        {m_pdfs.Write("a.pdf.bak", MakePdf({{72, 72}})), "PDF extension expected"},
        {m_pdfs.Write("x.pd", MakePdf({{72, 72}})), "PDF extension expected"},
        {m_pdfs.Path("missing.pdf"), "Cannot access PDF file " + m_pdfs.Path("missing.pdf") + ". "},
    };
    for (const auto& c : cases) {
        CPdfPageBitmap page;
        EXPECT_EQ(Convert(page, c.path, CPdfPageRendering()), c.error) << c.path.ToUtf8();
        EXPECT_EQ(page.GetBitmap(), nullptr);
    }
    // The refusals come before the renderer is started, not from its failure.
    EXPECT_EQ(Runs(), 0);

    CPdfPageBitmap page;
    // Capitals in the extension are accepted. This conversion is the single run counted at the
    // end, and it leaves the cache entry that the next one uses.
    EXPECT_EQ(Convert(page, m_pdfs.Write("report.PdF", MakePdf({{72, 72}})), CPdfPageRendering()), "");
    EXPECT_NE(page.Detach(), nullptr);

    // With a renderer that does not exist, only a page from the cache can succeed; once caching is
    // off, the same call has to report the missing program.
    WinTrevannePath = m_tools.Path("no-such-renderer");
    const CString error = Convert(page, m_pdfs.Path("report.PdF"), CPdfPageRendering());
    EXPECT_EQ(error, "") << "the page comes from the cache";
    PdfCaching = FALSE;
    EXPECT_NE(Convert(page, m_pdfs.Path("report.PdF"), CPdfPageRendering()).Find("poppler-utils"), -1);
    EXPECT_EQ(Runs(), 1);
}

TEST_F(PdfPageBitmapTest, APageHasTheSizeTheRendererGivesItInEachDepth)
{
    const CString pdf = m_pdfs.Write("Show.pdf", MakePdf({{72, 144}, {144, 36}}));
    // Without the cache each depth below is rendered for itself.
    PdfCaching = FALSE;
    // pdftoppm's own picture of the second page at 300 dots per inch, in full.
    const std::string own = m_tools.Path("own").ToUtf8();
    // The page is 144 x 36 points, 2 by 0.5 inches, which is 600 x 150 pixels at 300 dots per
    // inch. With -singlefile the output name gets no page number, so it is own.ppm.
    ASSERT_EQ(std::system(("pdftoppm -f 2 -l 2 -r 300 -singlefile " + ShellQuoted(pdf.ToUtf8()) + " " +
                           ShellQuoted(own))
                              .c_str()),
              0);
    // The first 11 bytes are the PPM's type and its width and height.
    EXPECT_EQ(ReadBytes(CString::FromUtf8(own + ".ppm")).substr(0, 11), "P6\n600 150\n");

    for (int bits : {1, 8, 24}) {
        CPdfPageRendering rendering;
        // Pages count from 0 here and from 1 in pdftoppm, so this is its page 2. The first page
        // would come out as 300 x 600 and fail the size check.
        rendering.page = 1;
        rendering.bitsPerPixel = bits;
        CPdfPageBitmap page;
        ASSERT_EQ(Convert(page, pdf, rendering), "") << bits;
        EXPECT_EQ(BitmapSize(page.GetBitmap()), CSize(600, 150)) << bits;
        DIBSECTION section{};
        ASSERT_EQ(::GetObject(page.GetBitmap(), sizeof section, &section), int(sizeof section));
        EXPECT_EQ(section.dsBmih.biBitCount, bits);
    }
}

TEST_F(PdfPageBitmapTest, APageIsThePictureTheRendererMakesOfIt)
{
    PdfCaching = FALSE;
    const CString pdf = m_pdfs.Write("Show.pdf", MakePdf({{144, 216}}));
    CPdfPageRendering rendering;
    // 144 x 216 points are 2 x 3 inches, so 150 dots per inch give 300 x 450 pixels.
    rendering.resolutionX = rendering.resolutionY = 150;
    CPdfPageBitmap page;
    ASSERT_EQ(Convert(page, pdf, rendering), "");
    CDibPicture picture;
    ASSERT_TRUE(picture.SetBitmap(page.Detach(), kNoInkColour, nullptr, 1.0, 0));
    const CString ours = m_tools.Path("converted.png");
    ASSERT_TRUE(picture.SaveAsImageFile(ours, 7));
    const std::string own = m_tools.Path("pdftoppm").ToUtf8();
    ASSERT_EQ(
        std::system(("pdftoppm -png -r 150 -singlefile " + ShellQuoted(pdf.ToUtf8()) + " " + ShellQuoted(own))
                        .c_str()),
        0);
    const QImage converted(QString::fromUtf8(ours.ToUtf8()));
    const QImage reference(QString::fromUtf8(own + ".png"));
    ASSERT_EQ(converted.size(), QSize(300, 450));
    // Both are brought to one format first, as the two files may load in different ones and only
    // the pixels are to be compared.
    EXPECT_EQ(converted.convertToFormat(QImage::Format_RGB32),
              reference.convertToFormat(QImage::Format_RGB32));
    // The two pictures are kept for looking at only when a folder for them is set; the test does
    // not depend on it.
    if (!ShotFolder().IsEmpty()) {
        converted.save(QString::fromUtf8((ShotFolder() + "/pdf-page-converted.png").ToUtf8()));
        reference.save(QString::fromUtf8((ShotFolder() + "/pdf-page-pdftoppm.png").ToUtf8()));
    }
}

TEST_F(PdfPageBitmapTest, APictureLoadsAPageAtItsScale)
{
    // One inch by two at 150 dots per inch is 150 x 300 pixels; the scale of 2.0 in the second
    // load doubles both sides to 300 x 600.
    const CString pdf = m_pdfs.Write("Show.pdf", MakePdf({{72, 144}}));
    InstallPdfPageRenderer();
    CDibPicture single, twice;
    ASSERT_TRUE(single.LoadFile(pdf, 150, 150, 1.0, 24, 1, 0, kNoInkColour, 1.0, 0));
    ASSERT_TRUE(twice.LoadFile(pdf, 150, 150, 2.0, 24, 1, 0, kNoInkColour, 1.0, 0));
    // The page renderer is a global hook, so it is taken out again once both pictures are loaded;
    // the checks below need only the loaded pictures.
    SetPdfPageRenderer(nullptr);
    EXPECT_TRUE(single.IsPdfPage());
    EXPECT_EQ(single.GetSize(150, 150), CSize(150, 300));
    EXPECT_EQ(twice.GetSize(150, 150), CSize(300, 600));
}

TEST_F(PdfPageBitmapTest, APageIsRenderedOnceUntilThePdfChanges)
{
    const CString pdf = m_pdfs.Write("Show.pdf", MakePdf({{72, 72}}));
    const CString bmp = m_pdfs.Path("_vrel_cache_Show_300_300_25_1.bmp");
    const CString sig = m_pdfs.Path("_vrel_cache_Show_300_300_25_1.sig");
    CPdfPageRendering rendering;
    CPdfPageBitmap page;
    ASSERT_EQ(Convert(page, pdf, rendering), "");
    // The same page with the same settings: it must come from the cache, so the count stays at 1.
    ASSERT_EQ(Convert(page, pdf, rendering), "");
    EXPECT_EQ(BitmapSize(page.GetBitmap()), CSize(300, 300));
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(m_pdfs.Names(), (std::vector<std::string>{"Show.pdf", "_vrel_cache_Show_300_300_25_1.bmp",
                                                        "_vrel_cache_Show_300_300_25_1.sig"}));
    CString sigPath, bmpPath, signature;
    ASSERT_TRUE(MakePdfCacheNames(sigPath, bmpPath, signature, pdf, rendering));
    // The signature is a text of the program's, the PDF's path in its code page, as every text file.
    EXPECT_EQ(ReadBytes(sig), std::string(signature.GetString()) + "\r\n");

    // A new time on the PDF renders the page again and writes both files anew.
    CFileTime later;
    ASSERT_TRUE(GetFileWriteTime(pdf, later));
    // One whole second, so the change shows even where file times are kept in seconds.
    later.m_nSeconds += 1;
    ASSERT_TRUE(SetFileTimes(pdf, later));
    // Cut to 10 bytes, the cached bitmap can pass the size check below only if it has really been
    // written again.
    std::filesystem::resize_file(m_pdfs / "_vrel_cache_Show_300_300_25_1.bmp", 10);
    ASSERT_EQ(Convert(page, pdf, rendering), "");
    EXPECT_EQ(Runs(), 2);
    // Asked for again after the time change, so the file is compared with the signature that holds
    // for the PDF as it is now.
    ASSERT_TRUE(MakePdfCacheNames(sigPath, bmpPath, signature, pdf, rendering));
    EXPECT_EQ(ReadBytes(sig), std::string(signature.GetString()) + "\r\n");
    // 300 x 300 pixels at 3 bytes each are 270,000 bytes, and the file's headers come on top.
    EXPECT_GT(ReadBytes(bmp).size(), 300u * 300u * 3u);

    // Without caching every conversion renders and nothing is written.
    m_pdfs.Clear();
    // Clearing the folder removed the PDF along with its cache, so it is written anew.
    m_pdfs.Write("Show.pdf", MakePdf({{72, 72}}));
    PdfCaching = FALSE;
    ASSERT_EQ(Convert(page, pdf, rendering), "");
    ASSERT_EQ(Convert(page, pdf, rendering), "");
    // Two runs from before and one for each of these two conversions.
    EXPECT_EQ(Runs(), 4);
    EXPECT_EQ(m_pdfs.Names(), std::vector<std::string>{"Show.pdf"});
}

// The renderer, the PDF with its cache beside it, and the temporary folder that takes the page and the
// renderer's complaints, each in a folder named with Western European letters: the page is cached as
// in plain folders, and the complaints are read.
TEST_F(PdfPageBitmapTest, EveryFileOfAConversionMayBeNamedWithTheProgramsLetters)
{
    const std::string accented = "Z\xC3\xBCrich \xC3\xA9t\xC3\xA9";
    // The temporary folder has to exist before the conversions are pointed at it.
    std::filesystem::create_directories(m_tools / accented / "tmp");
    std::filesystem::create_directories(m_pdfs / accented);
    const CTempFolderInside temporary(m_tools.Path(accented + "/tmp"));
    WinTrevannePath =
        m_tools.Write(accented + "/renderer", "#!/bin/sh\necho run >> \"$0.runs\"\nexec pdftoppm \"$@\"\n");
    std::filesystem::permissions(m_tools / accented / "renderer", std::filesystem::perms::owner_all);
    const CString pdf = m_pdfs.Write(accented + "/Sch\xC3\xA4tze.pdf", MakePdf({{72, 72}}));
    CPdfPageRendering rendering;
    CPdfPageBitmap page;
    ASSERT_EQ(Convert(page, pdf, rendering), "");
    ASSERT_EQ(Convert(page, pdf, rendering), "");
    EXPECT_EQ(BitmapSize(page.GetBitmap()), CSize(300, 300));
    // Read directly, because Runs() looks beside the fixture's own script and this test uses
    // another.
    EXPECT_EQ(ReadBytes(WinTrevannePath + ".runs"), "run\n") << "rendered once, then taken from the cache";
    const std::string cache = accented + "/_vrel_cache_Sch\xC3\xA4tze_300_300_25_1";
    EXPECT_GT(ReadBytes(m_pdfs.Path(cache + ".bmp")).size(), 300u * 300u * 3u);
    EXPECT_FALSE(ReadBytes(m_pdfs.Path(cache + ".sig")).empty());
    // The PDF, the bitmap and the signature: no temporary file stays behind in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_pdfs / accented),
                            std::filesystem::directory_iterator()),
              3);

    // With caching on, the page would come from the cache and the complaining script would never
    // run.
    PdfCaching = FALSE;
    // This script complains on its error output and then renders the page as usual, so the
    // expected error can come only from the complaint having been read.
    WinTrevannePath = m_tools.Write(accented + "/complaining",
                                    "#!/bin/sh\necho 'Out of memory' >&2\nexec pdftoppm \"$@\"\n");
    std::filesystem::permissions(m_tools / accented / "complaining", std::filesystem::perms::owner_all);
    EXPECT_EQ(Convert(page, pdf, rendering), "PDF page conversion failed - the page is too large");
}

TEST_F(PdfPageBitmapTest, ACachedPageIsNotInkedOrFadedTwice)
{
    const CString pdf = m_pdfs.Write("Show.pdf", MakePdf({{72, 72}}));
    CPdfPageRendering rendering;
    // A fade makes a second treatment visible: if the cached page were faded again on loading, its
    // bytes would differ from the fresh one's.
    rendering.fade = 0.5;
    CDibPicture fresh, cached;
    CPdfPageBitmap page;
    ASSERT_EQ(Convert(page, pdf, rendering), "");
    ASSERT_TRUE(fresh.SetBitmap(page.Detach(), kNoInkColour, nullptr, 1.0, 0));
    ASSERT_EQ(Convert(page, pdf, rendering), "");
    ASSERT_TRUE(cached.SetBitmap(page.Detach(), kNoInkColour, nullptr, 1.0, 0));
    // Proves that the second picture came from the cache; two renderings would be equal without
    // testing anything.
    EXPECT_EQ(Runs(), 1);
    ASSERT_TRUE(fresh.SaveAsImageFile(m_tools.Path("fresh.bmp"), 9));
    ASSERT_TRUE(cached.SaveAsImageFile(m_tools.Path("cached.bmp"), 9));
    EXPECT_EQ(ReadBytes(m_tools.Path("fresh.bmp")), ReadBytes(m_tools.Path("cached.bmp")));
}

TEST_F(PdfPageBitmapTest, AFailedCacheWriteLeavesNeitherFile)
{
    const CString pdf = m_pdfs.Write("Show.pdf", MakePdf({{72, 72}}));
    // The page's rename, the signature's write and the signature's rename.
    const struct
    {
        CFileFault fault;
        int nth;
    } cases[] = {{CFileFault::rename, 1}, {CFileFault::write, 1}, {CFileFault::rename, 2}};
    // Each case starts without a cache entry because the one before left none, so the nth
    // operation counts from the same point every time.
    for (const auto& c : cases) {
        CPdfPageBitmap page;
        {
            // The fault ends with this block, before the folder is listed.
            const CFileFaultScope fault(c.fault, c.nth);
            EXPECT_EQ(Convert(page, pdf, CPdfPageRendering()), "") << "the page is made all the same";
        }
        EXPECT_NE(page.GetBitmap(), nullptr);
        // A bitmap without its signature, or the reverse, must not remain, so the PDF stands alone
        // after a failure at any of the three steps.
        EXPECT_EQ(m_pdfs.Names(), std::vector<std::string>{"Show.pdf"}) << int(c.fault) << " " << c.nth;
    }
}

TEST_F(PdfPageBitmapTest, HostilePdfFilesEndInAnErrorText)
{
    PdfCaching = FALSE;
    const std::string good = MakePdf({{72, 72}});
    // The file "beyond.pdf" has one page and is asked for its fourth. At 300 dots per inch the two
    // big pages would be 60,000 and 12,000 pixels a side.
    const struct
    {
        const char* name;
        std::string bytes;
        int page;
        const char* error; // null: any failure
    } cases[] = {
        {"other.pdf", "GIF89a not a document at all", 0, nullptr},
        {"truncated.pdf", good.substr(0, good.size() / 3), 0, nullptr},
        {"empty.pdf", MakePdf({}), 0, nullptr},
        {"beyond.pdf", good, 3, nullptr},
        // 200 inches a side at 300 dots per inch, and 40 inches: beyond any picture the program takes.
        {"huge.pdf", MakePdf({{14400, 14400}}), 0, "PDF page conversion failed - the page is too large"},
        {"large.pdf", MakePdf({{2880, 2880}}), 0, "PDF page conversion failed - the page is too large"},
    };
    for (const auto& c : cases) {
        CPdfPageRendering rendering;
        rendering.page = c.page;
        CPdfPageBitmap page;
        page.m_timeLimit = std::chrono::seconds(20);
        const auto start = std::chrono::steady_clock::now();
        const CString error = page.Convert(m_pdfs.Write(c.name, c.bytes), rendering);
        EXPECT_EQ(page.GetBitmap(), nullptr) << c.name;
        // The limit is 20 seconds; the 5 more leave time to stop the renderer and return.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(25)) << c.name;
        // A large page renders for seconds before its output is refused; on a loaded machine the time
        // limit may come first, which ends the conversion just as well.
        if (error == "Timed out whilst waiting for PDF page conversion") continue;
        // The common opening is 29 characters long, with the space after the dash; what follows
        // depends on the failure.
        EXPECT_EQ(error.Left(29), "PDF page conversion failed - ") << c.name;
        if (c.error) {
            EXPECT_EQ(error, c.error);
        }
    }
}

TEST_F(PdfPageBitmapTest, ARendererPastItsTimeLeavesNoPageAndNoCacheEntry)
{
    const CString pdf = m_pdfs.Write("Show.pdf", MakePdf({{72, 72}}));
    // With exec the sleep takes the shell's place, so the process that was started is the one that
    // overruns, with no child of its own.
    WinTrevannePath = m_tools.Write("slow", "#!/bin/sh\nexec sleep 30\n");
    std::filesystem::permissions(m_tools / "slow", std::filesystem::perms::owner_all);
    CPdfPageBitmap page;
    page.m_timeLimit = std::chrono::seconds(1);
    EXPECT_EQ(page.Convert(pdf, CPdfPageRendering()), "Timed out whilst waiting for PDF page conversion");
    EXPECT_EQ(page.GetBitmap(), nullptr);
    // Caching is still on here, so the missing cache files are due to the timeout.
    EXPECT_EQ(m_pdfs.Names(), std::vector<std::string>{"Show.pdf"});
}
