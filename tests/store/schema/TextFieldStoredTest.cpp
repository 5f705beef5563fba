/*
 * Freezes the byte layout of stored text values, text conditions and text sort items by comparing
 * them with golden hex, then reads the same bytes back. Values are encoded by free functions that
 * choose among several forms, and damaged bytes must be refused without touching the target.
 * Conditions and items go through an archive, either behind a class code or directly through
 * Serialize. There, a wrong block or version raises a file-format error whose message and sub-code
 * are checked.
 */
#include "store/schema/TextField.h"
#include "store/schema/TextFieldStored.h"

#include "persist/BitWriter.h"
#include "persist/ByteBuffer.h"
#include "persist/FileFormatException.h"
#include "resources/resource.h"
#include "store/schema/ConditionEntry.h"
#include "store/schema/SortItemList.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using archive_hex::WithoutSpaces;

// Building the string from pointer and size keeps the test text's length explicit. EndSection
// moves the bits into the buffer and fills the last byte: the 30 bits of "abcde" become four
// bytes.
std::string EncodedHex(const std::string& text)
{
    CTextFieldType value;
    value.SetText(CString(text.data(), int(text.size())));
    CBitWriter writer;
    CByteBuffer out;
    EncodeTextValue(value, writer);
    writer.EndSection(out);
    return archive_hex::Hex(out.GetData(), out.GetSize());
}

// The message id and sub-code of the file-format error that reading `hex` raises; (0, -1) for none.
std::pair<int, int> TextStoredErrorOf(const char* hex, const std::function<void(CArchive&)>& read)
{
    try {
        archive_hex::Loaded(WithoutSpaces(hex), read);
    } catch (CFileFormatException& e) {
        return {e.m_nMessageId, e.m_nSubCode};
    }
    return {0, -1};
}

std::string RepeatedHex(const char* byteHex, int count)
{
    std::string hex;
    for (int i = 0; i < count; ++i)
        hex += byteHex;
    return hex;
}

TEST(TextFieldStored, ChoosesPlainPackedOrLongForm)
{
    // The first byte selects the form. Plain is 80 hex plus the length, so "abcd" starts with 84.
    // Packed is the length plus one, so "abcde" starts with 06, followed by six bits per
    // character, high bits first: codes 0, 1, 2, 3, 4 give 00 10 83 10. Long is ff, a four-byte
    // length with the low byte first, then the text. Packing 127 characters would need a first
    // byte of 80, which already has the plain form's top bit.
    const struct
    {
        std::string text;
        std::string golden;
    } cases[] = {
        {"", "00"},
        {"abcd", "84 61626364"},
        {"abcde", "06 00108310"},
        // The whole alphabet in order: its codes are 0 to 63, which freezes the table.
        {"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -",
         "41 00108310 518720 928b30 d38f41 149351 559761 969b71 d79f82 18a392 59a7a2 9aabb2 dbafc3 1cb3d3 "
         "5db7e3 9ebbf3 dfbf"},
        {"Smith-Jones 2", "0e b0c2131ff8ce3444bed8"},
        // Outside the alphabet, or a byte of 128 or more: plain.
        {"Smith's", "87 536d6974682773"},
        {"Jos\xE9 Mart", "89 4a6f73e9204d617274"},
        // Too long to pack: 126 bytes plain, 127 long.
        {std::string(126, '.'), "fe" + RepeatedHex("2e", 126)},
        {std::string(127, 'x'), "ff 7f000000" + RepeatedHex("78", 127)},
    };
    for (const auto& c : cases) {
        const std::string golden = WithoutSpaces(c.golden);
        EXPECT_EQ(EncodedHex(c.text), golden) << c.text;

        const std::vector<BYTE> bytes = archive_hex::FromHex(golden);
        CTextFieldType read;
        // Decoding and skipping must both report the full stored size, since a caller finds the
        // next value by that count.
        EXPECT_EQ(DecodeTextValue(read, bytes.data(), DWORD(bytes.size())), bytes.size()) << c.text;
        EXPECT_EQ(SkipTextValue(bytes.data(), DWORD(bytes.size())), bytes.size()) << c.text;
        EXPECT_EQ(read.m_bEmpty != 0, c.text.empty()) << c.text;
        EXPECT_EQ(std::string(read.m_strText), c.text);
    }
}

TEST(TextFieldStored, DamagedFormsLeaveTheValueAsItWas)
{
    const char* damaged[] = {
        "",                 // nothing at all
        "83 4142",          // plain, one byte short
        "ff 7f00",          // long, its length cut
        "ff 03000000 4142", // long, one byte short
        "ff ffffffff 41",   // long, a length no record holds: refused before any allocation
        "06 001083",        // packed, five characters need four bytes
    };
    for (const char* hex : damaged) {
        const std::vector<BYTE> bytes = archive_hex::FromHex(hex);
        CTextFieldType value;
        // A known text set beforehand reveals a decoder that writes to the value before it has
        // checked the length.
        value.SetText("kept");
        // A return of 0 signals damage. It cannot be mistaken for a good read, as even the empty
        // value takes one byte.
        EXPECT_EQ(DecodeTextValue(value, bytes.data(), DWORD(bytes.size())), 0u) << hex;
        EXPECT_EQ(SkipTextValue(bytes.data(), DWORD(bytes.size())), 0u) << hex;
        EXPECT_FALSE(value.m_bEmpty) << hex;
        EXPECT_STREQ(value.m_strText, "kept") << hex;
    }
}

