#include "store/records/BitVector.h"

#include "persist/FileFormatException.h"
#include "platform/base/Exception.h"
#include "resources/resource.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using archive_hex::Loaded;
using archive_hex::Stored;

void SetBits(CBitVector& bits, std::initializer_list<DWORD> positions)
{
    for (DWORD position : positions)
        bits.GetWords()[position / 32] |= DWORD(1) << (position % 32);
}

std::vector<DWORD> SetPositions(const CBitVector& bits)
{
    std::vector<DWORD> positions;
    for (DWORD i = 0; i < bits.GetWordCount() * 32; ++i) {
        if ((bits.GetWords()[i / 32] >> (i % 32)) & 1) positions.push_back(i);
    }
    return positions;
}

CBitVector& Vector(CBitVector& bits, DWORD count, std::initializer_list<DWORD> positions)
{
    bits.Create(count, TRUE);
    SetBits(bits, positions);
    return bits;
}

TEST(BitVector, WordsAndMaskFollowTheBitCount)
{
    const struct
    {
        DWORD bits, words, mask;
    } cases[] = {{0, 0, 0xFFFFFFFF}, {1, 1, 1}, {32, 1, 0xFFFFFFFF}, {33, 2, 1}, {40, 2, 0xFF}};
    for (const auto& c : cases) {
        CBitVector bits;
        bits.Create(c.bits, TRUE);
        EXPECT_EQ(bits.GetWordCount(), c.words) << c.bits;
        EXPECT_EQ(bits.GetLastWordMask(), c.mask) << c.bits;
        EXPECT_EQ(bits.GetWords() == nullptr, c.bits == 0) << c.bits;
    }
    CBitVector bits;
    bits.Create(33, TRUE);
    EXPECT_EQ(bits.GetCapacity(), 2u + 128);
    bits.SetAll();
    EXPECT_EQ(bits.GetWords()[0], 0xFFFFFFFFu);
    EXPECT_EQ(bits.GetWords()[1], 1u);
    bits.ClearAll();
    EXPECT_TRUE(SetPositions(bits).empty());
}

TEST(BitVector, RunsAreFoundInBothDirections)
{
    CBitVector bits;
    Vector(bits, 64, {3, 4, 5});
    const struct
    {
        bool forward;
        DWORD from;
        bool found;
        DWORD first, last;
    } cases[] = {
        {true, 0, true, 3, 5},   {true, 4, true, 4, 5},  {true, 6, false, 0, 0},  {true, 64, false, 0, 0},
        {false, 63, true, 3, 5}, {false, 4, true, 3, 4}, {false, 2, false, 0, 0}, {false, 64, false, 0, 0},
    };
    for (const auto& c : cases) {
        DWORD first = 0, last = 0;
        const BOOL found =
            c.forward ? bits.FindRunForward(c.from, first, last) : bits.FindRunBackward(c.from, first, last);
        EXPECT_EQ(bool(found), c.found) << c.forward << " from " << c.from;
        if (c.found) {
            EXPECT_EQ(first, c.first) << c.forward << " from " << c.from;
            EXPECT_EQ(last, c.last) << c.forward << " from " << c.from;
        }
    }

    // Runs cross word ends, and stop at the end of the store.
    DWORD first = 0, last = 0;
    Vector(bits, 96, {31, 32});
    EXPECT_TRUE(bits.FindRunForward(0, first, last));
    EXPECT_EQ(first, 31u);
    EXPECT_EQ(last, 32u);
    EXPECT_TRUE(bits.FindRunBackward(95, first, last));
    EXPECT_EQ(first, 31u);
    EXPECT_EQ(last, 32u);

    Vector(bits, 96, {});
    bits.SetAll();
    EXPECT_TRUE(bits.FindRunForward(40, first, last));
    EXPECT_EQ(last, 95u);
    EXPECT_TRUE(bits.FindRunBackward(40, first, last));
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(last, 40u);
}

TEST(BitVector, InsertAndDeleteShiftTheBitsBehind)
{
    CBitVector bits;
    Vector(bits, 8, {1, 7}).InsertBits(0, 1);
    EXPECT_EQ(SetPositions(bits), (std::vector<DWORD>{2})) << "bit 7 is pushed out";
    Vector(bits, 8, {1, 7}).DeleteBits(0, 1);
    EXPECT_EQ(SetPositions(bits), (std::vector<DWORD>{0, 6}));

    // Across words, and counts that reach the end.
    Vector(bits, 100, {0, 30, 31, 63, 64, 99}).InsertBits(30, 3);
    EXPECT_EQ(SetPositions(bits), (std::vector<DWORD>{0, 33, 34, 66, 67}));
    bits.DeleteBits(30, 3);
    EXPECT_EQ(SetPositions(bits), (std::vector<DWORD>{0, 30, 31, 63, 64}));
    bits.DeleteBits(31, 100);
    EXPECT_EQ(SetPositions(bits), (std::vector<DWORD>{0, 30}));
    bits.InsertBits(0, 100);
    EXPECT_TRUE(SetPositions(bits).empty());

    Vector(bits, 8, {1});
    bits.InsertBits(8, 1);
    bits.DeleteBits(0, 0);
    EXPECT_EQ(SetPositions(bits), (std::vector<DWORD>{1}));
}

