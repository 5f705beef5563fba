/*
 * Checks how long texts, numbers, string lists and name-value maps are kept as profile strings.
 * Lists and maps are first turned into one text and then stored by the long-text functions, so
 * they share the same header, chunks and length checks. The tests write through one interface and
 * look at the raw entries through the other, or plant raw entries and read them back. Reading
 * falls back to the caller's default when the stored form does not fit. The last test covers
 * string maps in an archive instead.
 */
#include "persist/ProfileValues.h"

#include "platform/base/AppProfile.h"
#include "platform/base/Registry.h"
#include "tests/persist/ArchiveHex.h"
#include "tests/platform/base/TempSettingsFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Pairs = std::map<std::string, int>;

// Copies the map into a sorted std::map, so that a comparison does not depend on the order in
// which GetNextAssoc delivers the pairs.
Pairs PairsOf(const CNameValueMap& map)
{
    Pairs pairs;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        CString name;
        int value;
        map.GetNextAssoc(pos, name, value);
        pairs[name.Str()] = value;
    }
    return pairs;
}

CString Repeat(char ch, int count)
{
    return CString(ch, count);
}

// Serves as a transform whose effect is easy to see: each application adds one pair of brackets
// and two characters, so the expected texts show how often it ran.
CString Bracketed(const CString& text)
{
    return "[" + text + "]";
}

class ProfileValues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry key and the profile name together form the path Software\<key>\<name>.
        // ChunksMustAllBeThereAndFull opens that path by hand, so the names must stay the same in
        // both places.
        AfxGetAppProfile().SetRegistryKey("Quilbo Ltd");
        AfxGetAppProfile().SetProfileName("Test");
    }
    CString Raw(LPCTSTR section, LPCTSTR entry) const
    {
        // The marker text tells a missing entry from one that is stored empty.
        return AfxGetAppProfile().GetProfileString(section, entry, "<absent>");
    }
    void SetRaw(LPCTSTR section, LPCTSTR entry, LPCTSTR text) const
    {
        AfxGetAppProfile().WriteProfileString(section, entry, text);
    }

    // As a member of the fixture it is built before SetUp runs and lasts until the test is over,
    // so it surrounds the profile calls.
    CTempSettingsFolder m_folder;
};

TEST_F(ProfileValues, TheEmptyTextIsStoredAsZeroAndReadsBackEmpty)
{
    EXPECT_TRUE(WriteProfileLongString("S", "E", nullptr));
    EXPECT_EQ("0", Raw("S", "E"));
    // The result is "" and not "[]", so the transform is not applied to an empty text.
    EXPECT_EQ("", GetProfileLongString("S", "E", "default", Bracketed));
}

TEST_F(ProfileValues, ShortTextsStayInTheHeaderLongOnesGoToChunks)
{
    const CString eighty = Repeat('x', 80);
    EXPECT_TRUE(WriteProfileLongString("S", "E", eighty));
    // The header holds the length, the letter b and the text itself. 80 characters is the longest
    // text kept this way, and no chunk section is made for it.
    EXPECT_EQ("80,b," + eighty, Raw("S", "E"));
    EXPECT_EQ("<absent>", Raw("S_E_0", "value"));
    EXPECT_EQ(eighty, GetProfileLongString("S", "E", "default"));

    const CString eightyOne = Repeat('y', 81);
    EXPECT_TRUE(WriteProfileLongString("MessageBoxes", "Settings", eightyOne));
    // One character more switches to the letter a, and the third part becomes the chunk size. The
    // text moves to the "value" entry of a section named after section, entry and chunk index.
    EXPECT_EQ("81,a,2000", Raw("MessageBoxes", "Settings"));
    EXPECT_EQ(eightyOne, Raw("MessageBoxes_Settings_0", "value"));
    EXPECT_EQ("<absent>", Raw("MessageBoxes_Settings_1", "value"));
    EXPECT_EQ(eightyOne, GetProfileLongString("MessageBoxes", "Settings", "default"));

    // Without an entry name the chunk sections are named with an empty part.
    EXPECT_TRUE(WriteProfileLongString("S", nullptr, eightyOne));
    EXPECT_EQ(eightyOne, Raw("S__0", "value"));
}

