/*
 * Pins down the archive's stored bytes, check values, failure causes and progress reports, using
 * CMemFile as the file. Many tests pass a lambda to Stored, which returns what it wrote as hex, or
 * to Loaded, which feeds hex back in; LoadCause turns a raised archive exception into its cause.
 * Expected bytes are spelled out as literals, so a format change that storing and loading agree on
 * still fails. Check values are compared with FoldModel, which walks the same table one byte at a
 * time. The small classes at the top supply objects with a live count, various schemas,
 * self-reference and a failure halfway through reading.
 */
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "tests/support/HexBytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Gives the characters alone, without length or terminator; callers put the count in front, as in
// "0800" before the eight letters of CArcItem.
std::string Ascii(std::string_view text)
{
    return Hex(reinterpret_cast<const BYTE*>(text.data()), text.size());
}

using Body = std::function<void(CArchive&)>;

// What `body` stores, as hex.
std::string Stored(const Body& body, int bufferSize = 4096)
{
    // The file sits outside the inner block so that the archive is gone before the bytes are
    // examined.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, bufferSize);
        body(ar);
        // Closing moves what is still buffered into the file. When the body raises, this is
        // skipped and the exception reaches the caller, which the EXPECT_THROW tests rely on.
        ar.Close();
    }
    return Hex(file.GetData(), size_t(file.GetLength()));
}

void Loaded(const std::string& hex, const Body& body, int bufferSize = 4096)
{
    // The bytes are declared first and so outlive both the file and the archive built over them.
    std::vector<BYTE> bytes = FromHex(hex);
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load, bufferSize);
    body(ar);
}

// The cause of the archive exception that `body` raises while loading `hex`; -1 when none is raised.
int LoadCause(const std::string& hex, const Body& body)
{
    // Only archive exceptions turn into a cause. Another type passes through and fails the calling
    // test instead of being mistaken for a result.
    try {
        Loaded(hex, body);
    } catch (CArchiveException& e) {
        return e.m_cause;
    }
    return -1;
}

// A model of the check: one table step per byte.
WORD FoldModel(WORD check, const std::vector<BYTE>& bytes)
{
    // The low byte of the check, xored with the data byte, picks the table entry; the high byte
    // moves down and is xored in. From 0, the byte 01 gives entry 1, which is 0x1189.
    for (BYTE b : bytes)
        check = WORD((check >> 8) ^ CheckTableEntry((check ^ b) & 0xFF));
    return check;
}

// The basic storable object: one dword, so four bytes after its tag. Constructors and the
// destructor keep s_live equal to the number of existing items, derived ones included, which lets
// tests notice objects left behind by a failed read.
class CArcItem : public CObject
{
    DECLARE_SERIAL(CArcItem)
public:
    CArcItem() { ++s_live; }
    explicit CArcItem(DWORD value) : m_value(value) { ++s_live; }
    // Written out because an implicit copy constructor would not raise s_live, although destroying
    // the copy would still lower it.
    CArcItem(const CArcItem& other) : CObject(other), m_value(other.m_value) { ++s_live; }
    ~CArcItem() override { --s_live; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_value;
        } else {
            // Kept per object so that a test can compare the schema seen during loading with the
            // one in the bytes, including for objects whose class came by back-reference.
            m_schemaSeen = ar.GetObjectSchema();
            ar >> m_value;
        }
    }
    DWORD m_value = 0;
    UINT m_schemaSeen = 0;
    static inline int s_live = 0;
};
IMPLEMENT_SERIAL(CArcItem, CObject, 3)

class CArcDerived : public CArcItem
{
    // Inherits Serialize, so its bytes differ from an item's only in the class: another name and
    // schema 1 instead of 3.
    DECLARE_SERIAL(CArcDerived)
};
IMPLEMENT_SERIAL(CArcDerived, CArcItem, 1)

class CArcOther : public CObject
{
    // Never stored here; it serves as a requested class that an item does not derive from.
    DECLARE_SERIAL(CArcOther)
};
IMPLEMENT_SERIAL(CArcOther, CObject, 1)

class CArcVersioned : public CArcItem
{
    DECLARE_SERIAL(CArcVersioned)
};
// The versionable flag is combined with schema 2. It lets older stored schemas through, and it
// must not appear in the stored schema word.
IMPLEMENT_SERIAL(CArcVersioned, CArcItem, VERSIONABLE_SCHEMA | 2)

class CArcUnstorable : public CObject
{
    DECLARE_DYNCREATE(CArcUnstorable)
};
// Can be created by name but has no serial schema, so both storing it and naming it in a file have
// to be refused.
IMPLEMENT_DYNCREATE(CArcUnstorable, CObject)

// Refers to another node, possibly itself.
class CArcNode : public CObject
{
    DECLARE_SERIAL(CArcNode)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_pNext;
        else
            ar >> m_pNext;
    }
    // Not owned. A node may point to itself, so deleting through this pointer would destroy it
    // twice.
    CArcNode* m_pNext = nullptr;
};
IMPLEMENT_SERIAL(CArcNode, CObject, 1)

// Owns the item it reads, then fails when the dword after it is not zero.
class CArcOwner : public CObject
{
    DECLARE_SERIAL(CArcOwner)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            // Storing always ends with a zero dword, so the failure below is reached only by hex a
            // test composes itself.
            ar << m_pItem.get() << DWORD(0);
            return;
        }
        CArcItem* item;
        ar >> item;
        // Ownership is taken before the next read. If that read or the check after it raises,
        // destroying the owner also destroys the item, and s_live returns to its earlier count.
        m_pItem.reset(item);
        DWORD end;
        ar >> end;
        if (end != 0) AfxThrowArchiveException(CArchiveException::genericException);
    }
    std::unique_ptr<CArcItem> m_pItem;
};
IMPLEMENT_SERIAL(CArcOwner, CObject, 1)

const std::string kItemClass = "ffff 0300 0800 " + Ascii("CArcItem");