TEST(BitVector, CopyBitsMovesOverlappingRangesWhole)
{
    CBitVector bits;
    Vector(bits, 128, {0, 5, 33, 40, 70});
    bits.CopyBits(3, 80, bits, 0);
    EXPECT_EQ(SetPositions(bits), (std::vector<DWORD>{0, 3, 8, 36, 43, 73}));
    bits.CopyBits(0, 100, bits, 3);
    EXPECT_EQ(SetPositions(bits), (std::vector<DWORD>{0, 5, 33, 40, 70}));

    CBitVector other;
    Vector(other, 40, {0, 1, 39});
    bits.CopyBits(64, 40, other, 0);
    EXPECT_EQ(SetPositions(bits), (std::vector<DWORD>{0, 5, 33, 40, 64, 65, 103}));
    bits.ClearRange(5, 64);
    EXPECT_EQ(SetPositions(bits), (std::vector<DWORD>{0, 65, 103}));
}

TEST(BitVector, ResizingKeepsBitsAndClearsNewOnes)
{
    CBitVector bits;
    bits.SetSize(40);
    EXPECT_EQ(bits.GetWordCount(), 2u);
    bits.SetAll();
    bits.SetSize(10);
    EXPECT_EQ(bits.GetLastWordMask(), 0x3FFu);
    bits.SetSize(100);
    EXPECT_EQ(SetPositions(bits).size(), 10u);
    EXPECT_EQ(SetPositions(bits).back(), 9u) << "bits 10 to 99 are clear";

    // Past the capacity the words move to a new store.
    bits.SetSize(32 * 200);
    EXPECT_EQ(bits.GetCapacity(), 200u + 128);
    EXPECT_EQ(SetPositions(bits).size(), 10u);
    bits.SetSize(0);
    EXPECT_EQ(bits.GetWords(), nullptr);
    EXPECT_EQ(bits.GetBitCount(), 0u);
}

TEST(BitVector, StoredFormRoundTrips)
{
    CBitVector bits;
    Vector(bits, 40, {0, 9, 39});
    const std::string stored = Stored([&](CArchive& ar) { bits.Serialize(ar); });
    // 1 + 4 + 4 + 8 + 2 bytes.
    ASSERT_EQ(stored.size(), 19u * 2);
    archive_hex::CCheckFold fold;
    fold.Dword(40).Dword(128).Bytes({0x01, 0x02, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00});
    char check[5];
    std::snprintf(check, sizeof check, "%02x%02x", fold.Value() & 0xFF, fold.Value() >> 8);
    EXPECT_EQ(stored, archive_hex::WithoutSpaces("01 28000000 80000000 01020000 80000000") + check);

    CBitVector read;
    Vector(read, 5, {1});
    Loaded(stored, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetBitCount(), 40u);
    EXPECT_EQ(SetPositions(read), (std::vector<DWORD>{0, 9, 39}));
    EXPECT_EQ(Stored([&](CArchive& ar) { read.Serialize(ar); }), stored);

    CBitVector none;
    const std::string empty = Stored([&](CArchive& ar) { none.Serialize(ar); });
    Loaded(empty, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetWords(), nullptr);
}

// Each damage is named as a damaged bool vector with its own sub-code, so that the message says more
// than that reading failed.
TEST(BitVector, DamagedStoredVectorsAreRefusedAndLeaveItEmpty)
{
    CBitVector bits;
    Vector(bits, 40, {0, 9, 39});
    const std::string good = Stored([&](CArchive& ar) { bits.Serialize(ar); });
    std::string badCheck = good;
    badCheck[badCheck.size() - 1] = badCheck.back() == '0' ? '1' : '0';
    const struct
    {
        const char* what;
        std::string hex;
        int subCode;
    } cases[] = {
        {"version 2", "02" + good.substr(2), 1},
        {"short words", good.substr(0, good.size() - 8), 3},
        {"check value", badCheck, 4},
        // An index has at most 1,048,576 entries: more is refused before anything is allocated.
        {"1,048,577 bits", "01 01001000 80000000", 2},
        {"4 billion bits", "01 ffffffff 80000000", 2},
    };
    for (const auto& c : cases) {
        CBitVector read;
        Vector(read, 5, {1});
        int messageId = -1;
        int subCode = -1;
        try {
            Loaded(c.hex, [&](CArchive& ar) { read.Serialize(ar); });
        } catch (CFileFormatException& e) {
            messageId = e.m_nMessageId;
            subCode = e.m_nSubCode;
        }
        EXPECT_EQ(messageId, IDS_FILE_BOOL_VECTOR) << c.what;
        EXPECT_EQ(subCode, c.subCode) << c.what;
        EXPECT_EQ(read.GetBitCount(), 0u) << c.what;
        EXPECT_EQ(read.GetWords(), nullptr) << c.what;
    }
}

} // namespace
