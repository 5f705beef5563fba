// The tip stream read as the tip dialog reads it: stepping with wrap and clamp, the body reflowed, and
// every damaged stream giving the fallback tip.

#include "app/TipData.h"

#include "persist/SettingsGroups.h"
#include "platform/base/MemFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CTipSource
{
    int nTopic;
    std::string title;
    std::string body;
};

// Writes the low bytes of the value, lowest first: 36 with width 4 gives 24 00 00 00 in hex. The
// width may not exceed 4, since a DWORD cannot be shifted by 32 bits or more.
void Put(std::vector<BYTE>& bytes, DWORD value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.push_back(BYTE(value >> (8 * i)));
}

// The stream of the tips in the program's layout.
std::vector<BYTE> PackTips(const std::vector<CTipSource>& tips)
{
    std::vector<BYTE> bytes;
    Put(bytes, DWORD(tips.size()), 4);
    // Text offsets count from the start of the stream, past the 4-byte count and one 16-byte entry
    // per tip. With two tips the first text starts at 4 + 32 = 36.
    DWORD offset = DWORD(4 + 16 * tips.size());
    for (const CTipSource& tip : tips) {
        Put(bytes, offset, 4);
        Put(bytes, DWORD(tip.nTopic), 4);
        Put(bytes, DWORD(tip.title.size()), 2);
        Put(bytes, DWORD(tip.body.size()), 2);
        Put(bytes, 0, 2);
        Put(bytes, 0, 2);
        offset += DWORD(tip.title.size() + tip.body.size());
    }
    // The texts must follow in entry order, title then body, because the offsets were summed that
    // way. They carry no terminator; only the lengths in the entry separate them.
    for (const CTipSource& tip : tips) {
        bytes.insert(bytes.end(), tip.title.begin(), tip.title.end());
        bytes.insert(bytes.end(), tip.body.begin(), tip.body.end());
    }
    return bytes;
}

// Titles count from 1 and the help topic alternates, so a wrongly chosen neighbour shows up in
// both title and topic.
std::vector<BYTE> NumberedTips(int count)
{
    std::vector<CTipSource> tips;
    for (int i = 0; i < count; ++i)
        tips.push_back({i % 2 ? 0 : 176073, "Tip " + std::to_string(i + 1), "Body " + std::to_string(i + 1)});
    return PackTips(tips);
}

TEST(TipData, StepsWrapAtBothEndsAfterAStoredIndexIsClampedToTheTips)
{
    struct Case
    {
        int nCount;
        DWORD nStored;
        int nStep;
        DWORD nExpected;
        const char* counter;
    };
    // A stored 250 with three tips is first clamped to 2, so +1 wraps to 0 and -1 gives 1. Taking
    // 251 modulo 3 without the clamp would give 2 instead.
    const Case cases[] = {
        {100, 99, +1, 0, "1/100"}, {100, 0, -1, 99, "100/100"}, {100, 41, +1, 42, "43/100"},
        {3, 250, +1, 0, "1/3"},    {3, 250, -1, 1, "2/3"},      {1, 0, +1, 0, "1/1"},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> bytes = NumberedTips(c.nCount);
        CMemFile stream(bytes.data(), UINT(bytes.size()));
        CTipReader reader(stream);
        ASSERT_EQ(reader.GetCount(), c.nCount);
        DWORD tipNext = c.nStored;
        CString counter;
        // Select writes the index it lands on back into tipNext and fills the counter, which shows
        // that index plus one.
        const CTip tip = reader.Select(tipNext, c.nStep, counter);
        EXPECT_EQ(tipNext, c.nExpected) << c.nCount << " " << c.nStored << " " << c.nStep;
        EXPECT_EQ(counter, c.counter);
        EXPECT_EQ(tip.strTitle, CString("Tip ") + std::to_string(c.nExpected + 1).c_str());
        EXPECT_EQ(tip.nHelpTopic, c.nExpected % 2 ? 0 : 176073);
    }
}

TEST(TipData, SingleLineBreaksBecomeBlanksAndBlankLinesStay)
{
    // Breaks are paired from the left: of three in a row the first two stay as a blank line and
    // the third becomes a blank. Single breaks at either end turn into blanks too.
    const std::pair<const char*, const char*> cases[] = {
        {"one\ntwo", "one two"},
        {"one\n\ntwo", "one\n\ntwo"},
        {"one\n\n\ntwo", "one\n\n two"},
        {"\none\n", " one "},
        {"", ""},
    };
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(ReflowTipBody(body), expected) << body;

    std::vector<BYTE> bytes = PackTips({{0, "Title", "Press {b+}F6{b-}\nfor notes.\n\nOr F7."}});
    CMemFile stream(bytes.data(), UINT(bytes.size()));
    CTipReader reader(stream);
    DWORD tipNext = 0;
    CString counter;
    EXPECT_EQ(reader.Select(tipNext, +1, counter).strBody, "Press {b+}F6{b-} for notes.\n\nOr F7.");
}

TEST(TipData, AnyEntryOrTextBeyondTheStreamGivesTheFallback)
{
    // The stream is 55 bytes long: 36 of count and entries, then 9 for the first tip's texts and
    // 10 for the second's.
    const std::vector<BYTE> good = PackTips({{176073, "Title", "Body"}, {0, "Second", "Text"}});
    struct Case
    {
        const char* what;
        std::vector<BYTE> bytes;
    };
    std::vector<Case> cases;
    // The count promises a third entry that is not there.
    cases.push_back({"entry past the end", good});
    // A third entry would start at byte 36, where the texts begin, so its offset is read from the
    // letters "Titl" and points far beyond the end.
    cases.back().bytes[0] = 3;
    // The second entry's text offset beyond the end.
    cases.push_back({"offset past the end", good});
    // The second entry starts at byte 20, and its offset changes from 45 to 65535.
    cases.back().bytes[4 + 16] = 0xFF;
    cases.back().bytes[4 + 16 + 1] = 0xFF;
    // The second entry's body longer than what is left.
    cases.push_back({"length past the end", good});
    // The body length sits 10 bytes into the entry, after the offset, topic and title length. It
    // becomes 64 where only 4 bytes remain after the title.
    cases.back().bytes[4 + 16 + 10] = 0x40;

    for (Case& c : cases) {
        CMemFile stream(c.bytes.data(), UINT(c.bytes.size()));
        CTipReader reader(stream);
        DWORD tipNext = c.bytes[0] == 3 ? 1 : 0; // the step lands on the damaged tip
        CString counter;
        const CTip tip = reader.Select(tipNext, +1, counter);
        EXPECT_EQ(tip.strBody, kTipFallbackText) << c.what;
        EXPECT_TRUE(tip.strTitle.IsEmpty()) << c.what;
        EXPECT_EQ(tip.nHelpTopic, 0) << c.what;
    }

    // Without a readable count there are no tips: the counter and the index are left alone.
    for (const std::vector<BYTE>& bytes :
         {std::vector<BYTE>{}, std::vector<BYTE>{1, 0}, std::vector<BYTE>{0, 0, 0, 0}}) {
        // The three streams are empty, too short for the 4-byte count, and holding a count of
        // zero.
        std::vector<BYTE> copy = bytes;
        CMemFile stream(copy.data(), UINT(copy.size()));
        CTipReader reader(stream);
        EXPECT_EQ(reader.GetCount(), 0);
        DWORD tipNext = 7;
        CString counter = "unchanged";
        EXPECT_EQ(reader.Select(tipNext, +1, counter).strBody, kTipFallbackText);
        EXPECT_EQ(tipNext, 7u);
        EXPECT_EQ(counter, "unchanged");
    }
}

} // namespace