// Records the progress hooks.
class CRecordingArchive : public CArchive
{
public:
    using CArchive::CArchive;
    void OnBeginProgress(int position, int total) override { m_calls.push_back({'B', position, total}); }
    void OnUpdateProgress(int position, int total) override { m_calls.push_back({'U', position, total}); }
    // One hook call with its arguments. The defaulted comparison lets a test compare whole call
    // lists, so order, surplus calls and missing calls matter as well as the numbers.
    struct Call
    {
        char kind;
        int position;
        int total;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> m_calls;
};

// Stores `chunks` bytes in pieces, and says so to progress counting.
class CCountedBlob : public CObject
{
public:
    explicit CCountedBlob(std::vector<int> chunks) : m_chunks(std::move(chunks)) {}
    // Reports the same amounts that Serialize will later count. BeginProgress uses this pass to
    // find the total, so the two loops must stay in step or the final position would miss the
    // total.
    void CountStoredBytes(CArchive& ar) override
    {
        for (int n : m_chunks)
            ar.CountBytes(n);
    }
    void Serialize(CArchive& ar) override
    {
        for (int n : m_chunks) {
            std::vector<BYTE> bytes(size_t(n), 0xAB);
            ar.Write(bytes.data(), UINT(n));
            // Counted after each write, so progress moves in whole pieces: chunks of 300 and 700
            // give the positions 300 and 1000.
            ar.CountBytes(n);
        }
    }
    std::vector<int> m_chunks;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Check value

TEST(Archive, CheckTableHoldsTheStoredFormatsValues)
{
    // These entries are checked while compiling, which also requires the table to be a constant
    // expression.
    static_assert(CArchive::CheckTable[1] == 0x1189 && CArchive::CheckTable[16] == 0x1891 &&
                  CArchive::CheckTable[128] == 0xC488);
    EXPECT_EQ(CArchive::CheckTable[0], 0);
    for (int k = 0; k < 8; ++k) {
        // The entries for single bits are rotations of 0x1189 within 16 bits. For k = 4 the
        // shifted part gives 0x1890 and the bit carried round gives 1, together 0x1891.
        const WORD rotated = WORD((0x1189 << k) | (0x1189 >> (16 - k)));
        EXPECT_EQ(CArchive::CheckTable[1 << k], rotated) << k;
    }
    // The other entries follow from those eight by xor. Entry 3, for example, is 0x1189 ^ 0x2312 =
    // 0x329B. Together with the rotations this settles the whole table.
    for (unsigned i = 0; i < 256; ++i) {
        WORD bits = 0;
        for (int k = 0; k < 8; ++k) {
            if (i & (1u << k)) bits ^= CArchive::CheckTable[1 << k];
        }
        EXPECT_EQ(CArchive::CheckTable[i], bits) << i;
    }
}

TEST(Archive, RegionOverOneByteEndsWithTableEntry)
{
    WORD stored = 0;
    EXPECT_EQ(Stored([&](CArchive& ar) {
                  ar.BeginCheckRegion();
                  ar << BYTE(1);
                  // The region's value is returned, not written: the stored bytes remain just 01.
                  stored = ar.EndCheckRegion();
              }),
              "01");
    EXPECT_EQ(stored, 0x1189);

    WORD loaded = 0;
    Loaded("01", [&](CArchive& ar) {
        BYTE b;
        ar.BeginCheckRegion();
        ar >> b;
        loaded = ar.EndCheckRegion();
    });
    EXPECT_EQ(loaded, 0x1189);
}

TEST(Archive, WordOperatorFoldsHighByteFirstWriteFoldsStreamOrder)
{
    WORD byOperator = 0;
    WORD byWrite = 0;
    const std::string viaOperator = Stored([&](CArchive& ar) {
        ar.BeginCheckRegion();
        // Stored low byte first but folded high byte first, so a check over a word does not equal
        // a check over the same two bytes written raw. Both sides of a file must therefore use the
        // same kind of call.
        ar << WORD(0x1234);
        byOperator = ar.EndCheckRegion();
    });
    const std::string viaWrite = Stored([&](CArchive& ar) {
        const BYTE bytes[] = {0x34, 0x12};
        ar.BeginCheckRegion();
        ar.Write(bytes, 2);
        byWrite = ar.EndCheckRegion();
    });
    EXPECT_EQ(viaOperator, "3412");
    EXPECT_EQ(viaWrite, "3412");
    // Folding 12 gives entry 0x12, 0x3B83. Then 0x83 ^ 0x34 picks entry 0xB7, 0x9984, and 0x9984 ^
    // 0x3B is 0x99BF.
    EXPECT_EQ(byOperator, 0x99BF); // folds 12 34
    EXPECT_EQ(byWrite, 0x934A);    // folds 34 12
}

TEST(Archive, WideScalarsFoldLikeTheirBytesMostSignificantFirst)
{
    // A fixed seed makes a failing round repeatable.
    std::mt19937_64 random(7);
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    // Without an open region nothing folds and m_wCheck would keep its start value. The single
    // region stays open while the test overwrites m_wCheck before each operation.
    ar.BeginCheckRegion();
    for (int round = 0; round < 200; ++round) {
        const WORD start = WORD(random());
        const ULONGLONG value = random();
        // The eight bytes of the value from high to low. The last two are its low word and the
        // last four its low dword, so one list serves all widths.
        std::vector<BYTE> msbFirst;
        for (int shift = 56; shift >= 0; shift -= 8)
            msbFirst.push_back(BYTE(value >> shift));

        ar.m_wCheck = start;
        ar.UpdateCheckWord(WORD(value));
        EXPECT_EQ(ar.m_wCheck, FoldModel(start, {msbFirst.end() - 2, msbFirst.end()}));
        ar.m_wCheck = start;
        ar.UpdateCheckDword(DWORD(value));
        EXPECT_EQ(ar.m_wCheck, FoldModel(start, {msbFirst.end() - 4, msbFirst.end()}));
        ar.m_wCheck = start;
        ar << value;
        EXPECT_EQ(ar.m_wCheck, FoldModel(start, msbFirst));
        ar.m_wCheck = start;
        // The double is made from the integer's bits, so it has to fold exactly as the integer
        // did, whatever number or NaN those bits form.
        ar << std::bit_cast<double>(value);
        EXPECT_EQ(ar.m_wCheck, FoldModel(start, msbFirst));
    }
}

TEST(Archive, NestedRegionFoldsInnerCheckWordIntoOuter)
{
    WORD inner = 0;
    WORD outer = 0;
    const std::string bytes = Stored([&](CArchive& ar) {
        ar.BeginCheckRegion();
        ar << BYTE(1);
        ar.BeginCheckRegion();
        ar << BYTE(2);
        inner = ar.EndCheckRegion();
        // By now the inner region is closed and the outer check is back, so this word folds into
        // the outer region. Readers must likewise read the word after ending the inner region.
        ar << inner;
        outer = ar.EndCheckRegion();
        EXPECT_EQ(ar.m_nCheckDepth, 0);
    });
    EXPECT_EQ(bytes, WithoutSpaces("01 02 1223"));
    EXPECT_EQ(inner, 0x2312);
    // The steps are 0x1189 after 01, 0x5AE1 after 23 and 0xBDBE after 12.
    EXPECT_EQ(outer, 0xBDBE); // folds 01 23 12: the inner byte 02 only through the inner check word
    EXPECT_EQ(outer, FoldModel(0, {0x01, 0x23, 0x12}));
}

TEST(Archive, NothingFoldsOutsideARegionAndARegionStartsAtZero)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    const BYTE bytes[] = {1, 2, 3};
    ar << DWORD(0x12345678) << WORD(7);
    ar.Write(bytes, 3);
    ar.WriteString("text");
    // Scalars, raw bytes and text all went through without touching the check, because no region
    // was open.
    EXPECT_EQ(ar.m_wCheck, 0);

