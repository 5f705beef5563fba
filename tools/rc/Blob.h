#pragma once
// The compiled resources as one blob that the program links in, and the C++ source that holds it.
//
// The blob, all numbers little-endian:
//   header, 16 bytes:  "PRES", version (DWORD, 1), entry count (DWORD), blob size (DWORD)
//   entries, 20 bytes each, in the order of type, then name (numbers before names), then language:
//       type (DWORD), name (DWORD): a number below 0x10000, or 0x80000000 + the offset of a name
//       language (WORD), reserved (WORD, 0), data offset (DWORD), data size (DWORD)
//   names: upper-case Windows-1252 texts, each ending in a zero byte
//   data: each resource in the layout Windows gives it, starting at a multiple of 4
// Offsets count from the start of the blob.

#include "tools/rc/ResourceSet.h"

#include <string>
#include <vector>

namespace rc {

std::vector<unsigned char> BuildResourceBlob(const CResourceSet& resources);

// A C++ source defining `const unsigned char* <function>(unsigned long* pSize)` that returns the blob.
// `scriptName` only goes into the comment at its top.
std::string WriteBlobSource(const std::vector<unsigned char>& blob, const std::string& function,
                            const std::string& scriptName);

} // namespace rc
