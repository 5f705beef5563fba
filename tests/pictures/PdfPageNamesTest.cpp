/*
 * Checks the naming side of the PDF page cache: which file names count as PDFs, what the cached
 * bitmap and signature files are called, what the signature line holds, and how a page list turns
 * a printed page into a page of the PDF. The cache names and the signature come from one call that
 * needs the PDF to exist, so those tests write a small file in a scratch folder first.
 */
#include "pictures/PdfPageNames.h"

#include "tests/support/ScratchFolder.h"
#include "text/FileTimes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The signature's fields, split at its commas (the test's paths and times hold none).
std::vector<std::string> SignatureFields(const CString& signature)
{
    std::vector<std::string> fields;
    std::string rest = signature.Str();
    // Each round takes the text up to the comma and erases it with the comma. What is left after
    // the last comma is a field too, so an empty signature gives one empty field.
    for (size_t comma; (comma = rest.find(',')) != std::string::npos; rest.erase(0, comma + 1))
        fields.push_back(rest.substr(0, comma));
    fields.push_back(rest);
    return fields;
}

} // namespace

TEST(PdfPageNames, FileNameNeedsAPdfExtension)
{
    // The extension is compared without regard to case, must be the last one, and needs a name
    // before it: ".pdf" alone is refused.
    EXPECT_EQ(CheckPdfFileName("report.PdF"), "");
    EXPECT_EQ(CheckPdfFileName("/data/a.pdf.bak"), "PDF extension expected");
    EXPECT_EQ(CheckPdfFileName("x.pd"), "PDF extension expected");
    EXPECT_EQ(CheckPdfFileName(".pdf"), "PDF extension expected");
    EXPECT_EQ(CheckPdfFileName(""), "PDF filename missing");
}

TEST(PdfPageNames, CacheNamesAndSignatureFields)
{
    CScratchFolder folder;
    // The text is 15 bytes long, which is the "15" expected as the tenth signature field below.
    const CString pdf = folder.Write("Show.pdf", "%PDF-1.4 twelve");
    CString sig, bmp, line;
    CPdfPageRendering rendering;
    ASSERT_TRUE(MakePdfCacheNames(sig, bmp, line, pdf, rendering));
    EXPECT_EQ(bmp, folder.Path("_vrel_cache_Show_300_300_25_1.bmp"));
    EXPECT_EQ(sig, folder.Path("_vrel_cache_Show_300_300_25_1.sig"));

    rendering.bitsPerPixel = 8;
    rendering.inkColour = 0x00A0B0C0;
    rendering.fade = 0.4567;
    rendering.colourFlag = 1;
    rendering.makeMask = 2;
    rendering.page = 4;
    ASSERT_TRUE(MakePdfCacheNames(sig, bmp, line, pdf, rendering));
    // Page 4 counts from zero, so the file name says 5 while the signature keeps 4. Ink and fade
    // are not in the name.
    EXPECT_EQ(bmp, folder.Path("_vrel_cache_Show_300_300_9_5.bmp"));
    const std::vector<std::string> fields = SignatureFields(line);
    ASSERT_GE(fields.size(), 11u) << line.Str();
    // The fade 0.4567 is written as whole thousandths, cut and not rounded: 456. Only the first
    // ten fields are compared; the signature must have more after them.
    EXPECT_EQ(
        std::vector<std::string>(fields.begin(), fields.begin() + 10),
        (std::vector<std::string>{pdf.Str(), "300", "300", "8", "t", "4", "00a0b0c0", "456", "i", "15"}));

    // Two ink colours share the files; the signature tells them apart.
    CString otherSig, otherBmp, otherLine;
    rendering.inkColour = 0xFF000000;
    ASSERT_TRUE(MakePdfCacheNames(otherSig, otherBmp, otherLine, pdf, rendering));
    EXPECT_EQ(otherBmp, bmp);
    EXPECT_NE(otherLine, line);

    EXPECT_FALSE(MakePdfCacheNames(sig, bmp, line, folder.Path("missing.pdf"), rendering));
}

TEST(PdfPageNames, TheSignatureChangesWithTheFileTimeToTheSecond)
{
    CScratchFolder folder;
    const CString pdf = folder.Write("Show.pdf", "%PDF");
    // A fixed time makes the one second added below the only difference between the two
    // signatures.
    CFileTime time{1700000000, 0};
    ASSERT_TRUE(SetFileTimes(pdf, time));
    CString sig, bmp, before, after;
    ASSERT_TRUE(MakePdfCacheNames(sig, bmp, before, pdf, CPdfPageRendering()));
    time.m_nSeconds += 1;
    ASSERT_TRUE(SetFileTimes(pdf, time));
    ASSERT_TRUE(MakePdfCacheNames(sig, bmp, after, pdf, CPdfPageRendering()));
    EXPECT_NE(before, after);
}

TEST(PdfPageNames, PageListMapsPrintedPagesToPdfPages)
{
    struct Case
    {
        const char* list;
        int index;
        int page;
    };
    // A lone number is one page and only "n-" is open: "2", "3,1-2" and "2-3,7" past their last page
    // tell the two readings apart.
    const Case cases[] = {
        {"", 5, 5},       {"2-3,7", 0, 1},  {"2-3,7", 1, 2},  {"2-3,7", 2, 6},    {"2-3,7", 3, -1},
        {"2", 0, 1},      {"2", 1, -1},     {"3,1-2", 0, 2},  {"3,1-2", 1, 0},    {"3,1-2", 2, 1},
        {"3,1-2", 3, -1}, {"1-3,7-", 3, 6}, {"1-3,7-", 4, 7}, {"3-1", 0, -1},     {"2-3", 2, -1},
        {"x", 0, -1},     {"2-x", 0, -1},   {"4-", 2, 5},     {" , 2-2 ,", 0, 1}, {"1-1,(2-3)", 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapPdfPageIndex(c.index, c.list), c.page) << '"' << c.list << "\" at " << c.index;
}