    ar.BeginCheckRegion();
    ar << BYTE(9);
    ar.BeginCheckRegion();
    EXPECT_EQ(ar.m_wCheck, 0);
    // Ending the inner region restores the outer value, so what the byte 9 contributed is still
    // there.
    ar.EndCheckRegion();
    EXPECT_EQ(ar.m_wCheck, CArchive::CheckTable[9]);
}

TEST(Archive, RegionStackRefusesTwentyFirstRegionAndUnmatchedEnd)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    auto cause = [](const std::function<void()>& action) {
        try {
            action();
        } catch (CArchiveException& e) {
            return e.m_cause;
        }
        return -1;
    };
    // An end without a beginning is refused, and the depth must stay at 0 rather than drop below
    // it.
    EXPECT_EQ(cause([&] { ar.EndCheckRegion(); }), CArchiveException::genericException);
    EXPECT_EQ(ar.m_nCheckDepth, 0);

    // Each byte is written before its region opens, so it folds into the region around it: 1 lies
    // outside them all, 2 goes into region 1, 3 into region 2.
    for (int depth = 0; depth < CArchive::maxCheckDepth; ++depth) {
        ar << BYTE(depth + 1);
        ar.BeginCheckRegion();
    }
    // The innermost region gets a recognisable value: a single byte folded from zero leaves
    // exactly its own table entry. The refused call must neither reset that value nor raise the
    // depth.
    ar << BYTE(0x55);
    EXPECT_EQ(cause([&] { ar.BeginCheckRegion(); }), CArchiveException::genericException);
    EXPECT_EQ(ar.m_nCheckDepth, CArchive::maxCheckDepth);
    EXPECT_EQ(ar.m_wCheck, CArchive::CheckTable[0x55]);

    // The refused region left every saved value in place: region 1 folded only the byte 2.
    for (int depth = CArchive::maxCheckDepth; depth > 1; --depth)
        ar.EndCheckRegion();
    EXPECT_EQ(ar.m_wCheck, CArchive::CheckTable[2]);
}

// ---------------------------------------------------------------------------------------------
// Scalars and raw bytes

TEST(Archive, ScalarsAreStoredLittleEndianAndReadBack)
{
    const Body store = [](CArchive& ar) {
        ar << BYTE(0x01) << 'A' << static_cast<signed char>(-2) << WORD(0x1234) << short(-2)
           << DWORD(0x12345678) << LONG(-3) << 1.0f << 1.0 << LONGLONG(-4) << ULONGLONG(0x0102030405060708);
    };
    // One group per value in the order stored. Negative numbers appear in two's complement, so the
    // short -2 is feff, and 1.0f is 3f800000 with its bytes reversed.
    const std::string golden = "01 41 fe 3412 feff 78563412 fdffffff 0000803f 000000000000f03f "
                               "fcffffffffffffff 0807060504030201";
    const std::string bytes = Stored(store);
    EXPECT_EQ(bytes, WithoutSpaces(golden));

    Loaded(bytes, [](CArchive& ar) {
        BYTE b;
        char c;
        signed char sc;
        WORD w;
        short s;
        DWORD d;
        LONG l;
        float f;
        double g;
        LONGLONG ll;
        ULONGLONG ull;
        // The types must match the storing side one by one, as scalars carry no type marks in the
        // stream.
        ar >> b >> c >> sc >> w >> s >> d >> l >> f >> g >> ll >> ull;
        EXPECT_EQ(b, 0x01);
        EXPECT_EQ(c, 'A');
        EXPECT_EQ(sc, -2);
        EXPECT_EQ(w, 0x1234);
        EXPECT_EQ(s, -2);
        EXPECT_EQ(d, 0x12345678u);
        EXPECT_EQ(l, -3);
        EXPECT_EQ(f, 1.0f);
        EXPECT_EQ(g, 1.0);
        EXPECT_EQ(ll, -4);
        EXPECT_EQ(ull, 0x0102030405060708u);
    });
}

TEST(Archive, MixedRoundTripGivesIdenticalValuesChecksAndBytes)
{
    // A small buffer, so that scalars, texts and blocks straddle refills and flushes.
    std::vector<CString> texts = {"", "a", CString('x', 254), CString('y', 255), CString('z', 70000)};
    // The lengths 254, 255 and 70000 among the texts take the one-byte, word and dword prefixes,
    // and the block is far longer than the 128-byte buffer.
    std::vector<BYTE> block(1000);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = BYTE(i * 7);
    WORD storedCheck = 0;
    const Body store = [&](CArchive& ar) {
        ar.BeginCheckRegion();
        for (int round = 0; round < 3; ++round) {
            for (const CString& text : texts)
                ar << BYTE(round) << text << DWORD(0xDEADBEEF + round) << WORD(round);
            ar.WriteCount(DWORD(0x10000 + round));
            // One byte shorter each round, so the scalars that follow meet the buffer's end at
            // varying offsets.
            ar.Write(block.data(), UINT(block.size() - round));
            ar << -1.5 * round << LONGLONG(round) - 5;
        }
        storedCheck = ar.EndCheckRegion();
        ar << storedCheck;
    };
    const std::string first = Stored(store, 128);

    // Starts unlike storedCheck, so the comparison at the end cannot pass merely because neither
    // lambda assigned its result.
    WORD loadedCheck = 1;
    Loaded(
        first,
        [&](CArchive& ar) {
            ar.BeginCheckRegion();
            for (int round = 0; round < 3; ++round) {
                for (const CString& text : texts) {
                    BYTE b;
                    CString read;
                    DWORD d;
                    WORD w;
                    ar >> b >> read >> d >> w;
                    EXPECT_EQ(b, round);
                    EXPECT_EQ(read, text);
                    EXPECT_EQ(d, 0xDEADBEEF + round);
                    EXPECT_EQ(w, round);
                }
                EXPECT_EQ(ar.ReadCount(), DWORD(0x10000 + round));
                std::vector<BYTE> read(block.size() - round);
                EXPECT_EQ(ar.Read(read.data(), UINT(read.size())), read.size());
                EXPECT_TRUE(std::equal(read.begin(), read.end(), block.begin()));
                double g;
                LONGLONG ll;
                ar >> g >> ll;
                EXPECT_EQ(g, -1.5 * round);
                EXPECT_EQ(ll, round - 5);
            }
            loadedCheck = ar.EndCheckRegion();
            // The stored check is read after the region has ended, just as it was written, so it
            // is not folded into itself.
            WORD check;
            ar >> check;
            EXPECT_EQ(check, loadedCheck);
        },
        128);
    EXPECT_EQ(loadedCheck, storedCheck);
    // Buffer size must not influence the format: 128 and 4096 bytes have to yield the same stream.
    EXPECT_EQ(Stored(store, 4096), first);
}

