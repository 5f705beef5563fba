/*
 * Checks resource look-up and string loading, first over small blobs made in memory and then over
 * the program's own resources. CBlobBuilder collects entries and lays them out as bytes, a
 * CResourceModule is constructed over those bytes, and its handle is what FindResource,
 * LoadResource and LoadStringRaw are given. The ResourceStrings tests share one blob of string
 * blocks through their fixture, while the Resource tests build their own or use the module behind
 * AfxGetInstanceHandle. The vector of bytes is kept alive longer than the module made over it. The
 * last test swaps the text substituter and has to put the previous one back.
 */
#include "platform/base/Resource.h"

#include "platform/base/String.h"
#include "resources/record_entry.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Builds resource blobs in the layout tools/rc writes, so that look-up can be tested on small cases.
class CBlobBuilder
{
public:
    // `type` and `name`: a number, or a text when the string is not empty.
    void Add(DWORD type, DWORD name, std::vector<BYTE> data, const char* typeText = "",
             const char* nameText = "")
    {
        // The braces fill Entry by position, so this order must stay the same as the order of its
        // fields.
        m_entries.push_back({type, name, typeText, nameText, std::move(data)});
    }

    // A string table block in Windows' layout from (id & 15) -> text.
    void AddStrings(WORD block, const std::map<int, std::u16string>& strings)
    {
        // Each of the 16 slots is written as a length word followed by that many UTF-16 units,
        // without a terminator. A slot missing from the map still gets its zero length, because a
        // reader can reach slot n only by stepping over the n before it.
        std::vector<BYTE> data;
        for (int slot = 0; slot < 16; ++slot) {
            const auto it = strings.find(slot);
            const std::u16string text = it == strings.end() ? u"" : it->second;
            PutWord(data, WORD(text.size()));
            for (char16_t unit : text)
                PutWord(data, unit);
        }
        // Type 6 is RT_STRING, and the block number serves as the entry's name. Block b holds ids
        // (b - 1) * 16 to (b - 1) * 16 + 15, so id 33 is slot 1 of block 3.
        Add(6, block, std::move(data));
    }

    // Lays out a 16-byte header, one 20-byte record per entry, the texts of named types and names,
    // and then the data. The header and records are reserved first and patched by position as
    // offsets become known. With two entries the table ends at 16 + 40 = 56, which is where the
    // first text goes.
    std::vector<BYTE> Build() const
    {
        std::vector<BYTE> blob(16 + 20 * m_entries.size());
        // Gives the value to store for a type or name. A number is returned as it is; a text is
        // appended with a zero byte, and its offset from the start of the blob comes back with the
        // top bit set to tell it from a number. A text at 56 gives 0x80000038.
        auto field = [&](DWORD number, const std::string& text) {
            if (text.empty()) return number;
            const DWORD offset = DWORD(blob.size());
            blob.insert(blob.end(), text.begin(), text.end());
            blob.push_back(0);
            return 0x80000000 | offset;
        };
        // All texts are appended in this pass, before any data. The call to field can make the
        // blob reallocate, which is harmless here because PutDword takes the vector and an index
        // rather than a pointer into it.
        for (size_t i = 0; i < m_entries.size(); ++i) {
            const Entry& e = m_entries[i];
            PutDword(blob, 16 + 20 * i, field(e.type, e.typeText));
            PutDword(blob, 20 + 20 * i, field(e.name, e.nameText));
            PutDword(blob, 24 + 20 * i, 0x0409);
        }
        for (size_t i = 0; i < m_entries.size(); ++i) {
            // Rounds the end up to a multiple of 4 so that each entry's data starts aligned: 61
            // becomes 64, and 64 stays 64. The padding bytes are zero.
            blob.resize((blob.size() + 3) & ~size_t(3));
            PutDword(blob, 28 + 20 * i, DWORD(blob.size()));
            PutDword(blob, 32 + 20 * i, DWORD(m_entries[i].data.size()));
            blob.insert(blob.end(), m_entries[i].data.begin(), m_entries[i].data.end());
        }
        // The header comes last because its fourth field is the size of the whole blob, known only
        // once the data is in.
        std::memcpy(blob.data(), "PRES", 4);
        PutDword(blob, 4, 1);
        PutDword(blob, 8, DWORD(m_entries.size()));
        PutDword(blob, 12, DWORD(blob.size()));
        return blob;
    }

private:
    struct Entry
    {
        DWORD type;
        DWORD name;
        std::string typeText;
        std::string nameText;
        std::vector<BYTE> data;
    };

