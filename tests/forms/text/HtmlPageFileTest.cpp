// The file of an HTML page declares the encoding it is written in where a browser looks, first in its
// head, so that its letters show alike whatever the browser assumes; a page that declares UTF-8 is
// written in UTF-8, and one that declares Windows-1252 or another encoding is left as written. Each file
// is read back as a browser reads it.

#include "forms/text/HtmlPageFile.h"

#include "tests/support/BrowserReading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr char kHttpEquiv[] =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";
constexpr char kCharset[] = "<meta charset=\"windows-1252\">";
// Windows-1252: a letter of ISO-8859-1, and the euro sign and the ligature that only Windows-1252 has.
constexpr char kLetters[] = "Z\xFCrich \x80 \x8C";
constexpr char kLettersUtf8[] = "Z\xC3\xBCrich \xE2\x82\xAC \xC5\x92";

std::string FileBytes(const std::vector<std::string>& lines)
{
    CStringArray page;
    for (const std::string& line : lines)
        page.Add(CString(line));
    MakeHtmlPageFileLines(page);
    std::string bytes;
    for (const CString& line : page)
        bytes += line.Str() + "\r\n";
    return bytes;
}

TEST(HtmlPageFile, DeclaresItsEncodingWhereABrowserFindsIt)
{
    const std::string letters = kLetters;
    const std::string longComment = "<!-- " + std::string(1100, '-') + " -->";
    const struct
    {
        const char* name;
        std::vector<std::string> lines;
        std::string file;
    } cases[] = {
        {"a page without a doctype, as the HTML pedigree",
         {"<html><head><title>Pedigree</title></head><body>" + letters + "</body></html>"},
         "<html><head>" + std::string(kHttpEquiv) + "<title>Pedigree</title></head><body>" + letters +
             "</body></html>\r\n"},
        {"an HTML5 page",
         {"<!DOCTYPE html>", "<html lang=\"de\">", "<HEAD >", "<title>" + letters + "</title>", "</head>"},
         "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<HEAD >" + std::string(kCharset) + "\r\n<title>" +
             letters + "</title>\r\n</head>\r\n"},
        {"an HTML 4 page",
         {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">", "<html><head></head><p>" + letters},
         "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n<html><head>" + std::string(kHttpEquiv) +
             "</head><p>" + letters + "\r\n"},
        {"a fragment",
         {"<p>" + letters + "</p>", "", "<i>end</i>"},
         std::string(kHttpEquiv) + "\r\n<p>" + letters + "</p>\r\n\r\n<i>end</i>\r\n"},
        {"an HTML5 fragment",
         {"<!doctype html><p>" + letters},
         "<!doctype html>" + std::string(kCharset) + "<p>" + letters + "\r\n"},
        {"a header that is no head",
         {"<html><body><header>" + letters + "</header>"},
         std::string(kHttpEquiv) + "\r\n<html><body><header>" + letters + "</header>\r\n"},
        {"a head that opens too late",
         {longComment, "<html><head><title>" + letters + "</title>"},
         std::string(kHttpEquiv) + "\r\n" + longComment + "\r\n<html><head><title>" + letters +
             "</title>\r\n"},
        {"a declaration inside a comment is none",
         {"<html><head><!-- <meta charset=\"utf-8\"> --><title>" + letters + "</title>"},
         "<html><head>" + std::string(kHttpEquiv) + "<!-- <meta charset=\"utf-8\"> --><title>" + letters +
             "</title>\r\n"},
        {"a less-than sign of the text opens no tag",
         {"1 < 2 <head><title>" + letters},
         "1 < 2 <head>" + std::string(kHttpEquiv) + "<title>" + letters + "\r\n"},
        {"an empty page", {}, std::string(kHttpEquiv) + "\r\n"},
        {"a page that declares Windows-1252",
         {"<html><head><meta charset=\"Windows-1252\"><p>" + letters},
         "<html><head><meta charset=\"Windows-1252\"><p>" + letters + "\r\n"},
        {"a page that declares a name of Windows-1252",
         {"<head><META HTTP-EQUIV=content-type CONTENT='text/html;charset=ISO-8859-1'>", letters},
         "<head><META HTTP-EQUIV=content-type CONTENT='text/html;charset=ISO-8859-1'>\r\n" + letters +
             "\r\n"},
        {"a page that declares UTF-8",
         {"<html><head><meta charset=utf-8>", "<p>" + letters},
         "<html><head><meta charset=utf-8>\r\n<p>" + std::string(kLettersUtf8) + "\r\n"},
        {"a page that declares UTF-8 in the http-equiv form",
         {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"><p>" + letters},
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"><p>" +
             std::string(kLettersUtf8) + "\r\n"},
    };
    for (const auto& c : cases) {
        const std::string file = FileBytes(c.lines);
        EXPECT_EQ(c.file, file) << c.name;
        if (c.lines.empty()) continue;
        const auto shown = browser_reading::ReadPage(file);
        ASSERT_TRUE(shown) << c.name;
        EXPECT_NE(std::string::npos, shown->find(kLettersUtf8)) << c.name << ": " << *shown;
    }
}

// Another encoding the author declared stays: the program cannot write it, and the author chose it.
TEST(HtmlPageFile, AnotherDeclaredEncodingIsLeftAsWritten)
{
    const std::string page = "<html><head><meta charset=\"iso-8859-2\"><p>Z\xFCrich";
    EXPECT_EQ(page + "\r\n", FileBytes({page}));
}

// The prescan that stands for the browser finds what the standard's finds, and nothing else.
TEST(HtmlPageFile, TheBrowsersPrescanFindsTheFirstDeclaration)
{
    using browser_reading::PrescanEncoding;
    EXPECT_EQ("windows-1252", PrescanEncoding(std::string(kHttpEquiv)));
    EXPECT_EQ("utf-8", PrescanEncoding("<meta charset=\"utf-8\"><meta charset=\"windows-1252\">"));
    EXPECT_EQ("", PrescanEncoding("<meta content=\"text/html; charset=utf-8\">")); // no http-equiv
    EXPECT_EQ("", PrescanEncoding("<!-- <meta charset=\"utf-8\"> -->"));
    EXPECT_EQ("", PrescanEncoding("<p title='<meta charset=utf-8>'>"));
    EXPECT_EQ("", PrescanEncoding(std::string(1020, ' ') + kCharset));
    EXPECT_EQ("", PrescanEncoding("<p>Z\xFCrich</p>"));
}

} // namespace