TEST(Archive, RawBytesCrossTheBufferInBothDirections)
{
    // Through a 128-byte buffer: pieces that fit, fill it exactly, overflow it and span several buffers.
    const std::vector<UINT> pieces = {1, 127, 128, 129, 300, 1000, 5, 256};
    // The stream is 1946 bytes long, each byte derived from its position, so a piece that is lost,
    // repeated or moved shows up in the comparison.
    std::vector<BYTE> stream;
    for (UINT n : pieces) {
        for (UINT i = 0; i < n; ++i)
            stream.push_back(BYTE(stream.size() * 31 + 7));
    }
    const WORD expected = FoldModel(0, stream);

    WORD storedCheck = 0;
    const std::string bytes = Stored(
        [&](CArchive& ar) {
            ar.BeginCheckRegion();
            size_t at = 0;
            for (UINT n : pieces) {
                ar.Write(stream.data() + at, n);
                at += n;
            }
            storedCheck = ar.EndCheckRegion();
        },
        128);
    // Piece boundaries leave no trace in the file, and the check depends on the bytes alone.
    EXPECT_EQ(bytes, Hex(stream.data(), stream.size()));
    EXPECT_EQ(storedCheck, expected);

    // Read back in other pieces, the last one running past the end.
    Loaded(
        bytes,
        [&](CArchive& ar) {
            // The fifty spare bytes give the last read room to ask for more than the file holds.
            std::vector<BYTE> read(stream.size() + 50);
            ar.BeginCheckRegion();
            UINT at = 0;
            for (UINT n : {3u, 125u, 700u, 256u}) {
                EXPECT_EQ(ar.Read(read.data() + at, n), n);
                at += n;
            }
            // After 3 + 125 + 700 + 256 = 1084 bytes, 912 are requested but only 862 remain. The
            // short count is returned without an exception, and the check covers only the bytes
            // that arrived.
            EXPECT_EQ(ar.Read(read.data() + at, UINT(read.size()) - at), stream.size() - at);
            EXPECT_EQ(ar.EndCheckRegion(), expected);
            EXPECT_TRUE(std::equal(stream.begin(), stream.end(), read.begin()));
        },
        128);
}

TEST(Archive, RawBytesFoldLikeOneTableStepPerByteAtEveryLengthAndAlignment)
{
    std::mt19937 random(29);
    // Long enough for the largest case, offset 15 plus length 1100.
    std::vector<BYTE> pool(1200);
    for (BYTE& b : pool)
        b = BYTE(random());
    // Covers every short length and then the neighbours of 128 and 256, where folding in blocks
    // with a remainder could go wrong.
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 70; ++n)
        lengths.push_back(n);
    for (size_t n : {127u, 128u, 129u, 255u, 256u, 257u, 1000u, 1100u})
        lengths.push_back(n);
    CMemFile file;
    CArchive ar(&file, CArchive::store, 4096);
    for (size_t offset = 0; offset < 16; ++offset) {
        for (size_t length : lengths) {
            const WORD start = WORD(random());
            ar.BeginCheckRegion();
            // Set after the region opens, since opening resets the check to zero. A random start
            // shows that bulk folding carries an earlier check value in correctly.
            ar.m_wCheck = start;
            ar.Write(pool.data() + offset, UINT(length));
            const WORD check = ar.EndCheckRegion();
            ASSERT_EQ(check,
                      FoldModel(start, {pool.begin() + long(offset), pool.begin() + long(offset + length)}))
                << "offset " << offset << " length " << length;
        }
    }
    // The written bytes are of no interest here, so the archive is ended without storing what it
    // still holds.
    ar.Abort();
}

TEST(Archive, ScalarRunsStoreReadAndFoldLikeSingleScalars)
{
    std::mt19937 random(11);
    std::vector<BYTE> bytes(150);
    std::vector<WORD> words(200);
    std::vector<DWORD> dwords(70);
    for (BYTE& b : bytes)
        b = BYTE(random());
    for (WORD& w : words)
        w = WORD(random());
    for (DWORD& d : dwords)
        d = DWORD(random());

    // Through a 128-byte buffer: runs inside it, across its end and longer than it, after an odd start.
    WORD singleCheck = 0;
    // The scalar-by-scalar stream is the reference: the bulk calls below have to produce the same
    // bytes and the same check.
    const std::string single = Stored(
        [&](CArchive& ar) {
            // With this byte and the 150 after it, the words start at offset 151, an odd address
            // that is also 23 bytes into the second buffer.
            ar << BYTE(0xAA);
            ar.BeginCheckRegion();
            for (BYTE b : bytes)
                ar << b;
            for (WORD w : words)
                ar << w;
            for (DWORD d : dwords)
                ar << d;
            singleCheck = ar.EndCheckRegion();
        },
        128);
    WORD runCheck = 0;
    const std::string runs = Stored(
        [&](CArchive& ar) {
            ar << BYTE(0xAA);
            ar.BeginCheckRegion();
            for (BYTE b : bytes)
                ar << b;
            // Five words end at offset 161, inside the buffer; the next 195 take 390 bytes and run
            // through several buffers.
            ar.WriteScalars(words.data(), 5);
            ar.WriteScalars(words.data() + 5, 195);
            ar.WriteScalars(dwords.data(), 70);
            runCheck = ar.EndCheckRegion();
        },
        128);
    EXPECT_EQ(runs, single);
    EXPECT_EQ(runCheck, singleCheck);

    Loaded(
        single,
        [&](CArchive& ar) {
            BYTE start;
            ar >> start;
            ar.BeginCheckRegion();
            std::vector<BYTE> readBytes(bytes.size());
            std::vector<WORD> readWords(words.size());
            std::vector<DWORD> readDwords(dwords.size());
            // The runs are divided differently from the storing side, since a run records no
            // length of its own. Only the element widths and their order have to agree.
            ar.ReadScalars(readBytes.data(), 100);
            ar.ReadScalars(readBytes.data() + 100, 50);
            ar.ReadScalars(readWords.data(), 3);
            ar.ReadScalars(readWords.data() + 3, 60);
            ar.ReadScalars(readWords.data() + 63, 137);
            ar.ReadScalars(readDwords.data(), 70);
            EXPECT_EQ(ar.EndCheckRegion(), singleCheck);
            EXPECT_EQ(readBytes, bytes);
            EXPECT_EQ(readWords, words);
            EXPECT_EQ(readDwords, dwords);
        },
        128);

    // A run the file ends inside fails as >> does.
    EXPECT_EQ(LoadCause("010203",
                        [](CArchive& ar) {
                            // Two words need four bytes and the file has three. A run fails
                            // outright instead of returning a short count as Read does.
                            WORD run[2];
                            ar.ReadScalars(run, 2);
                        }),
              CArchiveException::endOfFile);
}