    // Appends the low byte first, whatever the byte order of the machine.
    static void PutWord(std::vector<BYTE>& out, WORD value)
    {
        out.push_back(BYTE(value & 0xFF));
        out.push_back(BYTE(value >> 8));
    }

    // Overwrites four bytes, low byte first, and does not grow the vector, so at + 3 must already
    // lie inside it.
    static void PutDword(std::vector<BYTE>& out, size_t at, DWORD value)
    {
        for (int k = 0; k < 4; ++k)
            out[at + k] = BYTE(value >> (8 * k));
    }

    std::vector<Entry> m_entries;
};

// A module over strings 0 ("zero"), 15 ("fifteen") and 16 ("sixteen"), and one in a later block.
class ResourceStrings : public ::testing::Test
{
protected:
    ResourceStrings()
    {
        CBlobBuilder builder;
        builder.AddStrings(1, {{0, u"zero"}, {15, u"fifteen"}});
        builder.AddStrings(2, {{0, u"sixteen"}});
        // Block 3 starts at id 32, so slots 1 and 2 are ids 33 and 34.
        builder.AddStrings(3, {{1, u"caf\u00E9 \u20AC"}, {2, u"\u2192\U0001F439."}});
        m_blob = builder.Build();
        m_module = std::make_unique<CResourceModule>(m_blob.data(), m_blob.size());
    }

    // Loads a string into a buffer with one extra guard byte after the size that is passed on, and
    // expects the guard to be unchanged. With a size of 0 there is no terminator to stop at, so
    // the result is the guard alone, "x".
    std::string Load(UINT id, int bufferSize = 64, int* pLength = nullptr)
    {
        std::vector<char> buffer(bufferSize + 1, 'x');
        const int length = LoadStringRaw(m_module->GetHandle(), id, buffer.data(), bufferSize);
        if (pLength) *pLength = length;
        EXPECT_EQ(buffer[bufferSize], 'x') << "wrote past the buffer";
        return bufferSize > 0 ? std::string(buffer.data()) : std::string(buffer.data(), 1);
    }

    // Declared before m_module so that it is destroyed after it; the module is constructed from a
    // pointer to these bytes.
    std::vector<BYTE> m_blob;
    std::unique_ptr<CResourceModule> m_module;
};

TEST_F(ResourceStrings, IdsZeroToFifteenShareBlockOneAndSixteenStartsBlockTwo)
{
    EXPECT_EQ(Load(0), "zero");
    EXPECT_EQ(Load(15), "fifteen");
    EXPECT_EQ(Load(16), "sixteen");
}

// Cut to 16 bits, 0x10000 and 0x10010 would be ids 0 and 16, which do have texts, so these two
// also show that the high bits of an id count.
TEST_F(ResourceStrings, MissingStringGivesZeroAndAnEmptyBuffer)
{
    // An empty slot of a block that exists, a block that does not, and an id no block can hold.
    for (UINT id : {1u, 17u, 48u, 0x10000u, 0x10000u + 16}) {
        // Starts at a value that differs from the expected 0, so a length that was not set would
        // show.
        int length = -1;
        EXPECT_EQ(Load(id, 64, &length), "") << id;
        EXPECT_EQ(length, 0) << id;
    }
}

