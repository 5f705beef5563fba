#pragma once
// Reading a block of bytes whose length came from the file itself. A damaged length must not make
// us allocate gigabytes for a file of a few bytes, so the block grows as the bytes really arrive.

#include "platform/base/Archive.h"

#include <cstdlib>
#include <memory>

struct CFreeDeleter
{
    void operator()(void* block) const { std::free(block); }
};
// A block from malloc; the flex buffer and the byte block keep theirs this way so that they can
// take such a block over and grow it with realloc.
using CMallocBlock = std::unique_ptr<BYTE, CFreeDeleter>;

// Allocates `count` bytes with malloc; the memory exception when that fails.
CMallocBlock AllocateBlock(size_t count);
// Grows or shrinks `block` to `count` bytes, keeping its contents; the memory exception when that
// fails (the block is then unchanged).
void ReallocateBlock(CMallocBlock& block, size_t count);

// Reads up to `count` bytes through CArchive::Read (folded into an open check region as they come)
// into a new block of exactly `count` bytes. `read` receives the bytes read, fewer than `count` only
// at the end of the file; no block when `count` is 0.
CMallocBlock ReadArchiveBlock(CArchive& ar, DWORD count, DWORD& read);
