/*
 * Checks that the pictures drawn by the program cover what its ready-made forms and cover sheets
 * ask for. The names are searched out of the forms' files and the cover sheets' source, then each
 * is loaded from a scratch folder into which the stock pictures were written. Loading by name goes
 * through the global default picture folder, so that must point at the scratch folder first. A
 * second test measures drawn headings from memory, without files.
 */
#include "tools/stockpictures/StockPictures.h"

#include "persist/PreferenceValues.h"
#include "pictures/PictureObject.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every picture name of the program's own folders that the ready-made forms and the cover sheets store.
std::set<std::string> NamesTheFormsUse()
{
    // The lazy repeat ends at the first ".pvg", so two names in one stretch of text are not taken
    // as one. Quotes and control characters end a name too, which keeps a match from running
    // through a file's binary parts.
    const std::regex name(R"((DecorativeText|SamplePictures)\\[^"\x00-\x1f]*?\.pvg)");
    std::set<std::string> names;
    auto collect = [&](const std::string& text, bool escaped) {
        for (std::sregex_iterator it(text.begin(), text.end(), name), end; it != end; ++it) {
            std::string found = it->str();
            // C++ source doubles its backslashes.
            if (escaped) found = std::regex_replace(found, std::regex(R"(\\\\)"), "\\");
            names.insert(found);
        }
    };
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::getenv("PELLIDOR_STOCK_FORMS_DIR")))
        if (entry.is_regular_file()) collect(ReadText(entry.path()), false);
    collect(ReadText(std::getenv("PELLIDOR_COVER_SHEET_LAYOUTS")), true);
    return names;
}

// The colour of a two-colour bitmap's second palette entry: what its drawing is inked in.
COLORREF PictureInk(const CPictureObject& picture)
{
    const std::vector<BYTE>& dib = picture.GetDib();
    // The DIB begins with its header's size as a little-endian DWORD, and the palette follows the
    // header. With a header of 40 bytes the second entry starts at 44.
    const size_t headerSize = dib[0] | dib[1] << 8 | dib[2] << 16 | size_t(dib[3]) << 24;
    const BYTE* second = dib.data() + headerSize + 4; // RGBQUAD: blue, green, red, reserved
    return RGB(second[2], second[1], second[0]);
}

class StockPictures : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    }
    CScratchFolder m_folder;
};

TEST_F(StockPictures, EveryPictureTheReadyMadeFormsNameIsShippedAndLoadsAsTwoColours)
{
    std::string error;
    ASSERT_TRUE(WriteStockPictures(m_folder.Path().ToUtf8(), error)) << error;
    DefaultPictureFolder = m_folder.Path();
    std::set<std::string> shipped;
    // The leading :: is needed: inside the test the plain name means the fixture class, not the
    // function.
    for (const CStockPicture& picture : ::StockPictures())
        shipped.insert(picture.m_name);
    const std::set<std::string> used = NamesTheFormsUse();
    // Guards the loop below, which would pass without checking anything if no names were found.
    ASSERT_GE(used.size(), 10u) << "the forms' texts were read";
    for (const std::string& name : used) {
        EXPECT_TRUE(shipped.count(name)) << name << " is not drawn";
        CPictureObject picture;
        ASSERT_TRUE(picture.Load(name.c_str(), 0, 0, 1.0, 0, 1, -1, RGB(0, 0, 0), 1.0, 0)) << name;
        EXPECT_TRUE(picture.IsTwoColour()) << name << ": ink colour and fade apply";
        // Pale ink is expected for names that begin with SamplePictures and for those with
        // Italic-01 in them.
        const bool watermark =
            name.find("SamplePictures") == 0 || name.find("Italic-01") != std::string::npos;
        EXPECT_EQ(PictureInk(picture), watermark ? COLORREF(kWatermarkInk) : RGB(0, 0, 0))
            << name << ": a picture printed behind the text is pale, a heading black";
    }
    DefaultPictureFolder.Empty();
}

TEST_F(StockPictures, HeadingsAreWiderThanTallAndTwoLinesTallerThanOne)
{
    auto size = [](const CStockPicture& picture) {
        CPictureObject loaded;
        const std::vector<unsigned char> bmp = DrawStockPicture(picture);
        EXPECT_TRUE(loaded.LoadFromMemory(bmp.data(), bmp.size(), 0, 0, 1.0, 0, 1.0, 0));
        return loaded.GetPixelSize();
    };
    const CSize one = size({"one", {"Pedigree Certificate"}, false, false, false});
    const CSize two = size({"two", {"Pedigree", "Certificate"}, true, false, false});
    EXPECT_GT(one.cx, 3 * one.cy);
    // Integer arithmetic: if one line is 41 pixels high, the limit is 61 and two lines need at
    // least 62.
    EXPECT_GT(two.cy, one.cy * 3 / 2);
    EXPECT_LT(two.cx, one.cx);
}

} // namespace