TEST(Archive, ShortReadsGiveEndOfFile)
{
    const auto readWord = [](CArchive& ar) {
        WORD w;
        ar >> w;
    };
    const auto readDword = [](CArchive& ar) {
        DWORD d;
        ar >> d;
    };
    EXPECT_EQ(LoadCause("", readWord), CArchiveException::endOfFile);
    EXPECT_EQ(LoadCause("01", readWord), CArchiveException::endOfFile);
    EXPECT_EQ(LoadCause("010203", readDword), CArchiveException::endOfFile);
    EXPECT_EQ(LoadCause("01020304", readDword), -1);
    // Asking for three buffered bytes in a file of two fails even though some bytes are available.
    EXPECT_EQ(LoadCause("0102", [](CArchive& ar) { ar.FillBuffer(3); }), CArchiveException::endOfFile);

    // Raw reads return what there is; reading nothing needs no buffer.
    Loaded("0102030405", [](CArchive& ar) {
        EXPECT_EQ(ar.Read(nullptr, 0), 0u);
        BYTE bytes[300];
        EXPECT_EQ(ar.Read(bytes, 2), 2u);
        // Three of the five bytes are left. The next call returns 0, so the end of the file is an
        // ordinary result for raw reads.
        EXPECT_EQ(ar.Read(bytes, 300), 3u);
        EXPECT_EQ(ar.Read(bytes, 300), 0u);
    });
}

TEST(Archive, ReadingAStoringArchiveOrWritingALoadingOneRaises)
{
    EXPECT_THROW(Stored([](CArchive& ar) {
                     BYTE b[4];
                     ar.Read(b, 4);
                 }),
                 CArchiveException);
    // One byte would fit into the buffer, yet a raw write on a loading archive is refused at once.
    EXPECT_EQ(LoadCause("00", [](CArchive& ar) { ar.Write("x", 1); }), CArchiveException::readOnly);
    // A scalar in the wrong direction is refused as soon as it needs the file.
    EXPECT_EQ(LoadCause("", [](CArchive& ar) { ar << DWORD(1); }), CArchiveException::readOnly);
}

TEST(Archive, CallersBufferIsUsedUnlessTooSmall)
{
    BYTE buffer[256] = {};
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, sizeof buffer, buffer);
        ar << WORD(0x1234);
        // The word is already in the caller's memory while the file is still empty, which shows
        // that the archive really works in that buffer.
        EXPECT_EQ(Hex(buffer, 2), "3412");
        EXPECT_EQ(file.GetLength(), 0u);
    }
    EXPECT_EQ(Hex(file.GetData(), size_t(file.GetLength())), "3412");

    BYTE tiny[16] = {};
    CMemFile other;
    CArchive ar(&other, CArchive::store, sizeof tiny, tiny);
    // The small buffer must stay untouched: its sixteen zero bytes print as 32 zero digits.
    for (int i = 0; i < 100; ++i)
        ar << BYTE(0xEE);
    EXPECT_EQ(Hex(tiny, sizeof tiny), std::string(32, '0'));
    EXPECT_EQ(other.GetLength(), 0u); // 100 bytes fit the archive's own 128
}

TEST(Archive, DestructorFlushesUnlessToldNotTo)
{
    for (UINT extra : {0u, UINT(CArchive::bNoFlushOnDelete)}) {
        CMemFile file;
        {
            // No Close here: leaving the block is what has to flush the dword, or drop it when the
            // flag is set.
            CArchive ar(&file, CArchive::store | extra);
            ar << DWORD(7);
        }
        EXPECT_EQ(file.GetLength(), extra ? 0u : 4u);
    }
}

// ---------------------------------------------------------------------------------------------
// Texts and counts

TEST(Archive, TextLengthPrefixes)
{
    // The length goes into one byte up to 254, then into a word after ff, then into a dword after
    // ffff. A word of 0xFFFE is the mark for two-byte characters, so a text of that length moves
    // on to the dword form although it would fit into the word.
    const struct
    {
        int length;
        std::string prefix;
    } cases[] = {
        {0, "00"},
        {254, "fe"},
        {255, "ff ff00"},
        {0xFFFD, "ff fdff"},
        {0xFFFE, "ff ffff feff0000"},
        {0x10000, "ff ffff 00000100"},
    };
    for (const auto& c : cases) {
        const CString text('q', c.length);
        const std::string bytes = Stored([&](CArchive& ar) { ar << text; });
        const std::string prefix = WithoutSpaces(c.prefix);
        EXPECT_EQ(bytes.substr(0, prefix.size()), prefix) << c.length;
        // Sizes are in hex digits, hence two for each one-byte character.
        EXPECT_EQ(bytes.size(), prefix.size() + 2 * size_t(c.length)) << c.length;
        Loaded(bytes, [&](CArchive& ar) {
            CString read;
            ar >> read;
            EXPECT_EQ(read, text) << c.length;
            BYTE b;
            // Nothing may be left over: a prefix read at the wrong width would leave bytes behind
            // or run out early.
            EXPECT_EQ(ar.Read(&b, 1), 0u);
        });
    }
}

TEST(Archive, TwoByteCharacterTextsReadBackConverted)
{
    // After the mark ff feff comes an ordinary length, counted in characters rather than bytes. In
    // the first case 03 announces six bytes, and 20ac becomes the single byte 80. The second case
    // uses the dword form for a length of 2.
    const struct
    {
        std::string hex;
        CString expected;
    } cases[] = {
        {"ff feff 03 4100 e900 ac20", CString("A\xE9\x80")},
        {"ff feff ff ffff 02000000 4100 4200", CString("AB")},
        {"ff feff 01 2d4e", CString("?")}, // no single-byte code
        {"ff feff 00", CString("")},
    };
    for (const auto& c : cases) {
        // The byte 05 behind the text shows that exactly the text's bytes were consumed, two for
        // each character.
        Loaded(c.hex + " 05", [&](CArchive& ar) {
            CString read;
            BYTE after;
            ar >> read >> after;
            EXPECT_EQ(read, c.expected) << c.hex;
            EXPECT_EQ(after, 5) << c.hex;
        });
    }
}

