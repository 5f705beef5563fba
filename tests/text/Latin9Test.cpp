#include "text/Latin9.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Latin9, MovesTheEightCharactersBothWays)
{
    char ansi[] = "\x80\x8A\x8C\x8E\x9A\x9C\x9E\x9F"
                  "a\xE9";
    AnsiToLatin9(ansi);
    EXPECT_STREQ(ansi, "\xA4\xA6\xBC\xB4\xA8\xBD\xB8\xBE"
                       "a\xE9");
    Latin9ToAnsi(ansi);
    EXPECT_STREQ(ansi, "\x80\x8A\x8C\x8E\x9A\x9C\x9E\x9F"
                       "a\xE9");
}

TEST(Latin9, ConvertsSingleCodesToAndFromUnicode)
{
    EXPECT_EQ(Latin9ToUnicode(150), 161);
    EXPECT_EQ(Latin9ToUnicode(164), 0x20AC);
    EXPECT_EQ(Latin9ToUnicode(189), 0x0153);
    EXPECT_EQ(Latin9ToUnicode(233), 233);
    EXPECT_EQ(Latin9ToUnicode('A'), 'A');
    EXPECT_EQ(UnicodeToAnsi(0x2019), 0x92);
    EXPECT_EQ(UnicodeToAnsi(0x2026), 0x85);
    EXPECT_EQ(UnicodeToAnsi(0x0100), 161);
    EXPECT_EQ(UnicodeToAnsi(0x20AC), 128);
    EXPECT_EQ(UnicodeToAnsi(0x0178), 159);
    EXPECT_EQ(UnicodeToAnsi(0xBD), 0xBD);
}

// ¤ ¦ ¨ ´ ¸ ¼ ½ ¾ have no ISO-8859-15 code: the plain table would write them as € Š š Ž ž Œ œ Ÿ.
TEST(Latin9, FileTextWritesCharactersWithoutCodeAsReferences)
{
    EXPECT_EQ(AnsiToLatin9WithReferences("1\xBD \x80"
                                         "5"),
              "1&#189; \xA4"
              "5");
    EXPECT_EQ(AnsiToLatin9WithReferences("\xA4\xA6\xA8\xB4\xB8\xBC\xBD\xBE"),
              "&#164;&#166;&#168;&#180;&#184;&#188;&#189;&#190;");
    EXPECT_EQ(AnsiToLatin9WithReferences(""), "");
    EXPECT_EQ(AnsiToLatin9WithReferences(nullptr), "");
}

TEST(Latin9, FileTextReadsBackUnchanged)
{
    // What a reader does: decode the bytes through the table and references to their code, then
    // back to Windows-1252.
    const CString original("\x80\xA4\xBC\xBD\xBE\x8C\x9C\xE9");
    const CString written = AnsiToLatin9WithReferences(original);
    CString read;
    for (int i = 0; i < written.GetLength(); ++i) {
        if (written[i] == '&') {
            read += char(UnicodeToAnsi(atoi(written.Mid(i + 2))));
            i = written.Find(';', i);
        } else {
            read += char(UnicodeToAnsi(Latin9ToUnicode(written[i])));
        }
    }
    EXPECT_EQ(read, original);
}
