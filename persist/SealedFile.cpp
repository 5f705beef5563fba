/*
 * Packs data with zlib and enciphers it with TEA in blocks of 8 bytes, and undoes both. The sealed
 * form starts with three little-endian words: packed size, unpacked size and a CRC over the whole
 * with the CRC field zeroed. Both directions take three key words from the process-wide g_key and
 * the fourth from the caller, so both must match between sealing and unsealing.
 */
#include "persist/SealedFile.h"

#include "persist/ByteBlock.h"
#include "persist/Crc32.h"
#include "text/Tea.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr DWORD kSealedHeaderSize = 12;
constexpr DWORD kCipherBlockSize = 8;

// Deflate turns at most 1032 bytes into one byte (a 258-byte match in two bits), so no stream of P
// bytes inflates to more: a larger length in the header is damage, refused before allocating.
constexpr ULONGLONG kMaxInflateRatio = 1032;
// The shipped files are far smaller; a length above this is refused whatever the stream claims.
constexpr DWORD kMaxContents = 256u * 1024 * 1024;

constexpr CSealedFileKey kDefaultKey = {{0x6A4C31E7u, 0xB2907D58u, 0x3F15C8A2u}};

CSealedFileKey g_key = kDefaultKey;

DWORD GetDword(const BYTE* at)
{
    return DWORD(at[0]) | DWORD(at[1]) << 8 | DWORD(at[2]) << 16 | DWORD(at[3]) << 24;
}

void PutDword(BYTE* at, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = BYTE(value >> (8 * i));
}

// Wraps the array so that it can be returned by value; each run then changes its own copy.
struct CTeaKey
{
    DWORD k[4];
};

CTeaKey MakeKey(DWORD keyValue)
{
    const CSealedFileKey fixed = CSealedFileKey::GetCurrent();
    return {{fixed.m_dwWords[0], fixed.m_dwWords[1], fixed.m_dwWords[2], keyValue}};
}

// Zeroes the CRC field in the caller's buffer, so a stored CRC must be read out before this call.
DWORD SealedCrc(BYTE* file, DWORD size)
{
    PutDword(file + 8, 0);
    return ComputeCrc32(file, size);
}

} // namespace

CSealedFileKey CSealedFileKey::GetDefault()
{
    return kDefaultKey;
}

CSealedFileKey CSealedFileKey::GetCurrent()
{
    return g_key;
}

void CSealedFileKey::SetCurrent(const CSealedFileKey& key)
{
    g_key = key;
}

void SealData(const BYTE* contents, DWORD size, DWORD keyValue, CByteBlock& sealed)
{
    uLongf packedSize = compressBound(size);
    CMallocBlock packed = AllocateBlock(packedSize);
    if (compress2(packed.get(), &packedSize, contents, size, Z_BEST_COMPRESSION) != Z_OK)
        AfxThrowMemoryException();
    // Rounds up to whole blocks: 13 packed bytes take 2 blocks, so the sealed size is 12 + 16 =
    // 28. The header keeps the 13, which tells the padding from the data.
    const DWORD blocks = DWORD((packedSize + kCipherBlockSize - 1) / kCipherBlockSize);
    sealed.SetSize(kSealedHeaderSize + blocks * kCipherBlockSize);
    BYTE* file = sealed.GetData();
    std::memset(file, 0, sealed.GetSize());
    PutDword(file, DWORD(packedSize));
    PutDword(file + 4, size);

    CTeaKey key = MakeKey(keyValue);
    for (DWORD b = 0; b < blocks; ++b) {
        BYTE plain[kCipherBlockSize] = {};
        const DWORD at = b * kCipherBlockSize;
        std::memcpy(plain, packed.get() + at, std::min<DWORD>(kCipherBlockSize, DWORD(packedSize) - at));
        const DWORD in[2] = {GetDword(plain), GetDword(plain + 4)};
        DWORD out[2];
        TeaEncipher(in, out, key.k);
        PutDword(file + kSealedHeaderSize + at, out[0]);
        PutDword(file + kSealedHeaderSize + at + 4, out[1]);
        // Each block's first plain word alters the key for the next, so blocks must be handled in
        // order; unsealing repeats this step with the word it has just deciphered.
        key.k[0] ^= in[0];
    }
    PutDword(file + 8, SealedCrc(file, sealed.GetSize()));
}

BOOL UnsealFileBytes(BYTE* file, DWORD size, DWORD keyValue, CByteBlock& contents)
{
    if (size < kSealedHeaderSize || (size - kSealedHeaderSize) % kCipherBlockSize != 0) return FALSE;
    const DWORD stored = GetDword(file + 8);
    if (SealedCrc(file, size) != stored) return FALSE;
    const DWORD packedSize = GetDword(file);
    const DWORD unpackedSize = GetDword(file + 4);
    // The size check above keeps this subtraction from wrapping. As the body is a multiple of 8,
    // the last block read also lies inside the file.
    if (packedSize > size - kSealedHeaderSize) return FALSE;
    // Multiplied in 64 bits, since 5,000,000 packed bytes already give 5,160,000,000, more than a
    // DWORD holds.
    if (unpackedSize > kMaxContents || ULONGLONG(unpackedSize) > ULONGLONG(packedSize) * kMaxInflateRatio)
        return FALSE;

    CMallocBlock packed = AllocateBlock(packedSize);
    CTeaKey key = MakeKey(keyValue);
    for (DWORD at = 0; at < packedSize; at += kCipherBlockSize) {
        const BYTE* block = file + kSealedHeaderSize + at;
        const DWORD in[2] = {GetDword(block), GetDword(block + 4)};
        DWORD out[2];
        TeaDecipher(in, out, key.k);
        key.k[0] ^= out[0];
        BYTE plain[kCipherBlockSize];
        PutDword(plain, out[0]);
        PutDword(plain + 4, out[1]);
        std::memcpy(packed.get() + at, plain, std::min(kCipherBlockSize, packedSize - at));
    }

    contents.SetSize(unpackedSize);
    uLongf produced = unpackedSize;
    // zlib wants somewhere to write even when nothing is expected.
    BYTE none = 0;
    Bytef* target = unpackedSize > 0 ? contents.GetData() : &none;
    // The CRC covers the enciphered bytes, so a wrong key passes it and is left for this step to
    // notice. On FALSE the contents have already been resized and must not be used.
    return uncompress(target, &produced, packed.get(), packedSize) == Z_OK && produced == unpackedSize;
}
