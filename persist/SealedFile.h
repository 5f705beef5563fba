#pragma once
// Sealed data files: data files shipped with the program (the standard genetics configurations,
// the program's own graphics) whose contents are zlib-compressed, enciphered and guarded by a
// CRC-32. Layout, all numbers little-endian:
//   0  dword  P, the length of the compressed stream (at most the file size - 12)
//   4  dword  U, the length of the contents
//   8  dword  ComputeCrc32 of the whole file with these four bytes set to 0
//   12 ...    the compressed stream enciphered in 8-byte blocks (so the file size - 12 is a multiple of 8)
// The cipher is TEA (32 rounds, two little-endian words per block) whose key word k0 is XORed after
// each block with the first word of that block's plain text.

#include "platform/base/Types.h"

class CByteBlock;

// Key words k0 to k2 of the cipher; k3 is the key value of the caller (the genetics configuration
// loader and the picture loader each have their own). The cipher only keeps shipped data from being
// read or edited by casual means: the key ships inside the program, so it protects nothing and must
// never guard anything that matters.
struct CSealedFileKey
{
    DWORD m_dwWords[3];

    static CSealedFileKey GetDefault();
    // The key the readers and the sealing tool use: the default until a caller sets another.
    static CSealedFileKey GetCurrent();
    static void SetCurrent(const CSealedFileKey& key);
};

// The sealed file of `contents` (any size, none included) for the key value `keyValue` under the
// current key; the memory exception when it cannot be made.
void SealData(const BYTE* contents, DWORD size, DWORD keyValue, CByteBlock& sealed);

// Restores the contents of the `size` bytes of a sealed file into `contents`; FALSE when the bytes
// are not an intact sealed file for this key. Bytes 8 to 11 of `file` are set to 0 on the way.
BOOL UnsealFileBytes(BYTE* file, DWORD size, DWORD keyValue, CByteBlock& contents);