TEST_F(ResourceStrings, StringLoadedIntoSmallBufferIsTruncated)
{
    struct Case
    {
        int bufferSize;
        std::string text;
    };
    // The size counts the terminator, and the returned length does not: "fifteen" needs 8, a size
    // of 7 leaves "fiftee" with length 6, and a size of 1 leaves just the terminator.
    for (const Case& c : {Case{8, "fifteen"}, Case{7, "fiftee"}, Case{4, "fif"}, Case{1, ""}}) {
        int length = -1;
        EXPECT_EQ(Load(15, c.bufferSize, &length), c.text) << c.bufferSize;
        EXPECT_EQ(length, int(c.text.size())) << c.bufferSize;
    }
    // No room even for the terminator: nothing is written.
    int length = -1;
    EXPECT_EQ(Load(15, 0, &length), "x");
    EXPECT_EQ(length, 0);
}

TEST_F(ResourceStrings, NonAsciiCharactersComeBackInWindows1252)
{
    EXPECT_EQ(Load(33), "caf\xE9 \x80");
    // No code for the arrow; a surrogate pair is one character, so one '?'.
    EXPECT_EQ(Load(34), "??.");
}

TEST(Resource, FindResourceMatchesNumbersAndNamesWithoutRegardToCase)
{
    CBlobBuilder builder;
    builder.Add(10, 5, {1, 2, 3});
    builder.Add(10, 0, {4}, "", "LOGO");
    // An entry with a named type and no data, to show that an empty resource can still be found.
    builder.Add(0, 7, {}, "MYTYPE");
    const std::vector<BYTE> blob = builder.Build();
    const CResourceModule module(blob.data(), blob.size());
    const HINSTANCE h = module.GetHandle();

    const HRSRC numbered = FindResource(h, MAKEINTRESOURCE(5), RT_RCDATA);
    ASSERT_TRUE(numbered);
    EXPECT_EQ(SizeofResource(h, numbered), 3u);
    EXPECT_EQ(std::memcmp(LockResource(LoadResource(h, numbered)), "\1\2\3", 3), 0);
    // A text of '#' and digits stands for the number, and reaches the very same handle.
    EXPECT_EQ(FindResource(h, "#5", "#10"), numbered);

    const HRSRC named = FindResource(h, "logo", RT_RCDATA);
    ASSERT_TRUE(named);
    EXPECT_EQ(*static_cast<const BYTE*>(LockResource(LoadResource(h, named))), 4);
    EXPECT_TRUE(FindResource(h, MAKEINTRESOURCE(7), "MyType"));

    EXPECT_FALSE(FindResource(h, MAKEINTRESOURCE(5), RT_STRING));
    EXPECT_FALSE(FindResource(h, MAKEINTRESOURCE(6), RT_RCDATA));
    // Neither a prefix of "LOGO" nor a number followed by other characters counts as a match.
    EXPECT_FALSE(FindResource(h, "LOG", RT_RCDATA));
    EXPECT_FALSE(FindResource(h, "#5x", RT_RCDATA));
    EXPECT_FALSE(LoadResource(h, nullptr));
    EXPECT_EQ(SizeofResource(h, nullptr), 0u);
}

