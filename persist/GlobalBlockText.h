#pragma once
// Memory blocks as the printer settings and the clipboard use them, and their text form in the
// comma texts of the printer/paper configurations: the size in decimal, a separator chosen by the
// caller, then every byte as two lowercase hexadecimal digits ("156:" and 312 digits).

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <cstddef>

// A new movable block holding a copy of the bytes, or none.
HGLOBAL CopyToGlobalBlock(const void* bytes, size_t count);
// A new movable block with a copy of the whole block, or none (also for none).
HGLOBAL DuplicateGlobalBlock(HGLOBAL block);
// Frees the block when there is one and clears the handle.
void FreeGlobalBlock(HGLOBAL& block);
// TRUE when both are none, or both have the same size and bytes.
BOOL GlobalBlocksEqual(HGLOBAL a, HGLOBAL b);

// The text form; empty for none or a block of size 0.
CString GlobalBlockToText(HGLOBAL block, char separator);
// A new block (allocated with the flags) from the text form, or none when the text has no
// separator, the size does not read, or the digits are not exactly twice the size in number. The
// digits themselves are not checked: see HexPairToByte.
HGLOBAL TextToGlobalBlock(LPCTSTR text, UINT flags, char separator);

void ByteToHexPair(BYTE value, char& high, char& low);
// high × 16 + low, a digit counting as: a code above 96 (small letters) the code − 87, a code up to
// 64 (digits) the code − 48, any other (capitals) the code − 55. Nothing is rejected.
BYTE HexPairToByte(char high, char low);