TEST(Archive, DamagedTextsRaiseWithoutReadingPastTheFile)
{
    const auto readText = [](CArchive& ar) {
        CString text;
        ar >> text;
    };
    // The first case promises five characters and has three. In the others the prefix itself is
    // cut short, the length exceeds the file, or the two-byte mark appears twice; only the doubled
    // mark is a format error rather than an end of file.
    const std::pair<std::string, int> cases[] = {
        {"05 414243", CArchiveException::endOfFile},
        {"ff", CArchiveException::endOfFile},
        {"ff ffff ffff", CArchiveException::endOfFile},
        // Lengths that claim gigabytes in a file of a few bytes fail at its end.
        {"ff ffff ffffffff 41", CArchiveException::endOfFile},
        {"ff feff ff ffff ffffffff 4100", CArchiveException::endOfFile},
        {"ff feff 02 4100", CArchiveException::endOfFile},
        {"ff feff ff feff 01 4100", CArchiveException::genericException},
    };
    for (const auto& [hex, cause] : cases)
        EXPECT_EQ(LoadCause(hex, readText), cause) << hex;
}

TEST(Archive, SerializeStringsFollowsTheDirection)
{
    CString a = "one", b, c = "three";
    const std::string bytes = Stored([&](CArchive& ar) { ar.SerializeStrings(a, b, c); });
    EXPECT_EQ(bytes, "03" + Ascii("one") + "00" + "05" + Ascii("three"));
    // Old contents show that loading replaces a text, even with an empty one.
    CString x = "stale", y = "stale", z;
    Loaded(bytes, [&](CArchive& ar) { ar.SerializeStrings(x, y, z); });
    EXPECT_EQ(x, "one");
    EXPECT_EQ(y, "");
    EXPECT_EQ(z, "three");
}

TEST(Archive, CountsTakeAWordOrTheEscapeAndADword)
{
    // 0xFFFF is the escape, so the largest count that fits into a word is 0xFFFE, and 0xFFFF
    // itself already needs the dword.
    const struct
    {
        DWORD count;
        std::string hex;
    } cases[] = {
        {0, "0000"},
        {0xFFFE, "feff"},
        {0xFFFF, "ffffffff0000"},
        {0x12345678, "ffff78563412"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Stored([&](CArchive& ar) { ar.WriteCount(c.count); }), c.hex);
        Loaded(c.hex, [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), c.count); });
    }
}

// ---------------------------------------------------------------------------------------------
// Classes and objects

TEST(Archive, ObjectsAndClassesAreTaggedByMapIndex)
{
    // The first object of a class writes ffff, the schema, the name's length and the name. Later
    // ones write the class index with the top bit set: 0180 is 0x8001, class 1. An object seen
    // before writes its index alone, and a null pointer writes 0.
    CArcItem a(0x11), b(0x22);
    CArcDerived d;
    d.m_value = 0x33;
    const std::string bytes =
        Stored([&](CArchive& ar) { ar << &a << &b << &a << static_cast<CObject*>(nullptr) << &d << &d; });
    // Map: 1 CArcItem, 2 a, 3 b, 4 CArcDerived, 5 d.
    const std::string golden = kItemClass + " 11000000" + " 0180 22000000" + " 0200" + " 0000" +
                               " ffff 0100 0b00 " + Ascii("CArcDerived") + " 33000000" + " 0500";
    EXPECT_EQ(bytes, WithoutSpaces(golden));

    Loaded(bytes, [](CArchive& ar) {
        CArcItem *a1, *b1, *a2, *none, *d1;
        CObject* d2;
        ar >> a1 >> b1 >> a2 >> none >> d1 >> d2;
        // Only the three distinct objects get owners. a2 and d2 are back-references to the same
        // memory, and owning them as well would delete it twice.
        std::unique_ptr<CArcItem> ownA(a1), ownB(b1), ownD(d1);
        EXPECT_EQ(a1->m_value, 0x11u);
        EXPECT_EQ(a1->m_schemaSeen, 3u);
        EXPECT_EQ(b1->m_value, 0x22u);
        EXPECT_EQ(a2, a1);
        EXPECT_EQ(none, nullptr);
        EXPECT_EQ(d1->GetRuntimeClass(), RUNTIME_CLASS(CArcDerived));
        EXPECT_EQ(d1->m_schemaSeen, 1u);
        EXPECT_EQ(d2, d1);
        // Outside an object's Serialize there is no schema to report.
        EXPECT_EQ(ar.GetObjectSchema(), UINT(-1));
    });
}

TEST(Archive, BigMapIndicesUseTheEscapeTag)
{
    // Enough mapped objects that the class takes index 0x7FFF and its objects 0x8000 and 0x8001.
    std::vector<CArcItem> mapped(0x7FFE);
    CArcItem a(1), b(2);
    // Mapping the fillers by hand uses up indices 1 to 0x7FFE without writing a byte.
    const std::string bytes = Stored([&](CArchive& ar) {
        for (const CArcItem& m : mapped)
            ar.MapObject(&m);
        ar << &a << &b << &a << &mapped[0x7FFD];
    });
    // The tag 0x7FFF announces a dword index, in which the class mark moves to the top bit:
    // ff7f0080 is 0x80007FFF, class 0x7FFF. The back-reference to a carries 0x8000, while 0x7FFE
    // still fits into a plain tag.
    const std::string golden =
        kItemClass + " 01000000" + " ff7f ff7f0080 02000000" + " ff7f 00800000" + " fe7f";
    EXPECT_EQ(bytes, WithoutSpaces(golden));

    // Loading numbers its map the same way, so the same fillers have to be mapped in the same
    // order before the first read.
    Loaded(bytes, [&](CArchive& ar) {
        for (const CArcItem& m : mapped)
            ar.MapObject(&m);
        CArcItem *a1, *b1, *a2, *last;
        ar >> a1 >> b1 >> a2 >> last;
        std::unique_ptr<CArcItem> ownA(a1), ownB(b1);
        EXPECT_EQ(a1->m_value, 1u);
        EXPECT_EQ(b1->m_value, 2u);
        EXPECT_EQ(a2, a1);
        // The back-reference yields the very object mapped by hand, which the vector owns.
        EXPECT_EQ(last, &mapped[0x7FFD]);
    });
}

