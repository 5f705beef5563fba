// Where texts and fonts meet Qt: code page conversion, the clipboard and the face mapping.

#include "tests/support/GuiTestSupport.h"

#include "platform/gui/Clipboard.h"
#include "platform/gui/FontMap.h"
#include "platform/gui/QtText.h"

#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QtText, EveryByteSurvivesTheTripThroughQt)
{
    std::string all;
    // Byte 0 is left out, as it ends a C string, so byte c stands at index c - 1 and the text has
    // 255 characters.
    for (int c = 1; c < 256; ++c)
        all += char(c);
    const CString text(all);
    const QString qtext = ToQString(text);
    EXPECT_EQ(qtext.size(), 255);
    // In Windows-1252 byte 0x80 is the euro sign; a Latin-1 conversion would give U+0080 and fail
    // here.
    EXPECT_EQ(qtext.at(0x80 - 1), QChar(0x20AC));
    EXPECT_EQ(FromQString(qtext), text);
    // A character outside the code page becomes one question mark, so the trip is lossless only
    // when it starts from bytes.
    EXPECT_EQ(FromQString(QString::fromUtf8("\u4E2D")), "?");
    EXPECT_TRUE(ToQString(LPCTSTR(nullptr)).isEmpty());
}

TEST(Clipboard, TextsComeBackWithCrLfAndOthersSeeLf)
{
    ASSERT_TRUE(SetClipboardText("Bramble\r\nAcorn \x80"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Bramble\nAcorn \u20AC"));
    EXPECT_EQ(GetClipboardText(), "Bramble\r\nAcorn \x80");

    // Mixes all three line ends: a lone LF and a lone CR each become CR LF, and the existing pair
    // must stay one line end rather than turn into two.
    QGuiApplication::clipboard()->setText(QStringLiteral("one\ntwo\r\nthree\rfour"));
    EXPECT_EQ(GetClipboardText(), "one\r\ntwo\r\nthree\r\nfour");
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(GetClipboardText(), "");
}

TEST(FontMap, WindowsFacesFindTheirMetricTwins)
{
    struct Case
    {
        const char* windows;
        const char* here;
    };
    // The lower-case entry shows that case does not matter, the empty name gets the default face,
    // and a name that is already a target maps to itself.
    const Case cases[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"ms shell dlg", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Verdana", "DejaVu Sans"},
        {"Symbol", "DejaVu Sans"},
        {"", "Liberation Sans"},
        {"Liberation Serif", "Liberation Serif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windows);
        EXPECT_EQ(MapFaceName(c.windows), QString(c.here));
        // The face is installed: Qt uses it rather than a substitute.
        EXPECT_EQ(QFontInfo(MakeQFont(c.windows, -12, 0, false, false)).family(), QString(c.here));
    }
    EXPECT_EQ(MapFaceName(nullptr), QString("Liberation Sans"));
}

TEST(FontMap, HeightsAreCharacterOrCellHeightsInPixels)
{
    // A negative height is the character height, so -20 gives an em of exactly 20 pixels; weight
    // 700 is bold.
    const QFont em = MakeQFont("Arial", -20, 700, true, true);
    EXPECT_EQ(em.pixelSize(), 20);
    EXPECT_EQ(em.weight(), QFont::Bold);
    EXPECT_TRUE(em.italic());
    EXPECT_TRUE(em.underline());
    EXPECT_FALSE(em.kerning());

    // A cell height includes the leading above the characters: the em comes out smaller.
    const QFont cell = MakeQFont("Arial", 20, 0, false, false);
    EXPECT_LT(cell.pixelSize(), 20);
    EXPECT_EQ(cell.weight(), QFont::Normal);
    const QFontMetrics metrics(cell);
    // One pixel of tolerance, since font sizes and metrics are rounded to whole pixels and may
    // miss the cell height of 20 slightly.
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), 20, 1);

    // Height 0 leaves the size to the mapper, which must still set it in pixels:
    // QFont::pixelSize() is -1 for a font sized in points.
    EXPECT_GT(MakeQFont("Arial", 0, 0, false, false).pixelSize(), 0);
}

} // namespace
