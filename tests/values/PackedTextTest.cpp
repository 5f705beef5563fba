#include "values/PackedText.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <random>
#include <string>
#include <vector>

namespace {

TEST(PackedText, ShortTextsArePlainAndLongRepetitiveTextsCompressed)
{
    EXPECT_EQ(PackText(""), "");
    EXPECT_EQ(PackText(nullptr), "");
    const CString short99('a', 99);
    EXPECT_EQ(PackText(short99), "u" + short99);

    const CString long100('a', 100);
    const CString packed = PackText(long100);
    ASSERT_EQ(packed.Left(1), "c");
    // "c", the compressed length, ",", 101 (the text and its zero), "," and four characters a group.
    const int first = packed.Find(',');
    const int second = packed.Find(',', first + 1);
    const int compressed = atoi(packed.Mid(1, first - 1));
    EXPECT_EQ(packed.Mid(first + 1, second - first - 1), "101");
    EXPECT_EQ(packed.GetLength() - second - 1, (compressed + 2) / 3 * 4);
    for (int i = second + 1; i < packed.GetLength(); ++i) {
        ASSERT_GE(BYTE(packed[i]), 33);
        ASSERT_LE(BYTE(packed[i]), 96);
    }
    EXPECT_EQ(UnpackText(packed), long100);

    CString layout;
    for (int i = 0; i < 200; ++i)
        layout.AppendFormat("a3,1,%d,xyz,", i % 7);
    EXPECT_EQ(UnpackText(PackText(layout)), layout);
}

TEST(PackedText, EachTextPacksToTheBytesOfAFreshDeflateWhateverWasPackedBefore)
{
    // The packer keeps its deflate state between texts: what a save writes must not depend on that.
    CString layout;
    for (int i = 0; i < 300; ++i)
        layout.AppendFormat("a5,1,%d,Box %d,", i % 11, i % 5);
    std::vector<Bytef> fresh(layout.GetLength() * 2 + 64);
    uLongf freshSize = uLongf(fresh.size());
    ASSERT_EQ(compress2(fresh.data(), &freshSize, reinterpret_cast<const Bytef*>(LPCTSTR(layout)),
                        uLong(layout.GetLength() + 1), Z_DEFAULT_COMPRESSION),
              Z_OK);
    const CString first = PackText(layout);
    PackText(CString('q', 5000));
    EXPECT_EQ(PackText(layout), first);
    // The packed bytes are the fresh stream's, byte for byte.
    const int sizeEnd = first.Find(',');
    const int groupsStart = first.Find(',', sizeEnd + 1) + 1;
    ASSERT_EQ(first.Mid(1, sizeEnd - 1), std::to_string(freshSize).c_str());
    std::vector<Bytef> packed;
    for (int g = groupsStart; g + 4 <= first.GetLength(); g += 4) {
        DWORD value = 0;
        for (int k = 0; k < 4; ++k)
            value = value << 6 | DWORD(BYTE(first[g + k]) - 33);
        packed.insert(packed.end(), {Bytef(value >> 16), Bytef(value >> 8), Bytef(value)});
    }
    packed.resize(freshSize);
    fresh.resize(freshSize);
    EXPECT_EQ(packed, fresh);
}

TEST(PackedText, TextsThatDoNotCompressStayPlain)
{
    std::mt19937 random(7);
    CString letters;
    for (int i = 0; i < 100; ++i)
        letters += char('a' + random() % 26);
    EXPECT_EQ(PackText(letters), "u" + letters);
    EXPECT_EQ(UnpackText("u" + letters), letters);
}

TEST(PackedText, MalformedPackedTextsUnpackToNothing)
{
    const CString packed = PackText(CString('a', 300));
    const int second = packed.Find(',', packed.Find(',') + 1);
    const CString header = packed.Left(second + 1);
    const CString groups = packed.Mid(second + 1);
    const CString cases[] = {
        packed.Left(packed.GetLength() - 1), // a group one character short
        packed + "!",                        // one too many
        "x" + packed.Mid(1),                 // an unknown kind
        "c0,301," + groups,                  // no compressed length
        header.Left(1) + "abc" + header.Mid(header.Find(',')) + groups,
        "c" + packed.Mid(1, packed.Find(',')) + "0," + groups, // no unpacked length
        header + groups.Left(groups.GetLength() - 1) + " ",    // a character outside the groups
        "c",
    };
    for (const CString& text : cases)
        EXPECT_EQ(UnpackText(text), "") << text.GetString();
}

// The unpacked size comes from the stored text: one that the compressed bytes cannot give is
// refused before anything is allocated for it.
TEST(PackedText, UnpackedSizeBeyondWhatTheBytesCanHoldIsRefused)
{
    const CString packed = PackText(CString('a', 300));
    const int first = packed.Find(',');
    const int second = packed.Find(',', first + 1);
    const CString claimed = packed.Left(first + 1) + "2000000000" + packed.Mid(second);
    EXPECT_EQ(UnpackText(claimed), "");
    // A size that is merely wrong fails in the decompression.
    const CString small = packed.Left(first + 1) + "50" + packed.Mid(second);
    EXPECT_EQ(UnpackText(small), "");
}

// Sizes beyond 2^31 - 1 once wrapped to negative numbers: a compressed size of -1 made no groups
// and let any unpacked size past the limit, and a negative unpacked size threw out of the function.
TEST(PackedText, SizesThatDoNotFitAreRefusedWithoutThrowing)
{
    for (LPCTSTR text : {"c4294967295,2000000000,", "c4294967295,4294966263,", "c2147483648,1,", "c-1,5,",
                         "c10,-5,!!!!!!!!!!!!!!!!"}) {
        CString unpacked("stale");
        EXPECT_NO_THROW(unpacked = UnpackText(text)) << text;
        EXPECT_EQ(unpacked, "") << text;
    }
}

} // namespace