TEST(Archive, DamagedReferencesRaiseTheirCauses)
{
    // In cases with two reads, the first one puts the class at index 1 and the item at index 2, so
    // the second tag can name an entry that exists but is of the wrong kind or class. A null
    // requested class accepts any class.
    const struct
    {
        const char* what;
        std::string hex;
        std::vector<const CRuntimeClass*> reads; // one ReadObject each; the last one raises
        int cause;
    } cases[] = {
        {"object index not read yet", "0500", {nullptr}, CArchiveException::badIndex},
        {"big object index not read yet", "ff7f 05000000", {nullptr}, CArchiveException::badIndex},
        {"class index not read yet", "0580", {nullptr}, CArchiveException::badIndex},
        {"object tag naming a class",
         kItemClass + " 11000000 0100",
         {nullptr, nullptr},
         CArchiveException::badIndex},
        {"class tag naming an object",
         kItemClass + " 11000000 0280",
         {nullptr, nullptr},
         CArchiveException::badIndex},
        {"unknown class", "ffff 0100 0800 " + Ascii("CArcNone"), {nullptr}, CArchiveException::badClass},
        {"class name of 64 bytes",
         "ffff 0100 4000 " + std::string(128, '4'),
         {nullptr},
         CArchiveException::badClass},
        {"class name cut short", "ffff 0300 0800 " + Ascii("CArc"), {nullptr}, CArchiveException::badClass},
        {"new object of another class",
         kItemClass + " 11000000",
         {RUNTIME_CLASS(CArcOther)},
         CArchiveException::badClass},
        {"back-reference to another class",
         kItemClass + " 11000000 0200",
         {nullptr, RUNTIME_CLASS(CArcOther)},
         CArchiveException::badClass},
        {"base class where a derived one is asked for",
         kItemClass + " 11000000",
         {RUNTIME_CLASS(CArcDerived)},
         CArchiveException::badClass},
        {"other schema",
         "ffff 0200 0800 " + Ascii("CArcItem") + " 11000000",
         {nullptr},
         CArchiveException::badSchema},
        // Registered classes that cannot be stored are never made from a file.
        {"class without a schema",
         "ffff ffff 0e00 " + Ascii("CArcUnstorable"),
         {nullptr},
         CArchiveException::badClass},
        {"the framework's file", "ffff ffff 0500 " + Ascii("CFile"), {nullptr}, CArchiveException::badClass},
        {"object cut short", kItemClass + " 1100", {nullptr}, CArchiveException::endOfFile},
        {"tag cut short", "ff", {nullptr}, CArchiveException::endOfFile},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, so that the count at the end concerns this case alone.
        const int live = CArcItem::s_live;
        std::vector<std::unique_ptr<CObject>> read;
        EXPECT_EQ(LoadCause(c.hex,
                            [&](CArchive& ar) {
                                for (const CRuntimeClass* requested : c.reads)
                                    read.emplace_back(ar.ReadObject(requested));
                            }),
                  c.cause)
            << c.what;
        // The failing read raises before its element is added, so one object fewer than requested
        // shows that the failure came at the last read and not sooner.
        EXPECT_EQ(read.size(), c.reads.size() - 1) << c.what;
        read.clear();
        EXPECT_EQ(CArcItem::s_live, live) << c.what; // a partly read object is not left behind
    }
}

TEST(Archive, VersionableClassAcceptsAndRemembersTheStoredSchema)
{
    // The class has schema 2, so this covers an older file and a current one. The class tag holds
    // the schema, and the second object refers to the class by 0180 without repeating it.
    for (WORD schema : {WORD(1), WORD(2)}) {
        const std::string hex = "ffff " + std::string(schema == 1 ? "0100" : "0200") + " 0d00 " +
                                Ascii("CArcVersioned") + " 01000000" + " 0180 02000000";
        Loaded(hex, [&](CArchive& ar) {
            CArcItem *first, *second;
            ar >> first >> second;
            std::unique_ptr<CArcItem> ownFirst(first), ownSecond(second);
            EXPECT_EQ(first->m_schemaSeen, schema);
            EXPECT_EQ(second->m_schemaSeen, schema); // through the class back-reference
            EXPECT_EQ(second->m_value, 2u);
        });
    }
    // Its own schema is stored without the versionable bit.
    CArcVersioned v;
    // The first eight digits are the new-class tag and the schema word, here a plain 2.
    EXPECT_EQ(Stored([&](CArchive& ar) { ar << &v; }).substr(0, 8), "ffff0200");
}

TEST(Archive, ClassWithoutSchemaCannotBeStored)
{
    CArcUnstorable object;
    // Raised as a different exception type from the damaged-file cases, because the mistake lies
    // in the program and not in the data.
    EXPECT_THROW(Stored([&](CArchive& ar) { ar << &object; }), CNotSupportedException);
}

TEST(Archive, ObjectIsMappedBeforeItReadsItself)
{
    CArcNode node;
    node.m_pNext = &node;
    const std::string bytes = Stored([&](CArchive& ar) { ar << &node; });
    // The class takes index 1 and the node index 2 before its Serialize runs, so the pointer to
    // itself is stored as 0200. Mapping it later would make the node store itself again without
    // end.
    EXPECT_EQ(bytes, WithoutSpaces("ffff 0100 0800 " + Ascii("CArcNode") + " 0200"));
    Loaded(bytes, [](CArchive& ar) {
        CArcNode* read;
        ar >> read;
        std::unique_ptr<CArcNode> own(read);
        // The new node must be in the map while it is still being read, or index 2 would not be
        // known yet.
        EXPECT_EQ(read->m_pNext, read);
    });
}

TEST(Archive, AFailedObjectTakesWhatItReadOutOfTheMap)
{
    // Map: 1 CArcOwner, 2 the owner, 3 CArcItem, 4 its item; the owner fails after the item. A
    // reader that goes on meets back-references to both, then a new item through the class.
    const std::string hex = "ffff 0100 0900 " + Ascii("CArcOwner") + " " + kItemClass + " 11000000 01000000" +
                            " 0400 0200" + " 0380 22000000";
    // The dword 1 after the item makes the owner fail. The map then keeps its numbering: 4 and 2
    // still count as read but give null instead of pointers to destroyed objects, and class 3
    // remains usable for the new item.
    Loaded(hex, [](CArchive& ar) {
        const int live = CArcItem::s_live;
        EXPECT_THROW(ar.ReadObject(nullptr), CArchiveException);
        EXPECT_EQ(CArcItem::s_live, live); // the item went with its owner
        // These two reads take the tags 0400 and 0200, the item and its owner. Each gives null
        // rather than raising badIndex.
        EXPECT_EQ(ar.ReadObject(nullptr), nullptr);
        EXPECT_EQ(ar.ReadObject(nullptr), nullptr);
        CArcItem* next;
        ar >> next;
        std::unique_ptr<CArcItem> own(next);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->m_value, 0x22u);
    });
}