TEST_F(ProfileValues, ChunksMustAllBeThereAndFull)
{
    // 4001 characters need three chunks of 2000, 2000 and 1. This gives a full chunk in the middle
    // and a short one at the end, the two cases damaged below.
    const CString text = Repeat('a', 2000) + Repeat('b', 2000) + "c";
    EXPECT_TRUE(WriteProfileLongString("S", "E", text));
    EXPECT_EQ("4001,a,2000", Raw("S", "E"));
    EXPECT_EQ(Repeat('a', 2000), Raw("S_E_0", "value"));
    EXPECT_EQ(Repeat('b', 2000), Raw("S_E_1", "value"));
    EXPECT_EQ("c", Raw("S_E_2", "value"));
    EXPECT_EQ(text, GetProfileLongString("S", "E", "default", nullptr));

    // The last chunk must have exactly the rest of the length: 4001 - 4000 = 1 character, so two
    // are refused. The good chunk is put back afterwards, leaving the next damage to be seen
    // alone.
    SetRaw("S_E_2", "value", "cc");
    EXPECT_EQ("default", GetProfileLongString("S", "E", "default"));
    SetRaw("S_E_2", "value", "c");
    // A chunk before the last must be full, so 1999 characters in place of 2000 make the whole
    // text unreadable.
    SetRaw("S_E_1", "value", Repeat('b', 1999));
    EXPECT_EQ("default", GetProfileLongString("S", "E", "default"));
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Quilbo Ltd\\Test", 0, KEY_ALL_ACCESS, &key));
    // Each chunk section is a registry key of its own below the profile's key, so deleting that
    // key takes the chunk away.
    ASSERT_EQ(ERROR_SUCCESS, RegDeleteKey(key, "S_E_1"));
    RegCloseKey(key);
    EXPECT_EQ("default", GetProfileLongString("S", "E", "default"));
}

TEST_F(ProfileValues, AShorterTextLeavesSurplusChunksUnread)
{
    WriteProfileLongString("S", "E", Repeat('a', 4500));
    WriteProfileLongString("S", "E", Repeat('b', 100));
    // The 4500 characters filled chunks 0 to 2, and the 100 rewrote chunk 0 alone. Chunk 1 still
    // holds old text, but the length of 100 in the new header stops the reader after the first
    // chunk.
    EXPECT_EQ(Repeat('a', 2000), Raw("S_E_1", "value"));
    EXPECT_EQ(Repeat('b', 100), GetProfileLongString("S", "E", "default"));
}

TEST_F(ProfileValues, HeadersThatDoNotFitGiveTheDefault)
{
    // These headers are planted without any chunks. They show that a zero length counts just as a
    // bare number ("0,b,x" is refused), that the letter must be a or b, and that a chunk size of 0
    // is refused.
    const struct
    {
        const char* m_pszHeader;
        const char* m_pszRead;
    } cases[] = {
        {"5,b,hi", "hi"}, // the short form's length is not checked
        {"0", ""},
        {" 0", ""},
        {"0,b,x", "default"},
        {"5,c,hello", "default"},
        {"5,b", "default"},
        {",b,xyz", "default"},
        {"x", "default"},
        {"5,a,0", "default"},
        {"5,a,x", "default"},
        {"-5,b,hello", "default"},
        {"5xb,hello", "default"},
        // A huge length from the header costs only the chunks really there.
        {"2147483647,a,1", "default"},
    };
    for (const auto& c : cases) {
        SetRaw("S", "E", c.m_pszHeader);
        EXPECT_EQ(c.m_pszRead, GetProfileLongString("S", "E", "default")) << c.m_pszHeader;
    }
    EXPECT_EQ("default", GetProfileLongString("S", "Missing", "default"));
}

TEST_F(ProfileValues, TransformsApplyToStoredTextsOnly)
{
    WriteProfileLongString("S", "E", "abc", Bracketed);
    EXPECT_EQ("5,b,[abc]", Raw("S", "E"));
    // The text was bracketed when stored and is bracketed again when read, hence two pairs. The
    // default on the next line comes back without any.
    EXPECT_EQ("[[abc]]", GetProfileLongString("S", "E", "default", Bracketed));
    EXPECT_EQ("default", GetProfileLongString("S", "Missing", "default", Bracketed));
    // The transform comes before the measuring: 79 characters and two brackets go to a chunk.
    WriteProfileLongString("S", "Long", Repeat('z', 79), Bracketed);
    EXPECT_EQ("81,a,2000", Raw("S", "Long"));
}

TEST_F(ProfileValues, NumbersAreDecimalTextsOfAllThirtyTwoBits)
{
    // The value does not fit a signed 32-bit integer, so it shows that the number is written and
    // parsed as unsigned. A stored "-1" is refused for the same reason.
    EXPECT_TRUE(WriteProfileNumber("Preferences", "Colour", 0xFF000000u));
    EXPECT_EQ("4278190080", Raw("Preferences", "Colour"));
    EXPECT_EQ(0xFF000000u, GetProfileNumber("Preferences", "Colour", 7));
    SetRaw("Preferences", "Colour", "-1");
    EXPECT_EQ(7u, GetProfileNumber("Preferences", "Colour", 7));
    EXPECT_EQ(7u, GetProfileNumber("Preferences", "Missing", 7));
}

