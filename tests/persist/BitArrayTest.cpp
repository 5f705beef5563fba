/*
 * Tests a resizable bit array through its public calls and through its archived bytes. Bit i lives
 * in byte i / 8 under the mask 1 << (i % 8), and the array keeps a running count of set bits that
 * the tests compare with expected values or a fresh recount. The resize and range tests check that
 * stale bits above the size do not leak into the count or back into the array. The archive tests
 * store to hex, load good or damaged hex back, and compare bytes, counts and the cause of the
 * exception.
 */
#include "persist/BitArray.h"

#include "ArchiveHex.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

using archive_hex::CCheckFold;
using archive_hex::Loaded;
using archive_hex::Stored;
using archive_hex::WithoutSpaces;

std::vector<BYTE> Block(const CBitArray& bits)
{
    // Rounds up to whole bytes: 10 bits give (10 + 7) / 8 = 2. The unused high bits of the last
    // byte come along, so a comparison sees them too.
    const DWORD bytes = (bits.GetSize() + 7) / 8;
    return bits.GetData() ? std::vector<BYTE>(bits.GetData(), bits.GetData() + bytes) : std::vector<BYTE>{};
}

TEST(BitArray, SetSizeClearsEveryBitThatComesIntoTheArray)
{
    CBitArray bits;
    EXPECT_EQ(bits.SetSize(10), 0);
    EXPECT_EQ(Block(bits), (std::vector<BYTE>{0, 0}));

    bits.SetBit(9, TRUE);
    // The return value is the number of set bits left after the resize, so it is 0 here although
    // the array held one set bit at size 10.
    EXPECT_EQ(bits.SetSize(9), 0) << "the stale bit 9 is not counted";
    EXPECT_EQ(bits.SetSize(10), 0);
    EXPECT_FALSE(bits.GetBit(9));

    CBitArray grow;
    grow.SetSize(8);
    grow.SetRange(0, 8, TRUE);
    EXPECT_EQ(grow.SetSize(12), 8);
    EXPECT_EQ(Block(grow), (std::vector<BYTE>{0xFF, 0x00}));

    // Shrinking within a byte and growing into the next clears the stale bits of the old last byte.
    grow.SetSize(12);
    grow.SetRange(8, 4, TRUE);
    grow.SetSize(9);
    // The last byte was 0x0F at size 12. Of its bits just bit 8 may survive the detour through
    // size 9, which leaves 0x01, and 20 bits take a third byte.
    EXPECT_EQ(grow.SetSize(20), 9);
    EXPECT_EQ(Block(grow), (std::vector<BYTE>{0xFF, 0x01, 0x00}));

    EXPECT_EQ(grow.SetSize(0), 0);
    EXPECT_EQ(grow.GetData(), nullptr);
}

TEST(BitArray, SetRangeCountsBitsAndBytesAlike)
{
    CBitArray bits;
    bits.SetSize(32);
    // Bits 3 to 22 are the five high bits of byte 0 (0xF8), the whole of byte 1 and the seven low
    // bits of byte 2 (0x7F).
    EXPECT_TRUE(bits.SetRange(3, 20, TRUE));
    EXPECT_EQ(bits.GetSetCount(), 20);
    EXPECT_EQ(Block(bits), (std::vector<BYTE>{0xF8, 0xFF, 0x7F, 0x00}));

    EXPECT_TRUE(bits.SetRange(5, 0, FALSE));
    EXPECT_EQ(bits.GetSetCount(), 20);

    EXPECT_TRUE(bits.SetRange(0, 32, FALSE));
    EXPECT_EQ(bits.GetSetCount(), 0);
    EXPECT_EQ(Block(bits), (std::vector<BYTE>{0, 0, 0, 0}));
}

TEST(BitArray, BitsBeyondTheArrayAreRefused)
{
    CBitArray bits;
    bits.SetSize(10);
    EXPECT_FALSE(bits.SetBit(10, TRUE));
    EXPECT_FALSE(bits.SetBit(0xFFFFFFFF, TRUE));
    // 5 + 6 = 11 is one past the 10 bits, and the range is refused as a whole: bits 5 to 9 stay
    // clear too, as the block below shows.
    EXPECT_FALSE(bits.SetRange(5, 6, TRUE));
    EXPECT_FALSE(bits.SetRange(0xFFFFFFFF, 2, TRUE)) << "start + length wraps";
    EXPECT_FALSE(bits.GetBit(10));
    EXPECT_EQ(bits.GetSetCount(), 0);
    EXPECT_EQ(Block(bits), (std::vector<BYTE>{0, 0}));

    CBitArray none;
    EXPECT_FALSE(none.SetBit(0, TRUE));
    // An empty range that starts at the end is in bounds, even in an array without bits.
    EXPECT_TRUE(none.SetRange(0, 0, TRUE));
}