TEST(Resource, MalformedBlobGivesAModuleWithoutResources)
{
    CBlobBuilder builder;
    builder.Add(10, 1, {1, 2, 3, 4});
    builder.Add(10, 0, {5}, "", "NAME");
    // The faults below are placed by offset, so they depend on this layout: records at 16 and 36,
    // "NAME" with its zero at 56, the first data at 64, the second at 68, and 69 bytes in all.
    const std::vector<BYTE> good = builder.Build();
    ASSERT_FALSE(CResourceModule(good.data(), good.size()).IsEmpty());

    struct Case
    {
        const char* fault;
        size_t at;
        BYTE value;
    };
    // Each case changes one byte of the good blob. Setting byte 18 to 1 turns type 10 into
    // 0x1000A, too large for a 16-bit number and without the top bit of a name. Setting byte 42 to
    // 0x7F moves the second entry's name offset from 56 to 0x7F0038.
    const Case cases[] = {
        {"magic", 0, 'X'},
        {"version", 4, 2},
        {"entry count beyond the blob", 8, 200},
        {"recorded size", 12, BYTE(good.size() + 1)},
        {"type that is neither a number nor a name", 16 + 2, 1},
        {"name offset beyond the blob", 20 + 20 + 2, 0x7F},
        {"data offset beyond the blob", 28, 0xFF},
        {"data size beyond the blob", 32, 0xFF},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> bad = good;
        bad[c.at] = c.value;
        const CResourceModule module(bad.data(), bad.size());
        EXPECT_TRUE(module.IsEmpty()) << c.fault;
        EXPECT_FALSE(FindResource(module.GetHandle(), MAKEINTRESOURCE(1), RT_RCDATA)) << c.fault;
    }
    // A name without its terminator: pointed at data that holds no zero byte up to the end of the blob.
    std::vector<BYTE> unterminated = good;
    // Copies the first entry's data offset, 64, over the second entry's name and sets the top bit
    // to mark it as a text. From 64 on the bytes are 1, 2, 3, 4, 5 with no padding between, so
    // changing the data above could bring in a zero and spoil the case.
    std::memcpy(&unterminated[40], &good[28], 4);
    unterminated[43] |= 0x80;
    EXPECT_TRUE(CResourceModule(unterminated.data(), unterminated.size()).IsEmpty());
    EXPECT_TRUE(CResourceModule(nullptr, 0).IsEmpty());
    // One byte short of the 16-byte header.
    EXPECT_TRUE(CResourceModule(good.data(), 15).IsEmpty());
}

TEST(Resource, ProgramStringsLoadFromTheProgramsOwnModule)
{
    EXPECT_TRUE(AfxGetInstanceHandle());
    EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
    // A null module stands for the program's own, and id / 16 + 1 is the block that holds the id.
    EXPECT_TRUE(FindResource(nullptr, MAKEINTRESOURCE(IDS_FILE_INVALID_CLUSTER / 16 + 1), RT_STRING));

    char buffer[256];
    struct Case
    {
        UINT id;
        const char* text;
    };
    // LoadStringRaw leaves terms such as ~AppName~ as they are stored. Every text here must be
    // shorter than the 256-byte buffer, or it would come back cut.
    const Case cases[] = {
        {IDS_FILE_NEEDS_WIN32_ENTRY_NO_ARRAY,
         "File requires Windows 95/NT version of application (entry no. array)"},
        {IDS_FILE_INVALID_CLUSTER, "Corrupt file (invalid cluster)"},
        {IDS_FILE_APPNAME_DOCUMENT_EXPECTED, "Corrupt file (~AppName~ document expected)"},
        {IDS_FILE_UNSUPPORTED_TOKENISED_STRING_STORE_FORMAT,
         "Corrupt file (unsupported tokenised string store format)"},
        {8113, ""},
        {IDS_FILE_LATER_VERSION,
         "This database was written with a later version of ~AppName~. You will need to "
         "upgrade to the latest version in order to open this database."},
        {IDS_OLE_INIT_FAILED,
         "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadStringRaw(c.id, buffer, sizeof buffer), int(std::strlen(c.text))) << c.id;
        EXPECT_STREQ(buffer, c.text);
    }
}

} // namespace

namespace {

// Shortens every term to one letter, as a user's terms may.
CString ShortTerms(const CString& text)
{
    CString out = text;
    out.Replace("~AppName~", "A");
    return out;
}

TEST(Resource, ALongStringIsReadWholeBeforeItsTermsShortenIt)
{
    // The substituter is shared state, so it is put back straight after the load: ASSERT_GT leaves
    // the function when it fails, and a later restore would be skipped.
    const LoadedTextSubstituter previous = GetLoadedTextSubstituter();
    SetLoadedTextSubstituter(ShortTerms);
    const CString hint = LoadedString(IDS_ENTRY_TIME_HINT);
    SetLoadedTextSubstituter(previous);
    // The text is still over 300 characters after its terms have shrunk, so what was read was
    // longer still. The check on the last 11 characters shows that its end was not lost.
    ASSERT_GT(hint.GetLength(), 300);
    EXPECT_EQ(hint.Find("~"), -1);
    EXPECT_EQ(hint.Right(11), CString("am/pm part."));
}

} // namespace