TEST(TextFieldStored, ConditionStoresBehindItsClassCodeAndReadsVersion0WithIgnoreCase)
{
    CTextFieldCondition condition;
    condition.m_nFieldId = 7;
    condition.m_nMode = CFieldCondition::kSpecific;
    condition.m_nOptions = kTextMatchLeft | kTextMatchIgnoreCase;
    condition.m_strPattern = "ab";
    // After the entry's prefix come two tagged blocks. The one starting with 88 holds the field id
    // 7. The one starting with 89 has version 1, the options as 05 00 00 00, and the pattern as a
    // length of 2 followed by "ab".
    const char* golden = "8f 00 01  88 01 07 00 00  89 01 05 00 00 00 02 61 62";
    CFieldCondition* stored = &condition;
    EXPECT_EQ(archive_hex::Stored([&](CArchive& ar) { SerializeConditionEntry(ar, stored, false); }),
              WithoutSpaces(golden));
    // The same function stores and loads, taking the pointer by reference. On loading it sets the
    // pointer to a new object, which the test then owns.
    CFieldCondition* read = nullptr;
    EXPECT_EQ(TextStoredErrorOf(golden, [&](CArchive& ar) { SerializeConditionEntry(ar, read, false); }),
              std::make_pair(0, -1));
    std::unique_ptr<CFieldCondition> owned(read);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsEqual(&condition));

    CTextFieldCondition old;
    // Version 0 stores options of 1 where version 1 stores 5 for the same condition. The reader
    // adds the ignore-case bit, so both compare equal. Calling Serialize directly reads no class
    // code.
    EXPECT_EQ(TextStoredErrorOf("88 01 07 00 00  89 00 01 00 00 00 02 61 62",
                                [&](CArchive& ar) { old.Serialize(ar); }),
              std::make_pair(0, -1));
    EXPECT_TRUE(old.IsEqual(&condition));

    const struct
    {
        const char* hex;
        int message;
        int subCode;
    } damaged[] = {
        {"88 01 07 00 00  8a 01 05 00 00 00 00", IDS_FILE_TEXT_FIELD_MATCH_DATA_EXPECTED, 1},
        {"88 01 07 00 00  89 02 05 00 00 00 00", IDS_FILE_UNSUPPORTED_TEXT_FIELD_MATCH_DATA_FORMAT, 2},
    };
    for (const auto& c : damaged) {
        CTextFieldCondition bad;
        EXPECT_EQ(TextStoredErrorOf(c.hex, [&](CArchive& ar) { bad.Serialize(ar); }),
                  std::make_pair(c.message, c.subCode))
            << c.hex;
    }
}

TEST(TextFieldStored, ItemStoresItsOptionsBehindItsClassCode)
{
    CTextFieldItem item;
    item.m_nFieldId = 7;
    // Items are ascending by default, so storing a descending one shows that the flag survives the
    // round trip.
    item.m_bAscending = 0;
    item.m_nOptions = 24;
    // The options 24 appear as 18 00 00 00, low byte first, in the block that starts with 84.
    const char* golden = "90 00 01  83 00 07 00 00  84 00 18 00 00 00";
    CFieldItem* stored = &item;
    EXPECT_EQ(archive_hex::Stored([&](CArchive& ar) { SerializeSortItem(ar, stored, FALSE); }),
              WithoutSpaces(golden));
    CFieldItem* read = nullptr;
    EXPECT_EQ(TextStoredErrorOf(golden, [&](CArchive& ar) { SerializeSortItem(ar, read, FALSE); }),
              std::make_pair(0, -1));
    std::unique_ptr<CFieldItem> owned(read);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsEqual(&item));

    const struct
    {
        const char* hex;
        int message;
        int subCode;
    } damaged[] = {
        {"83 00 07 00 01  85 00 00 00 00 00", IDS_FILE_TEXT_FIELD_COMPARISON_DATA_EXPECTED, 1},
        {"83 00 07 00 01  84 01 00 00 00 00", IDS_FILE_UNSUPPORTED_TEXT_FIELD_COMPARISON_DATA_FORMAT, 2},
    };
    // Here version 1 is already too high, unlike in the condition's block, where it is the current
    // one.
    for (const auto& c : damaged) {
        CTextFieldItem bad;
        EXPECT_EQ(TextStoredErrorOf(c.hex, [&](CArchive& ar) { bad.Serialize(ar); }),
                  std::make_pair(c.message, c.subCode))
            << c.hex;
    }
}

} // namespace
