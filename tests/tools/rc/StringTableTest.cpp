/*
 * Checks how the string tables of a script become string resources. Small scripts are compiled and
 * the result is looked at in two ways: as the raw bytes of a block, put together from literal
 * parts, or as the text found for one id and language. String n lies in block n / 16 + 1 at slot n
 * % 16, so the ids of a script decide how many resources come out. Escapes, computed ids and
 * languages are then tested through the text alone.
 */
#include "tests/tools/rc/RcTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace rc {
namespace {

std::vector<unsigned char> Bytes(std::initializer_list<int> values)
{
    return std::vector<unsigned char>(values.begin(), values.end());
}

// An empty slot is nothing but its WORD count of 0, hence two zero bytes for each: 14 slots give
// 28 bytes.
std::vector<unsigned char> EmptySlots(int count)
{
    return std::vector<unsigned char>(2 * count, 0);
}

std::vector<unsigned char> Concat(std::initializer_list<std::vector<unsigned char>> parts)
{
    std::vector<unsigned char> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(StringTable, IdsZeroToFifteenFillBlockOneAndSixteenStartsBlockTwo)
{
    const CResourceSet resources = CompileScript("STRINGTABLE\nBEGIN\n"
                                                 "    0, \"A\"\n"
                                                 "    15, \"BC\"\n"
                                                 "    16, \"D\"\n"
                                                 "END\n");
    ASSERT_EQ(resources.GetResources().size(), 2u);
    // Type 6 is RT_STRING and the name is the block's number, not a string id. The script has no
    // LANGUAGE statement, so its strings are filed under 0x0409, US English.
    const Resource* first = resources.Find(ResourceName::Number(6), ResourceName::Number(1), 0x0409);
    const Resource* second = resources.Find(ResourceName::Number(6), ResourceName::Number(2), 0x0409);
    ASSERT_TRUE(first && second);
    // Each slot: a WORD count of UTF-16 units, then the units; no terminator; empty slots count 0.
    EXPECT_EQ(first->data, Concat({Bytes({1, 0, 'A', 0}), EmptySlots(14), Bytes({2, 0, 'B', 0, 'C', 0})}));
    EXPECT_EQ(second->data, Concat({Bytes({1, 0, 'D', 0}), EmptySlots(15)}));
}

TEST(StringTable, HighestIdLandsInTheLastBlock)
{
    // 65535 / 16 + 1 is 4096, and 65535 % 16 is 15, the last slot of that block.
    const CResourceSet resources = CompileScript("STRINGTABLE { 65535 \"z\" }");
    EXPECT_EQ(CompiledString(resources, 65535), u"z");
    EXPECT_TRUE(resources.Find(ResourceName::Number(6), ResourceName::Number(4096), 0x0409));
}

TEST(StringTable, EscapesAndCharactersBecomeUtf16)
{
    struct Case
    {
        const char* literal; // as written in the script, which is UTF-8
        std::u16string expected;
    };
    // In the octal case \101 is 65, "A", and \123 is 83, "S", which leaves the 4 as plain text.
    // The case with a NUL inside gives its length of 3, as the expected string would otherwise end
    // after the "a".
    const Case cases[] = {
        {R"("a\nb")", u"a\nb"},
        {R"("\t|\r")", u"\t|\r"},
        {R"("say \"hi\"")", u"say \"hi\""},
        {R"("say ""hi""")", u"say \"hi\""},
        {R"("C:\\dir")", u"C:\\dir"},
        {R"("\101\1234\7")", u"AS4\x07"},   // octal: three digits at most
        {R"("\x41BC")", u"ABC"},            // hex in a narrow string: two digits at most
        {R"("\x80\xe9")", u"\u20AC\u00E9"}, // a narrow escape is a Windows-1252 byte
        {R"("a\0b")", std::u16string(u"a\0b", 3)},
        {"\"caf\xC3\xA9 \xE2\x82\xAC\"", u"caf\u00E9 \u20AC"}, // "café €" in UTF-8
        {R"(L"\x20AC\x41BC")", u"\u20AC\u41BC"},               // hex in a wide string: a code unit
        {"L\"\xE2\x80\x9Cq\xE2\x80\x9D\"", u"\u201Cq\u201D"},
        {R"("ab" "cd" L"ef")", u"abcdef"},
        {R"("")", u""},
    };
    for (const Case& c : cases) {
        const CResourceSet resources =
            CompileScript(std::string("STRINGTABLE BEGIN 1 ") + c.literal + " END");
        EXPECT_EQ(CompiledString(resources, 1), c.expected) << c.literal;
    }
}

TEST(StringTable, IdsComeFromExpressionsOverDefinesOfIncludedHeaders)
{
    // The script also leaves out a comma after an id and writes the keyword in lower case. The
    // header's declaration holds a brace inside a string, which must not be taken for the start of
    // a table.
    const CResourceSet resources = Compile({
        {"main.rc", "#include \"ids.h\"\n"
                    "stringtable\n"
                    "{\n"
                    "    IDS_FIRST, \"first\"\n"
                    "    IDS_SECOND \"second\"\n"
                    "    IDS_FIRST + 0x10 | 1, \"third\"\n"
                    "}\n"},
        {"ids.h", "#pragma once\n"
                  "#define IDS_BASE 0100   // octal, as C++ reads it\n"
                  "#define IDS_FIRST IDS_BASE\n"
                  "#define IDS_SECOND (IDS_FIRST + 1)\n"
                  "int UnusedByTheScript(const char* text = \"{\");\n"},
    });
    // Octal 0100 is 64. For the third id + binds before |, so 64 + 16 is 80, and 80 | 1 is 81.
    EXPECT_EQ(CompiledString(resources, 64), u"first");
    EXPECT_EQ(CompiledString(resources, 65), u"second");
    EXPECT_EQ(CompiledString(resources, 81), u"third");
}

TEST(StringTable, TablesMergeAndLanguagesStaySeparate)
{
    const CResourceSet resources = CompileScript("STRINGTABLE DISCARDABLE BEGIN 1 \"one\" END\n"
                                                 "STRINGTABLE BEGIN 2 \"two\" END\n"
                                                 "STRINGTABLE LANGUAGE 7, 1 BEGIN 1 \"eins\" END\n"
                                                 "LANGUAGE 12, 1\n"
                                                 "STRINGTABLE BEGIN 1 \"un\" END\n");
    // Ids 1 and 2 share block 1 of the default language and so make one resource; the other two
    // languages each add a block 1 of their own.
    ASSERT_EQ(resources.GetResources().size(), 3u);
    EXPECT_EQ(CompiledString(resources, 1), u"one");
    EXPECT_EQ(CompiledString(resources, 2), u"two");
    // A language id is the sublanguage shifted left by 10 plus the primary language: 1 * 1024 + 7
    // is 0x0407, and with 12 it is 0x040C.
    EXPECT_EQ(CompiledString(resources, 1, 0x0407), u"eins");
    EXPECT_EQ(CompiledString(resources, 1, 0x040C), u"un");
}

} // namespace
} // namespace rc
