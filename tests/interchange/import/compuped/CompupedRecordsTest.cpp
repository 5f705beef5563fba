// The Compuped 4 files' small parts: packed dates, title letters, sex letters, genes; and the import's
// stored options.

#include "interchange/import/compuped/CompupedOptions.h"
#include "interchange/import/compuped/CompupedRecords.h"
#include "persist/CommaText.h"

#include <gtest/gtest.h>

namespace {

TEST(CompupedRecords, PackedDatesGiveWholeOrPartialDatesOrNone)
{
    const struct
    {
        DWORD packed;
        BOOL ok;
        int year, month, day;
    } cases[] = {
        {2001u << 16 | 5u << 8 | 0u, TRUE, 2001, 5, 0},  // May 2001 without a day
        {2001u << 16 | 2u << 8 | 31u, FALSE, 0, 0, 0},   // 31 February
        {0u << 16 | 5u << 8 | 3u, FALSE, 0, 0, 0},       // year 0
        {2010u << 16 | 13u << 8 | 0u, TRUE, 2010, 0, 0}, // a month out of range is unknown
        {2010u << 16 | 13u << 8 | 4u, FALSE, 0, 0, 0},   // ... and a day without a month is refused
        {2010u << 16 | 7u << 8 | 40u, TRUE, 2010, 7, 0}, // a day out of range is unknown
        {1500u << 16 | 1u << 8 | 1u, FALSE, 0, 0, 0},    // before 1600
        {2024u << 16 | 2u << 8 | 29u, TRUE, 2024, 2, 29},
    };
    for (const auto& c : cases) {
        CPartialDate date;
        EXPECT_EQ(DecodeCompupedDate(c.packed, date), c.ok) << std::hex << c.packed;
        if (!c.ok) continue;
        EXPECT_EQ(date.m_nYear, c.year);
        EXPECT_EQ(date.m_nMonth, c.month);
        EXPECT_EQ(date.m_nDay, c.day);
    }
}

TEST(CompupedRecords, LettersGiveTitlesSexesAndGenes)
{
    EXPECT_EQ(CompupedTitleIndex('A'), 0);
    EXPECT_EQ(CompupedTitleIndex('B'), 1);
    EXPECT_EQ(CompupedTitleIndex('a'), 26);
    EXPECT_EQ(CompupedTitleIndex('z'), 51);
    EXPECT_EQ(CompupedTitleIndex('0'), -1);
    EXPECT_EQ(CompupedTitleIndex(0), -1);

    const struct
    {
        BYTE letter;
        BOOL known, male, entire;
    } sexes[] = {{'F', TRUE, FALSE, TRUE},  {'M', TRUE, TRUE, TRUE},    {'N', TRUE, TRUE, FALSE},
                 {'S', TRUE, FALSE, FALSE}, {'m', FALSE, FALSE, FALSE}, {0, FALSE, FALSE, FALSE}};
    for (const auto& s : sexes) {
        BOOL male = 2, entire = 2;
        EXPECT_EQ(DecodeCompupedSex(s.letter, male, entire), s.known) << s.letter;
        if (!s.known) continue;
        EXPECT_EQ(male, s.male) << s.letter;
        EXPECT_EQ(entire, s.entire) << s.letter;
    }

    const BYTE genes[] = {'A', ' ', 'b', 0};
    EXPECT_EQ(MergeCompupedGenes(genes), "Ab");
}

TEST(CompupedRecords, FixedTextsEndAtZeroOrWidthAndAreTrimmed)
{
    const BYTE block[] = {' ', 'R', 'e', 'x', ' ', 0, 'X', 'Y', 'Z', 'W'};
    EXPECT_EQ(ReadCompupedText(block, 0, 10), "Rex");
    EXPECT_EQ(ReadCompupedText(block, 6, 3), "XYZ");
    const BYTE number[] = {0x78, 0x56, 0x34, 0x12};
    EXPECT_EQ(ReadCompupedNumber(number, 0), 0x12345678u);
}

CString OptionsText(std::initializer_list<const char*> items)
{
    CStringArray list;
    for (const char* item : items)
        list.Add(item);
    return EncodeStringList(list);
}

TEST(CompupedOptions, StoredTextsRoundTripAndOddOnesGiveTheDefaults)
{
    CImportCompupedOptions options;
    options.m_bImportContacts = 0;
    options.m_bIncludeCountryInAddress = 1;
    options.m_strDefaultCountry = "Ruritania";
    options.m_bImportNotes = 0;
    options.m_contactUserFields[4] = 1;
    options.m_nTagField = 64;
    options.m_userFields[1] = 85;
    options.m_bMergeGenes = 0;
    options.m_geneFields[2] = 67;
    options.m_bAddNewTitles = 0;
    const CString text = options.ToText();
    CStringArray items;
    ASSERT_TRUE(DecodeStringList(text, items));
    ASSERT_EQ(items.GetSize(), 23);
    EXPECT_EQ(items[0], "c");
    EXPECT_EQ(items[2], "f");
    EXPECT_EQ(items[3], "t");
    EXPECT_EQ(items[4], "Ruritania");
    EXPECT_EQ(items[10], "1");
    EXPECT_EQ(items[11], "64");
    EXPECT_EQ(items[17], "f");

    CImportCompupedOptions read;
    read.FromText(text);
    EXPECT_EQ(read.ToText(), text);

    const CImportCompupedOptions defaults;
    EXPECT_EQ(defaults.m_bImportContacts, 1);
    EXPECT_EQ(defaults.m_nTagField, 1);
    EXPECT_EQ(defaults.m_nUserLetterField, 376);
    EXPECT_EQ(defaults.m_nUserDateField, 378);
    EXPECT_EQ(defaults.m_nMergedGeneField, 377);

    // Version "b" carries no field targets: they keep their defaults.
    read.FromText(OptionsText({"b", "", "f", "t", "Ruritania", "f"}));
    EXPECT_EQ(read.m_bImportContacts, 0);
    EXPECT_EQ(read.m_bImportNotes, 0);
    EXPECT_EQ(read.m_strDefaultCountry, "Ruritania");
    EXPECT_EQ(read.m_nUserLetterField, 376);
    read.FromText(OptionsText({"a", "", "f", "t", "Ruritania"}));
    EXPECT_EQ(read.m_bImportContacts, 0);
    EXPECT_EQ(read.m_bImportNotes, 1);

    // A field id of 0 or 481, a flag that is no flag, or a count that does not fit its version reset all.
    for (INT_PTR item : {INT_PTR(6), INT_PTR(22)})
        for (const char* bad : {"0", "481", "x"}) {
            CStringArray changed;
            changed.Copy(items);
            changed[item] = bad;
            read.FromText(EncodeStringList(changed));
            EXPECT_EQ(read.ToText(), defaults.ToText()) << item << " " << bad;
        }
    CStringArray badFlag;
    badFlag.Copy(items);
    badFlag[17] = "q";
    read.FromText(EncodeStringList(badFlag));
    EXPECT_EQ(read.ToText(), defaults.ToText());
    read.FromText(OptionsText({"b", "", "f", "t", "Ruritania"}));
    EXPECT_EQ(read.ToText(), defaults.ToText());
    read.FromText("not a list");
    EXPECT_EQ(read.ToText(), defaults.ToText());
}

} // namespace
