/*
 * Checks that the allocation helpers give null for zero bytes and throw CMemoryException for sizes
 * that cannot be had, and that a failed reallocation leaves the old block usable.
 */
#include "persist/XAlloc.h"

#include "platform/base/Exception.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

TEST(XAlloc, ZeroBytesGiveNoBlockAndExhaustedMemoryRaises)
{
    EXPECT_EQ(XMalloc(0), nullptr);
    EXPECT_EQ(XCalloc(0), nullptr);
    void* block = XMalloc(8);
    EXPECT_EQ(XRealloc(block, 0), nullptr);

    EXPECT_THROW(XMalloc(size_t(-1) / 2), CMemoryException);
    char* kept = static_cast<char*>(XCalloc(4));
    EXPECT_EQ(std::memcmp(kept, "\0\0\0\0", 4), 0);
    EXPECT_THROW(XRealloc(kept, size_t(-1) / 2), CMemoryException);
    // Both this write and the free at the end rely on that.
    kept[0] = 'k'; // still the caller's block
    char* copy = static_cast<char*>(DuplicateMemory("abcdef", 6, 3));
    EXPECT_EQ(std::memcmp(copy, "abc", 3), 0);
    std::free(copy);
    std::free(kept);
}
