/*
 * Checks the sealed file format from both sides: sealing contents in memory and loading them back
 * from disk. A file is a 12-byte header with the packed length, the unpacked length and a check
 * value, followed by a compressed stream enciphered in 8-byte blocks. Most tests seal some bytes,
 * damage a copy and expect Load() to return nothing. The fixed key words are state shared by the
 * whole process, so the fixture puts the default back after each test.
 */
#include "persist/SealedFile.h"

#include "persist/ByteBlock.h"
#include "persist/Crc32.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

constexpr DWORD kGeneticsKey = 0x2D5A;

// Header numbers are stored low byte first; the caller makes sure that four bytes exist from `at`
// on.
DWORD GetDword(const Bytes& bytes, size_t at)
{
    return DWORD(bytes[at]) | DWORD(bytes[at + 1]) << 8 | DWORD(bytes[at + 2]) << 16 |
           DWORD(bytes[at + 3]) << 24;
}

void PutDword(Bytes& bytes, size_t at, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = BYTE(value >> (8 * i));
}

// Writes the right check value for the bytes as they now are.
void Recheck(Bytes& file)
{
    // The check value covers the whole file with its own field taken as 0, so the field is cleared
    // before the sum is made.
    PutDword(file, 8, 0);
    PutDword(file, 8, ComputeCrc32(file.data(), DWORD(file.size())));
}

// Uses whatever fixed words are current at the time of the call, along with keyValue.
Bytes Seal(const Bytes& contents, DWORD keyValue = kGeneticsKey)
{
    CByteBlock sealed;
    SealData(contents.data(), DWORD(contents.size()), keyValue, sealed);
    return Bytes(sealed.GetData(), sealed.GetData() + sealed.GetSize());
}

// Repeats a 17-byte text, so the packed stream comes out far shorter than the contents.
Bytes Compressible(size_t size)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = BYTE("Agouti Satin Rex "[i % 17]);
    return bytes;
}

// The generator gives the same sequence for the same seed, so a failure can be repeated.
Bytes Random(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (BYTE& b : bytes)
        b = BYTE(random());
    return bytes;
}

class SealedFile : public ::testing::Test
{
protected:
    void SetUp() override {}
    // Runs even when an ASSERT ends a test early, so changed key words don't reach the next test.
    void TearDown() override { CSealedFileKey::SetCurrent(CSealedFileKey::GetDefault()); }

