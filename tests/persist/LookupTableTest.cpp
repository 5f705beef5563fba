#include "persist/LookupTable.h"
#include "persist/LookupTableCache.h"
#include "platform/base/PlainLetters.h"

#include "tests/persist/RecordingUi.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace std::string_literals;

std::vector<std::pair<std::string, std::string>> LookupPairs(const CLookupTable& table)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (INT_PTR i = 0; i < table.m_pairs.GetSize(); ++i)
        pairs.emplace_back(table.m_pairs.GetPair(i)->m_strKey.Str(),
                           table.m_pairs.GetPair(i)->m_strValue.Str());
    return pairs;
}

std::vector<std::tuple<int, std::string, BOOL>> LookupNotes(const CLookupTable& table)
{
    std::vector<std::tuple<int, std::string, BOOL>> notes;
    for (const CLookupLineNote& note : table.m_notes)
        notes.emplace_back(note.m_nLine, note.m_strText.Str(), note.m_bUnused);
    return notes;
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

// A table saved as UTF-8 or UTF-16 (with its byte order mark or without) by another program is read in
// the program's letters, as the imports read such a file, and the line whose letters changed is told;
// one in Windows-1252 as it stands.
TEST(LookupTable, AUTF8OrUTF16TableIsReadInTheProgramsLetters)
{
    CScratchFolder scratch;
    const std::string utf16 =
        "Z\0\xFC\0r\0i\0c\0h\0,\0C\0r\0\xE8\0m\0e\0 \0\x41\x01o\0s\0o\0s\0i\0\x44\x01s\0k\0i\0\n\0"s;
    std::string bigEndian;
    for (size_t n = 0; n + 1 < utf16.size(); n += 2)
        bigEndian += utf16.substr(n + 1, 1) + utf16.substr(n, 1);
    const struct
    {
        const char* name;
        std::string bytes;
        size_t notes;
    } cases[] = {
        {"utf8.txt", "Z\xC3\xBCrich,Cr\xC3\xA8me \xC5\x81ososi\xC5\x84ski\n", 1},
        {"bom.txt", "\xEF\xBB\xBFZ\xC3\xBCrich,Cr\xC3\xA8me \xC5\x81ososi\xC5\x84ski\n", 1},
        {"utf16le.txt", "\xFF\xFE" + utf16, 1},
        {"utf16be.txt", "\xFE\xFF" + bigEndian, 1},
        {"utf16le-nomark.txt", utf16, 1},
        {"utf16be-nomark.txt", bigEndian, 1},
        {"cp1252.txt", "Z\xFCrich,Cr\xE8me Lososinski\n", 0},
    };
    for (const auto& c : cases) {
        CLookupTable table;
        ASSERT_EQ(table.Load(scratch.Write(c.name, c.bytes), ','), 1) << c.name;
        EXPECT_EQ(LookupPairs(table),
                  (std::vector<std::pair<std::string, std::string>>{{"Z\xFCrich", "Cr\xE8me Lososinski"}}))
            << c.name;
        EXPECT_EQ(c.notes, table.m_notes.size()) << c.name;
    }
}

// Every line whose letters changed is told with its number and text as read; a line whose key lost a
// letter to a stand-in is not used, as two such keys could read alike ("Bella ?") and would share one
// translation, and the stand-in is never taken for the separator.
TEST(LookupTable, LinesWhoseKeysLostLettersAreNotUsed)
{
    CScratchFolder scratch;
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    using Notes = std::vector<std::tuple<int, std::string, BOOL>>;
    const struct
    {
        const char* name;
        std::string bytes;
        Pairs pairs;
        Notes notes;
    } cases[] = {
        {"UTF-8",
         "; pets\n"
         "Bella \xF0\x9F\x90\xB9,Hamster\n"
         "Bella \xF0\x9F\x90\xAD,Mouse\n"
         "\xC5\x81ucja,Lucy\n"
         "Rex,\xF0\x9F\x90\xB6 dog\n"
         "Z\xC3\xBCrich,Zurich\n",
         {{"Lucja", "Lucy"}, {"Rex", "? dog"}, {"Z\xFCrich", "Zurich"}},
         {{2, "Bella ?,Hamster", TRUE},
          {3, "Bella ?,Mouse", TRUE},
          {4, "Lucja,Lucy", FALSE},
          {5, "Rex,? dog", FALSE}}},
        {"the stand-in as the separator",
         ";SEP?\nBella \xF0\x9F\x90\xB9?x\n\xC3\xA9?y\n",
         {{"\xE9", "y"}},
         {{2, "Bella ??x", TRUE}}},
        // In a DOS file these bytes were letters.
        {"Windows-1252",
         "M\x81ller,M\xFCller\nMuller,M\x81ller\n",
         {{"Muller", "M?ller"}},
         {{1, "M?ller,M\xFCller", TRUE}, {2, "Muller,M?ller", FALSE}}},
        // A line of more than 2047 characters is read as two, its letter not cut in two.
        {"a long line",
         std::string(2046, 'a') + "\xC3\xA9"
                                  "b,c\n\xC3\xA9",
         {{std::string(2046, 'a') + "\xE9", ""}, {"b", "c"}, {"\xE9", ""}},
         {}},
    };
    for (const auto& c : cases) {
        CLookupTable table;
        ASSERT_EQ(table.Load(scratch.Write("t.txt", c.bytes), ','), 1) << c.name;
        EXPECT_EQ(c.pairs, LookupPairs(table)) << c.name;
        EXPECT_EQ(c.notes, LookupNotes(table)) << c.name;
    }
    CLookupTable table;
    ASSERT_EQ(table.Load(scratch.Write("t.txt", cases[0].bytes), ','), 1);
    EXPECT_EQ(nullptr, table.Lookup("Bella ?"));
    EXPECT_STREQ("Lucy", table.Lookup("lucja"));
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

// "Білий" reads as the earlier line's Latin "Bilij" in today's spelling: only the first of the two
// translates, and the second is told with both keys as the file wrote them. A key that differs only in
// case and accents, or the same key again, is no other key. Where the spelling keeps them apart both
// translate.
TEST(LookupTable, AKeyReadAsAnEarlierKeyOfAnotherTextIsNotUsed)
{
    CScratchFolder scratch;
    CLookupTable table;
    const std::string bilyj = "\xD0\x91\xD1\x96\xD0\xBB\xD0\xB8\xD0\xB9";
    ASSERT_EQ(table.Load(scratch.Write("colours.txt", "Bilij,White\n" + bilyj +
                                                          ",Snow\nZ\xC3\xBCrich,Lake\n"
                                                          "Zurich,Town\n"),
                         ','),
              1);
    EXPECT_STREQ(table.Lookup("Bilij"), "White");
    const std::string spelled = Utf8ToCp1252Plain(bilyj);
    const BOOL alike = CString(spelled.c_str()).CompareNoCase("Bilij") == 0;
    EXPECT_STREQ(table.Lookup(spelled.c_str()), alike ? "White" : "Snow");
    ASSERT_GE(table.m_notes.size(), 1u);
    const CLookupLineNote& note = table.m_notes[0];
    EXPECT_EQ(note.m_nLine, 2);
    EXPECT_EQ(note.m_bUnused, alike);
    EXPECT_EQ(note.m_strFileKey, alike ? bilyj : "");
    EXPECT_EQ(note.m_strEarlierKey, alike ? "Bilij" : "");
    // "Zürich" and "Zurich" are one key: both lines stay, as two lines of one key always have.
    EXPECT_EQ(table.m_notes.size(), 1u);
    EXPECT_EQ(table.m_pairs.GetSize(), alike ? 3 : 4);
}