TEST(Archive, MapCounterStopsBeforeItsLimit)
{
    // Reaches the limit without a billion objects: the counter is what is checked.
    struct CCounterArchive : CArchive
    {
        using CArchive::CArchive;
        // The counter is a member the archive's users cannot set, hence the derived class.
        void SetMapCount(UINT count) { m_nMapCount = count; }
    };
    CMemFile file;
    CCounterArchive ar(&file, CArchive::store);
    CArcItem a;
    // The first object is still accepted from this count; the one after it must raise, before an
    // index could grow into the bits that mark classes.
    ar.SetMapCount(0x3FFFFFFD);
    ar.MapObject(&a);
    CArcItem b;
    try {
        ar.MapObject(&b);
        // Reached only when the second call returns normally.
        FAIL() << "no exception";
    } catch (CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
}

// ---------------------------------------------------------------------------------------------
// Progress and flushing

TEST(ArchiveProgress, StepIsAFiveHundredthOfTheTotalAtLeastOne)
{
    // The division drops its remainder, so 999 still gives 1 and 1000 gives 2. The totals 0, 1 and
    // 499 would give 0 and are raised to 1.
    const std::pair<size_t, int> cases[] = {{0, 1}, {1, 1}, {499, 1}, {999, 1}, {1000, 2}, {100000, 200}};
    for (const auto& [length, step] : cases) {
        std::vector<BYTE> bytes(length);
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CRecordingArchive ar(&file, CArchive::load);
        // When loading, the total comes from the file's length, so no object is needed to count
        // for.
        ar.BeginProgress(nullptr);
        EXPECT_EQ(ar.m_nProgressStep, step) << length;
        EXPECT_EQ(ar.m_nProgressHigh, step) << length;
        EXPECT_TRUE(ar.m_bProgress);
        const std::vector<CRecordingArchive::Call> calls = {{'B', 0, int(length)}};
        EXPECT_EQ(ar.m_calls, calls) << length;
    }
}

TEST(ArchiveProgress, UpdatesOnlyWhenThePositionLeavesItsWindow)
{
    std::vector<BYTE> bytes(1001);
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CRecordingArchive ar(&file, CArchive::load);
    ar.BeginProgress(nullptr); // step 2, window [0, 2]
    // The window's upper end is the position plus the step, cut to the total: at 1000 it is 1001,
    // not 1002. The last two moves run past the total and then step back, and both are reported
    // with the position as it is.
    for (int n : {1, 1, 1, 2, 1, 994, 2, -7})
        ar.AdvanceProgress(n);
    // 1, 2 inside; 3 leaves -> [3, 5]; 5 inside; 6 -> [6, 8]; 1000 -> [1000, 1001]; 1002 -> [1002, 1001];
    // 995.
    const std::vector<CRecordingArchive::Call> calls = {{'B', 0, 1001},    {'U', 3, 1001},
                                                        {'U', 6, 1001},    {'U', 1000, 1001},
                                                        {'U', 1002, 1001}, {'U', 995, 1001}};
    EXPECT_EQ(ar.m_calls, calls);
}

TEST(ArchiveProgress, StoringCountsFirstThenAdvancesByCountedBytes)
{
    CCountedBlob blob({300, 700});
    CMemFile file;
    CRecordingArchive ar(&file, CArchive::store);
    // This runs the counting pass over the blob, giving 300 + 700 = 1000, and then returns the
    // position to 0 for the real storing.
    ar.BeginProgress(&blob);
    EXPECT_EQ(ar.m_nProgressTotal, 1000);
    EXPECT_EQ(ar.m_nProgressPos, 0);
    blob.Serialize(ar);
    ar.Close();
    // The writes themselves move nothing; if they did, the positions would go beyond 300 and 1000.
    const std::vector<CRecordingArchive::Call> calls = {{'B', 0, 1000}, {'U', 300, 1000}, {'U', 1000, 1000}};
    EXPECT_EQ(ar.m_calls, calls);
    EXPECT_EQ(file.GetLength(), 1000u);

    // Nothing counted: a total of 0, and still the beginning.
    blob.m_chunks.clear();
    // A total of 0 must not lead to a step of 0.
    CMemFile other;
    CRecordingArchive empty(&other, CArchive::store);
    empty.BeginProgress(&blob);
    const std::vector<CRecordingArchive::Call> begun = {{'B', 0, 0}};
    EXPECT_EQ(empty.m_calls, begun);
    EXPECT_EQ(empty.m_nProgressStep, 1);
}

TEST(ArchiveProgress, LoadingFollowsTheFileReads)
{
    std::vector<BYTE> bytes(10000);
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CRecordingArchive ar(&file, CArchive::load, 4096);
    std::vector<BYTE> read(10000);
    ar.Read(read.data(), 5000); // 4096 directly, then a refill of 4096
    EXPECT_EQ(ar.m_nProgressPos, 0) << "nothing moves before progress begins";
    ar.BeginProgress(nullptr);
    // The first read left 8192 - 5000 = 3192 bytes in the buffer, and taking those does not count.
    // Only the 1808 bytes still in the file do, so progress follows file reads and not what the
    // caller receives.
    ar.Read(read.data(), 5000); // 3192 from the buffer, 1808 through a refill
    EXPECT_EQ(ar.m_nProgressPos, 1808);
    ar.CountBytes(100); // counting is for storing
    EXPECT_EQ(ar.m_nProgressPos, 1808);
}

TEST(ArchiveProgress, FlushWhileLoadingStepsBackOverUnreadBytes)
{
    std::vector<BYTE> bytes(300);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = BYTE(i);
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CRecordingArchive ar(&file, CArchive::load, 128);
    ar.BeginProgress(nullptr);
    BYTE b;
    // One byte is asked for, but the whole buffer is filled, and progress counts the 128 bytes
    // taken from the file.
    ar >> b;
    EXPECT_EQ(ar.m_nProgressPos, 128); // one refill of the whole buffer
    // Of those 128 bytes 127 are unread, so both the file and the progress move back to 1.
    ar.Flush();
    EXPECT_EQ(ar.m_nProgressPos, 1);
    EXPECT_EQ(file.GetPosition(), 1u);
    // The buffer is refilled from position 1, so the reader continues with the next byte and
    // neither skips nor repeats one.
    ar >> b;
    EXPECT_EQ(b, 1);
    // Closing gives back unread bytes too: two were consumed, so the file ends at 2 and whoever
    // reads it next carries on there.
    ar.Close();
    EXPECT_EQ(file.GetPosition(), 2u);
}