    // Loads `file` written to disk; the contents, or nothing when the load fails.
    std::optional<Bytes> Load(const Bytes& file, DWORD keyValue = kGeneticsKey)
    {
        const std::filesystem::path path = m_dir / "sealed.bin";
        {
            // The inner scope closes the stream, which flushes the bytes to disk before the file
            // is loaded.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        }
        CByteBlock block;
        // Failure is kept apart from an empty result, since sealed empty contents load
        // successfully as zero bytes.
        if (!block.LoadSealedFile(CString::FromUtf8(path.string()), keyValue)) return std::nullopt;
        return Bytes(block.GetData(), block.GetData() + block.GetSize());
    }

    CScratchFolder m_dir;
};

TEST(Crc32, RegisterStartsAtZeroWithoutFinalInversion)
{
    EXPECT_EQ(ComputeCrc32("", 0), 0u);
    EXPECT_EQ(ComputeCrc32("abc", 3), 0xCA6598D0u);
    // Not the usual 0xCBF43926: the register starts at 0 and is not inverted at the end.
    EXPECT_EQ(ComputeCrc32("123456789", 9), 0x2DFD2D88u);
}

TEST_F(SealedFile, RoundTripsContentsOfAnySize)
{
    // Sizes 7, 8 and 9 lie on both sides of the 8-byte cipher block; empty and single-byte
    // contents are the smallest cases.
    const Bytes cases[] = {Bytes{},      Bytes{0x41},     Random(7, 1),        Random(8, 2),
                           Random(9, 3), Random(1000, 4), Compressible(100000)};
    for (const Bytes& contents : cases) {
        const Bytes file = Seal(contents);
        ASSERT_GE(file.size(), 12u);
        EXPECT_EQ((file.size() - 12) % 8, 0u);
        // The packed length may be smaller than the enciphered area because the last block is
        // filled up to 8 bytes.
        EXPECT_LE(GetDword(file, 0), file.size() - 12);
        EXPECT_EQ(GetDword(file, 4), contents.size());
        Bytes zeroed = file;
        PutDword(zeroed, 8, 0);
        EXPECT_EQ(GetDword(file, 8), ComputeCrc32(zeroed.data(), DWORD(zeroed.size())));
        EXPECT_EQ(Load(file), contents) << contents.size() << " bytes";
    }
}

// A round trip would also pass if sealing and unsealing shared the same mistake; fixed bytes made
// elsewhere pin the format itself.
TEST_F(SealedFile, ReadsAFileSealedByTheCipherAsPublished)
{
    // Made outside the program: zlib's stream, TEA over it with k0 changed after each block by the
    // block's first plain word, the default fixed words and the key value 0x2D5A.
    const Bytes file = FromHex("240000001c000000dd7c4b9093a3943120793b32f2de72b71eb003efc4de549fa6a3c950"
                               "e72e1a91ac81ba595497d5d696c18ed6");
    const std::string contents = "Self Black boar, Dutch sow\r\n";
    EXPECT_EQ(Load(file, 0x2D5A), Bytes(contents.begin(), contents.end()));
}

TEST_F(SealedFile, AnyChangedByteFailsTheCheck)
{
    const Bytes file = Seal(Random(40, 5));
    // Without this the loop would also pass if nothing loaded at all.
    ASSERT_TRUE(Load(file));
    for (size_t i = 0; i < file.size(); ++i) {
        Bytes damaged = file;
        // Flips one bit in each byte in turn, header and stored check value included.
        damaged[i] ^= 0x10;
        EXPECT_FALSE(Load(damaged)) << "byte " << i;
    }
}

TEST_F(SealedFile, HeaderLengthsThatDoNotFitFail)
{
    const Bytes contents = Compressible(5000);
    const Bytes file = Seal(contents);
    const DWORD packed = GetDword(file, 0);
    struct Case
    {
        const char* what;
        size_t field;
        DWORD value;
    };
    // A deflate stream can't expand by more than about 1032 to 1, so packed * 1032 + 1 is a length
    // the contents can't reach.
    const Case cases[] = {
        {"P beyond the enciphered data", 0, DWORD(file.size() - 12 + 1)},
        {"P shorter than the stream", 0, packed - 1},
        {"U one more than the contents", 4, DWORD(contents.size() + 1)},
        {"U one less than the contents", 4, DWORD(contents.size() - 1)},
        {"U more than P bytes can inflate to", 4, packed * 1032 + 1},
        {"U far beyond any shipped file", 4, 0xFFFFFFF0u},
    };
    for (const Case& c : cases) {
        Bytes damaged = file;
        PutDword(damaged, c.field, c.value);
        // With the check value made right again, the failure has to come from the lengths.
        Recheck(damaged);
        EXPECT_FALSE(Load(damaged)) << c.what;
    }
}

TEST_F(SealedFile, ContentLengthThatCannotFitIsRefusedBeforeAllocating)
{
    Bytes file = Seal(Compressible(5000));
    for (DWORD unpacked : {GetDword(file, 0) * 1032 + 1, 0xFFFFFFF0u}) {
        Bytes damaged = file;
        PutDword(damaged, 4, unpacked);
        Recheck(damaged);
        CByteBlock contents;
        EXPECT_FALSE(UnsealFileBytes(damaged.data(), DWORD(damaged.size()), kGeneticsKey, contents))
            << unpacked;
        // Load() would only report the failure; calling UnsealFileBytes() directly lets the test
        // see that the output block received no storage.
        EXPECT_EQ(contents.GetCapacity(), 0u) << unpacked;
    }
}

TEST_F(SealedFile, FileLengthsThatDoNotFitFail)
{
    Bytes file = Seal(Random(20, 6));
    file.push_back(0);
    // The extra byte gets a matching check value, which leaves the length as the reason for the
    // failure.
    Recheck(file);
    EXPECT_FALSE(Load(file)) << "length - 12 not a multiple of 8";

    // Recheck() can't be used on this one: it writes bytes 8 to 11, and the buffer ends at byte
    // 10.
    EXPECT_FALSE(Load(Bytes(11, 0))) << "shorter than the header";

    // The header alone with P = 0 passes the length and check tests but has nothing to inflate.
    Bytes header(12, 0);
    Recheck(header);
    EXPECT_FALSE(Load(header));
    EXPECT_FALSE(Load(Bytes{})) << "empty file";
}

TEST_F(SealedFile, OnlyTheSameKeyOpensIt)
{
    const Bytes contents = Compressible(300);
    const Bytes file = Seal(contents, 7);
    EXPECT_FALSE(Load(file, 8)) << "another key value";

    CSealedFileKey other = CSealedFileKey::GetDefault();
    // One changed bit in one fixed word is enough to make a different key, even with the same key
    // value 7.
    other.m_dwWords[1] ^= 1;
    CSealedFileKey::SetCurrent(other);
    EXPECT_FALSE(Load(file, 7)) << "other fixed words";

    // Sealed while the other words are current, so the same contents give different bytes and open
    // under those words.
    const Bytes resealed = Seal(contents, 7);
    EXPECT_NE(resealed, file);
    EXPECT_EQ(Load(resealed, 7), contents);
    CSealedFileKey::SetCurrent(CSealedFileKey::GetDefault());
    EXPECT_EQ(Load(file, 7), contents);
}

TEST_F(SealedFile, MissingFileFails)
{
    CByteBlock block;
    EXPECT_FALSE(block.LoadSealedFile(CString::FromUtf8((m_dir / "none.bin").string()), kGeneticsKey));
}

} // namespace
