#pragma once
// Movable memory blocks: the form in which printer device settings and clipboard data travel
// between the code that makes them and the code that keeps them. A block is known by its handle
// and reached by locking it; its size is the size it was made with.

#include "platform/base/Types.h"

#include <cstddef>

// Allocation flags (the Windows values). Every block here stays where it is, so "movable" only
// says what the caller asked for.
inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// A new block, zero-filled with GMEM_ZEROINIT; null when the memory cannot be had.
HGLOBAL GlobalAlloc(UINT flags, size_t bytes);
// The block's bytes (null for a null handle); every lock is matched by an unlock.
void* GlobalLock(HGLOBAL block);
// FALSE once the last lock is released (as Windows answers), and for a block that was not locked.
BOOL GlobalUnlock(HGLOBAL block);
// The size the block was made with; 0 for a null handle.
size_t GlobalSize(HGLOBAL block);
// Frees the block; returns null.
HGLOBAL GlobalFree(HGLOBAL block);