// Random operations against a plain vector of bools: the bits and the kept count agree throughout.
TEST(BitArray, AgreesWithAPlainModelUnderRandomOperations)
{
    // The fixed seed makes a failing step repeatable.
    std::mt19937 random(2024);
    CBitArray bits;
    std::vector<bool> model;
    for (int step = 0; step < 4000; ++step) {
        switch (random() % 4) {
        case 0: {
            // Sizes of 0 to 69 cross byte borders and include the empty array; resizing the model
            // with false mirrors the zero fill.
            const DWORD n = random() % 70;
            bits.SetSize(n);
            model.resize(n, false);
            break;
        }
        case 1:
            if (!model.empty()) {
                const DWORD bit = random() % model.size();
                const bool value = random() % 2;
                bits.SetBit(bit, value);
                model[bit] = value;
            }
            break;
        case 2:
            if (!model.empty()) {
                const DWORD start = random() % model.size();
                // The + 1 lets the range be empty or end exactly at the last bit: 10 bits and
                // start 7 give lengths 0 to 3.
                const DWORD length = random() % (model.size() - start + 1);
                const bool value = random() % 2;
                bits.SetRange(start, length, value);
                for (DWORD i = start; i < start + length; ++i)
                    model[i] = value;
            }
            break;
        default: {
            const bool value = random() % 2;
            bits.AppendBit(value);
            model.push_back(value);
            break;
        }
        }
        ASSERT_EQ(bits.GetSize(), model.size()) << "step " << step;
        int set = 0;
        for (DWORD i = 0; i < model.size(); ++i) {
            ASSERT_EQ(bool(bits.GetBit(i)), bool(model[i])) << "step " << step << " bit " << i;
            set += model[i];
        }
        // The kept count and a recount are checked separately, so a step that changes bits without
        // updating the count fails at once.
        ASSERT_EQ(bits.GetSetCount(), set) << "step " << step;
        ASSERT_EQ(bits.CountSetBits(), set) << "step " << step;
    }
}

TEST(BitArray, StoresVersionBitsBlockAndCountThroughTheCheckRegion)
{
    CBitArray empty;
    EXPECT_EQ(Stored([&](CArchive& ar) { empty.Serialize(ar); }), WithoutSpaces("01 00000000 00000000"));

    CBitArray bits;
    bits.SetSize(10);
    bits.SetBit(0, TRUE);
    bits.SetBit(9, TRUE);
    WORD check = 0;
    const std::string stored = Stored([&](CArchive& ar) {
        ar.BeginCheckRegion();
        bits.Serialize(ar);
        check = ar.EndCheckRegion();
    });
    EXPECT_EQ(stored, WithoutSpaces("01 0a000000 0102 02000000"));
    // The fold takes the size 10 as 00 00 00 0a although the stream holds 0a 00 00 00, so the
    // stored bytes cannot simply be folded in order.
    EXPECT_EQ(check, CCheckFold().Byte(1).Dword(10).Bytes({1, 2}).Dword(2).Value());

    CBitArray loaded;
    // Starting from three bits shows that loading replaces the old size and contents.
    loaded.SetSize(3);
    Loaded(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetSize(), 10u);
    EXPECT_EQ(Block(loaded), (std::vector<BYTE>{1, 2}));
    EXPECT_EQ(loaded.GetSetCount(), 2);
    EXPECT_EQ(Stored([&](CArchive& ar) { loaded.Serialize(ar); }), stored);
}

TEST(BitArray, LoadingRecountsTheSetBitsRatherThanTrustTheStoredCount)
{
    struct Case
    {
        const char* hex;
        int expected;
    };
    const Case cases[] = {
        {"01 0a000000 0102 63000000", 2},
        // Stale bits above bit 9 in the last byte are stored as held but not counted.
        {"01 0a000000 01fe 05000000", 2},
        {"01 00000000 ffffffff", 0},
    };
    // The first case claims 0x63 = 99 set bits where two are set; the last claims 0xffffffff for
    // an array that has no block.
    for (const Case& c : cases) {
        CBitArray bits;
        Loaded(c.hex, [&](CArchive& ar) { bits.Serialize(ar); });
        EXPECT_EQ(bits.GetSetCount(), c.expected) << c.hex;
        EXPECT_EQ(bits.CountSetBits(), c.expected) << c.hex;
    }
}

TEST(BitArray, DamagedStoredFormsRaiseTheArchiveFaults)
{
    struct Case
    {
        const char* hex;
        int cause;
        DWORD bitsAfter; // a wrong version is refused before the array is emptied
    };
    const Case cases[] = {
        {"02 0a000000 0102 02000000", CArchiveException::genericException, 5},
        {"01 11000000 0102", CArchiveException::genericException, 0},
        {"01 ffffffff 0102", CArchiveException::genericException, 0},
        {"01 0a000000 0102 0200", CArchiveException::endOfFile, 0},
        {"01 0a00", CArchiveException::endOfFile, 0},
    };
    // Seventeen bits need three bytes where two follow, and that is a generic fault, while a size
    // or count cut short is an end of file. The array starts with five bits so that the size left
    // afterwards tells whether it was emptied.
    for (const Case& c : cases) {
        CBitArray bits;
        bits.SetSize(5);
        try {
            Loaded(c.hex, [&](CArchive& ar) { bits.Serialize(ar); });
            ADD_FAILURE() << c.hex << ": nothing thrown";
        } catch (CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause) << c.hex;
        }
        EXPECT_EQ(bits.GetSize(), c.bitsAfter) << c.hex;
        EXPECT_EQ(bits.GetSetCount(), 0) << c.hex;
    }
}

TEST(BitArray, IsCreatableByNameWithSchemaOne)
{
    CRuntimeClass* runtimeClass = CRuntimeClass::FromName("CBitArray");
    ASSERT_EQ(runtimeClass, RUNTIME_CLASS(CBitArray));
    EXPECT_EQ(runtimeClass->m_wSchema, 1u);
    std::unique_ptr<CObject> object(runtimeClass->CreateObject());
    ASSERT_TRUE(object->IsKindOf(RUNTIME_CLASS(CBitArray)));
    EXPECT_EQ(static_cast<CBitArray*>(object.get())->GetSize(), 0u);
}

} // namespace