TEST_F(ProfileValues, StringListsAreCommaTexts)
{
    CStringArray list;
    list.Add("red");
    list.Add("a,b");
    EXPECT_TRUE(WriteProfileStringList("S", "List", list));
    // 13 is the length of the encoded list "a2,2:3,reda,b". The two texts stand back to back at
    // its end, so the comma inside "a,b" is not taken for a separator.
    EXPECT_EQ("13,b,a2,2:3,reda,b", Raw("S", "List"));
    CStringArray read;
    GetProfileStringList("S", "List", nullptr, read);
    ASSERT_EQ(2, read.GetSize());
    EXPECT_EQ("a,b", read[1]);

    CStringArray defaults;
    defaults.Add("default");
    SetRaw("S", "List", "9,b,not a list");
    // The list still holds the two texts read before. It is replaced by the defaults, not
    // extended, and without defaults it ends up empty.
    GetProfileStringList("S", "List", &defaults, read);
    ASSERT_EQ(1, read.GetSize());
    EXPECT_EQ("default", read[0]);
    GetProfileStringList("S", "List", nullptr, read);
    EXPECT_EQ(0, read.GetSize());
}

TEST_F(ProfileValues, MapsAreCountsAndPairs)
{
    CNameValueMap map;
    map["BackupReminder"] = 1;
    EXPECT_TRUE(WriteProfileNameValueMap("MessageBoxes", "Settings", map));
    // 18 counts the map text after the second comma: the pair count, a comma, the 14 letters of
    // the name, "=" and the value.
    EXPECT_EQ("18,b,1,BackupReminder=1", Raw("MessageBoxes", "Settings"));
    map["SlowSearch"] = -2;
    WriteProfileNameValueMap("MessageBoxes", "Settings", map);
    CNameValueMap read;
    read["stale"] = 3;
    GetProfileNameValueMap("MessageBoxes", "Settings", nullptr, read);
    EXPECT_EQ((Pairs{{"BackupReminder", 1}, {"SlowSearch", -2}}), PairsOf(read));
}

TEST_F(ProfileValues, MapsThatCannotBeReadGiveTheDefault)
{
    CNameValueMap defaults;
    defaults["d"] = 9;
    const struct
    {
        const char* m_pszText;
        Pairs m_withDefault;
        Pairs m_without;
    } cases[] = {
        {"3,a=1,b=2", {{"d", 9}}, {}},         // one pair short
        {"2,a=1,b=x", {{"d", 9}}, {}},         // a value that is no number
        {"2,a=1,b", {{"d", 9}}, {}},           // a pair without "="
        {"x,a=1", {{"d", 9}}, {}},             // no count
        {"", {{"d", 9}}, {}},                  // nothing stored
        {"2,a=1,a=5", {{"a", 5}}, {{"a", 5}}}, // two pairs read, the later one wins
        {"1,,a=1,,", {{"a", 1}}, {{"a", 1}}},  // empty tokens are skipped
        {"0", {}, {}},
    };
    for (const auto& c : cases) {
        // Writing through the long-text function adds a valid header, so the refusals come from
        // parsing the map text itself. The text "0" is a valid empty map and gives no default,
        // while "" counts as nothing stored.
        WriteProfileLongString("S", "Map", c.m_pszText);
        CNameValueMap read;
        read["stale"] = 1;
        GetProfileNameValueMap("S", "Map", &defaults, read);
        EXPECT_EQ(c.m_withDefault, PairsOf(read)) << c.m_pszText;
        GetProfileNameValueMap("S", "Map", nullptr, read);
        EXPECT_EQ(c.m_without, PairsOf(read)) << c.m_pszText;
    }
}

TEST_F(ProfileValues, CopyStringArrayOntoItselfChangesNothing)
{
    CStringArray list;
    list.Add("a");
    list.Add("b");
    // Source and target are the same object here, so emptying the target before copying would lose
    // the entries.
    CopyStringArray(list, list);
    EXPECT_EQ(2, list.GetSize());
    CStringArray copy;
    copy.Add("x");
    CopyStringArray(copy, list);
    ASSERT_EQ(2, copy.GetSize());
    EXPECT_EQ("b", copy[1]);
}

CString Upper(const CString& text)
{
    CString result(text);
    result.MakeUpper();
    return result;
}

TEST(SerializeStringMap, StoresCountThenNamesAndTexts)
{
    CNamedStringMap map;
    map["k"] = "v";
    // The count is a little-endian 16-bit 1, and each text follows its length byte. 6b is "k" and
    // 56 is "V": the transform changes the text and leaves the name alone.
    EXPECT_EQ(archive_hex::WithoutSpaces("0100 016b 0156"),
              archive_hex::Stored([&](CArchive& ar) { SerializeStringMap(map, ar, Upper); }));

    CNamedStringMap loaded;
    loaded["kept"] = "yes";
    loaded["k"] = "old";
    archive_hex::Loaded("0100 016b 0176",
                        [&](CArchive& ar) { SerializeStringMap(loaded, ar, nullptr, Upper); });
    // Loading merges into the map: "k" is overwritten with the transformed text, and the entry
    // that the data does not mention stays.
    EXPECT_EQ(2, loaded.GetCount());
    EXPECT_EQ("V", loaded["k"]);
    EXPECT_EQ("yes", loaded["kept"]);
}

} // namespace
