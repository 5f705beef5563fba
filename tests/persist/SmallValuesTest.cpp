/*
 * Checks small building blocks that manage values and raw storage: a guard that restores a
 * variable, arrays kept in pages, and the growing buffer of a bit writer. The tests set and read
 * the public fields directly, so they depend on the exact layout and bookkeeping of these types.
 */
#include "persist/BitWriter.h"
#include "persist/PagedArray2.h"
#include "persist/ValueRestorer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

TEST(ValueRestorer, PutsTheNotedValueBackOnEveryWayOut)
{
    BOOL busy = FALSE;
    {
        // Notes the value on construction and puts it back at the end of the scope, here on the
        // normal way out and below while an exception unwinds.
        CValueRestorer restorer(busy);
        busy = TRUE;
    }
    EXPECT_EQ(busy, FALSE);

    int32_t depth = 3;
    try {
        CValueRestorer restorer(depth);
        depth = 4;
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(depth, 3);
}

// Element j of a list with 2 elements per page and 8-byte elements holds the record number 100 + j
// in its first word and a marker in its second.
struct CPages
{
    CPages(UINT count, DWORD base)
    {
        for (UINT j = 0; j < count; ++j) {
            // A new page starts at every even index. With 3 elements the second page is half used
            // and its last 8 bytes keep the 0xEE fill.
            if (j % 2 == 0) m_pages.emplace_back(16, 0xEE);
            const DWORD words[2] = {base + j, 0xDEADBEEF};
            std::memcpy(m_pages.back().data() + (j % 2) * 8, words, 8);
        }
        for (auto& page : m_pages)
            m_pointers.push_back(page.data());
        m_array = {2, 8, count, m_pointers.data()};
    }
    std::vector<std::vector<BYTE>> m_pages;
    std::vector<BYTE*> m_pointers;
    // Points into m_pointers and m_pages, so it can be used only while this object lives and its
    // vectors stay unchanged.
    CPagedArray m_array;
};

TEST(PagedArray2, FirstPartThenSecondPartAcrossPages)
{
    CPages first(3, 100);
    CPages second(4, 200);
    CPagedArray2 list;
    list.m_first = first.m_array;
    list.m_second = second.m_array;
    // Index 3 is the first past the 3 elements of the first part, so it reads element 0 of the
    // second. The free slot in the first part's last page must be skipped.
    const DWORD expected[] = {100, 101, 102, 200, 201, 202, 203};
    for (UINT i = 0; i < 7; ++i)
        EXPECT_EQ(list.GetAt(i), expected[i]) << i;
}

TEST(PagedArray2, EmptyFirstPartReadsTheSecondFromZero)
{
    CPages second(2, 300);
    CPagedArray2 list;
    list.m_second = second.m_array;
    EXPECT_EQ(list.GetAt(0), 300u);
    EXPECT_EQ(list.GetAt(1), 301u);
}

// Each growth adds one element; a page comes only when the new element needs one, and zero-filling
// clears exactly the new bytes of a page that is already there.
TEST(PagedArray, SetSizeGrowsByOneElementAndZeroFillsOnRequest)
{
    CPagedArray array;
    array.m_nPerPage = 3;
    array.m_nElementSize = 4;
    struct Step
    {
        BOOL zeroFill;
        int full, partial, allocated;
    };
    // With 3 elements per page, the third one fills page 0 and gives 1 full page and 0 partial;
    // page 1 is allocated with the fourth.
    const Step steps[] = {
        {TRUE, 0, 1, 1}, {TRUE, 0, 2, 1}, {FALSE, 1, 0, 1}, {TRUE, 1, 1, 2}, {TRUE, 1, 2, 2}};
    for (size_t n = 0; n < std::size(steps); ++n) {
        // Spoils elements 1 and 2. The next step clears element 1 alone, and the one after,
        // without zero-filling, must still find 0xAB in element 2.
        if (n == 1) std::memset(array.m_ppPages[0] + 4, 0xAB, 8); // stale bytes beyond the end
        array.SetSize(steps[n].zeroFill);
        EXPECT_EQ(array.m_nCount, UINT(n + 1));
        EXPECT_EQ(array.m_nFullPages, steps[n].full) << n;
        EXPECT_EQ(array.m_nPartialCount, steps[n].partial) << n;
        EXPECT_EQ(array.m_nAllocatedPages, steps[n].allocated) << n;
        const BYTE* element = array.ElementAt(UINT(n));
        if (steps[n].zeroFill) {
            EXPECT_EQ(element[0] | element[1] | element[2] | element[3], 0) << n;
        } else {
            EXPECT_EQ(element[0], 0xAB) << "left as it was";
        }
        std::memset(array.ElementAt(UINT(n)), int(n + 1), 4);
    }
    // Each element was filled with its number from 1 up, so these checks show that later growth
    // kept the earlier contents.
    EXPECT_EQ(array.ElementAt(0)[0], 1);
    EXPECT_EQ(array.ElementAt(4)[3], 5);
    array.FreePages();
    EXPECT_EQ(array.m_ppPages, nullptr);
    EXPECT_EQ(array.m_nCount, 0u);
}

TEST(BitWriter, GrowsFromTheInlineAreaInSteps1024AndResetsBackToIt)
{
    CBitWriter writer;
    EXPECT_EQ(writer.m_pData, writer.m_inline);
    EXPECT_EQ(writer.m_nCapacity, 64);

    for (int i = 0; i < 64; ++i)
        *writer.m_pWrite++ = BYTE(i);
    // The bytes were stored through m_pWrite, so the count is set by hand; GrowStorage() goes by
    // it.
    writer.m_nByteCount = 64;
    writer.GrowStorage();
    EXPECT_NE(writer.m_pData, writer.m_inline);
    EXPECT_EQ(writer.m_nCapacity, 1088);
    EXPECT_EQ(writer.m_pWrite, writer.m_pData + 64);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(writer.m_pData[i], BYTE(i));

    writer.m_pData[1000] = 0x77;
    // m_pWrite still stands at byte 64 here. That it ends up at 1001 shows that growth places it
    // from the byte count, not from its old offset.
    writer.m_nByteCount = 1001;
    writer.GrowStorage();
    EXPECT_EQ(writer.m_nCapacity, 2112);
    EXPECT_EQ(writer.m_pData[1000], 0x77);
    EXPECT_EQ(writer.m_pData[63], 63);
    EXPECT_EQ(writer.m_pWrite, writer.m_pData + 1001);

    writer.m_nBitCount = 9;
    writer.m_nBitPos = 3;
    writer.m_nPending = 0x5;
    // Must return to the inline area and clear the pending bits and counters, so the writer can
    // start again from nothing.
    writer.ResetStorage();
    EXPECT_EQ(writer.m_pData, writer.m_inline);
    EXPECT_EQ(writer.m_pWrite, writer.m_inline);
    EXPECT_EQ(writer.m_nCapacity, 64);
    EXPECT_EQ(writer.m_nByteCount + writer.m_nBitCount + writer.m_nBitPos + writer.m_nPending, 0);
}

} // namespace
