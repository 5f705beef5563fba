#include "persist/LookupTable.h"
#include "persist/LookupTableCache.h"

#include "tests/persist/RecordingUi.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::pair<std::string, std::string>> LookupPairs(const CLookupTable& table)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (INT_PTR i = 0; i < table.m_pairs.GetSize(); ++i)
        pairs.emplace_back(table.m_pairs.GetPair(i)->m_strKey.Str(),
                           table.m_pairs.GetPair(i)->m_strValue.Str());
    return pairs;
}

} // namespace

TEST(LookupTable, ReadsPairsCommentsAndSeparatorChanges)
{
    CScratchFolder scratch;
    CLookupTable table;
    ASSERT_EQ(
        table.Load(scratch.Write("colours.txt", "; colours\r\nGrey,Gray\r\n;SEP=\r\nBlack=Noir\r\nWhite\r\n"),
                   ','),
        1);
    EXPECT_EQ(LookupPairs(table), (std::vector<std::pair<std::string, std::string>>{
                                      {"Black", "Noir"}, {"Grey", "Gray"}, {"White", ""}}));
    int index = 99;
    EXPECT_STREQ(table.Lookup("grey", &index), "Gray");
    EXPECT_EQ(index, 1);
    EXPECT_STREQ(table.Lookup("BLACK"), "Noir");
    EXPECT_STREQ(table.Lookup("white"), "");
    EXPECT_EQ(table.Lookup("Red", &index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(table.Lookup(" Grey"), nullptr); // the key is not trimmed
    EXPECT_EQ(table.Lookup(nullptr), nullptr);
}

// A table saved as UTF-8 by another program is read in the program's letters, as the imports read such a
// file; one in Windows-1252 as it stands.
TEST(LookupTable, AUTF8TableIsReadInTheProgramsLetters)
{
    CScratchFolder scratch;
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"utf8.txt", "Z\xC3\xBCrich,Cr\xC3\xA8me \xC5\x81ososi\xC5\x84ski\n"},
        {"bom.txt", "\xEF\xBB\xBFZ\xC3\xBCrich,Cr\xC3\xA8me \xC5\x81ososi\xC5\x84ski\n"},
        {"cp1252.txt", "Z\xFCrich,Cr\xE8me Lososinski\n"},
    };
    for (const auto& c : cases) {
        CLookupTable table;
        ASSERT_EQ(table.Load(scratch.Write(c.name, c.bytes), ','), 1) << c.name;
        EXPECT_EQ(LookupPairs(table),
                  (std::vector<std::pair<std::string, std::string>>{{"Z\xFCrich", "Cr\xE8me Lososinski"}}))
            << c.name;
    }
}

TEST(LookupTable, TrimsKeysAndValuesAndSkipsWhatIsNoPair)
{
    CScratchFolder scratch;
    CLookupTable table;
    const std::string lines = " Roan , Red roan \n"
                              "a,b,c\n"
                              ",x\n"
                              "\n"
                              ";SEP\n"
                              ";SEPAB\n"
                              ";sep=\n"
                              "p=q\n" // still the comma
                              ";SEP;\n"
                              "Agouti;Golden, dark\n";
    ASSERT_EQ(table.Load(scratch.Write("t.txt", lines), ','), 1);
    EXPECT_EQ(LookupPairs(table),
              (std::vector<std::pair<std::string, std::string>>{
                  {"a", "b,c"}, {"Agouti", "Golden, dark"}, {"p=q", ""}, {"Roan", "Red roan"}}));
}

TEST(LookupTable, AnEmptyFileLoadsAndAMissingOneIsReported)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    CLookupTable table;
    EXPECT_EQ(table.Load(scratch.Write("empty.txt", ""), ','), 1);
    EXPECT_EQ(table.m_pairs.GetSize(), 0);

    ASSERT_EQ(table.Load(scratch.Write("one.txt", "x,y"), ','), 1);
    EXPECT_EQ(table.Load(scratch.Path("missing.txt"), ','), 0);
    EXPECT_EQ(table.m_pairs.GetSize(), 0);
    EXPECT_EQ(table.Lookup("x"), nullptr);
    ASSERT_EQ(ui.m_messages.size(), 1u);
    EXPECT_EQ(ui.m_messages[0].m_text,
              "Failed to open text file " + scratch.Path("missing.txt").Str() + " for read access.");
}

TEST(LookupTable, WithoutASeparatorEveryLineIsAKey)
{
    CScratchFolder scratch;
    CLookupTable table;
    ASSERT_EQ(table.Load(scratch.Write("t.txt", "a,b\n;SEP,\nc,d\n"), 0), 1);
    EXPECT_EQ(LookupPairs(table),
              (std::vector<std::pair<std::string, std::string>>{{"a,b", ""}, {"c", "d"}}));
}

// The importers' cache reads a file once per exact name, until it is freed, and a name that differs
// only in case is another table.
TEST(LookupTable, TheCacheReadsEachExactNameOnce)
{
    CScratchFolder scratch;
    const CString path = scratch.Write("breeds.txt", "Abby,Abyssinian\r\n");
    FreeLookupTables();
    const CLookupTable& first = GetLookupTable(path);
    EXPECT_STREQ(first.Lookup("abby"), "Abyssinian");
    scratch.Write("breeds.txt", "Abby,Changed\r\n");
    EXPECT_EQ(&GetLookupTable(path), &first);
    EXPECT_STREQ(GetLookupTable(path).Lookup("Abby"), "Abyssinian");

    CString otherCase = path;
    otherCase.Replace("breeds.txt", "BREEDS.txt");
    EXPECT_NE(&GetLookupTable(otherCase), &first);

    FreeLookupTables();
    EXPECT_STREQ(GetLookupTable(path).Lookup("Abby"), "Changed");
    FreeLookupTables();
}
