/*
 * Builds streams of record numbers one addition at a time and checks their order, positions and
 * counts around each merge. A stream has a main part and a pending part, and positions run through
 * the main part first, then the pending one. Consolidate merges the two, and sorts only when
 * enough numbers are held. The tests compare whole sequences read back by position, so a number
 * lost or doubled shows as well as one out of order.
 */
#include "store/records/SortedRecordStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

CSortedRecordStream StreamOf(const std::vector<DWORD>& numbers)
{
    CSortedRecordStream stream;
    for (DWORD number : numbers)
        stream.Add(number);
    return stream;
}

std::vector<DWORD> PositionsOf(const CSortedRecordStream& stream)
{
    std::vector<DWORD> numbers;
    for (UINT i = 0; i < stream.GetCount(); ++i)
        numbers.push_back(stream.GetAt(i));
    return numbers;
}

std::vector<DWORD> CountingDown(DWORD count)
{
    std::vector<DWORD> numbers;
    for (DWORD n = count; n > 0; --n)
        numbers.push_back(n);
    return numbers;
}

TEST(SortedRecordStream, OnlyMoreThan128NumbersAreSorted)
{
    CSortedRecordStream small = StreamOf(CountingDown(128));
    small.Consolidate(FALSE);
    EXPECT_FALSE(small.IsSorted());
    EXPECT_EQ(PositionsOf(small), CountingDown(128));
    // Find works on an unsorted stream too: counting down from 128 puts 1 last, at position 127.
    EXPECT_EQ(small.Find(1), 127);

    CSortedRecordStream large = StreamOf(CountingDown(129));
    large.Consolidate(FALSE);
    EXPECT_TRUE(large.IsSorted());
    EXPECT_EQ(large.GetAt(0), 1u);
    EXPECT_EQ(large.GetAt(128), 129u);
    EXPECT_EQ(large.Find(129), 128);
    EXPECT_EQ(large.Find(200), -1);
}

TEST(SortedRecordStream, AdditionsWaitInPendingUntilTheNextMerge)
{
    CSortedRecordStream stream = StreamOf(CountingDown(200));
    stream.Consolidate(FALSE);
    ASSERT_TRUE(stream.IsSorted());
    stream.Add(7);
    EXPECT_EQ(stream.GetPending().GetCount(), 1u);
    // The main part holds 1 to 200 at positions 0 to 199, so its 7 is at 6 while the pending 7 is
    // at 200.
    EXPECT_EQ(stream.Find(7), 6) << "the main part's 7 comes first";
    stream.Add(500);
    EXPECT_EQ(stream.Find(500), 201);
    EXPECT_TRUE(stream.Remove(500));
    EXPECT_EQ(stream.GetPending().GetCount(), 1u);
    EXPECT_EQ(stream.GetMain().GetCount(), 200u);

    // Without force a sorted stream with few pending numbers is left as it is.
    stream.Consolidate(FALSE);
    EXPECT_EQ(stream.GetPending().GetCount(), 1u);
    stream.Consolidate(TRUE);
    EXPECT_EQ(stream.GetPending().GetCount(), 0u);
    // 200 main numbers and the one pending 7 make 201, with the two 7s side by side at positions 6
    // and 7.
    EXPECT_EQ(stream.GetCount(), 201u);
    EXPECT_EQ(stream.Find(7), 6) << "the lower of the two";
    EXPECT_EQ(stream.GetAt(7), 7u);

    // 1000 to 2500 is 1501 numbers, enough for the merge to run without force; 201 + 1501 = 1702.
    for (DWORD n = 1000; n < 2501; ++n)
        stream.Add(n);
    EXPECT_EQ(stream.GetPending().GetCount(), 1501u);
    stream.Consolidate(FALSE);
    EXPECT_EQ(stream.GetPending().GetCount(), 0u);
    EXPECT_TRUE(stream.IsSorted());
    EXPECT_EQ(stream.GetCount(), 1702u);
    EXPECT_EQ(stream.Find(2500), 1701);
    EXPECT_FALSE(stream.Remove(3000));
    // Each call takes out one 7, so the third finds none and the count falls by two.
    EXPECT_TRUE(stream.Remove(7));
    EXPECT_TRUE(stream.Remove(7));
    EXPECT_FALSE(stream.Remove(7));
    EXPECT_EQ(stream.GetCount(), 1700u);
}

TEST(SortedRecordStream, ShrinkingBelow129LeavesTheNextMergeUnsorted)
{
    CSortedRecordStream stream = StreamOf(CountingDown(130));
    stream.Consolidate(FALSE);
    ASSERT_TRUE(stream.IsSorted());
    for (DWORD n : {1u, 2u, 3u})
        stream.Remove(n);
    stream.Add(1);
    // The main part is down to 4 to 130, 127 numbers, so with the pending 1 the merge yields 128,
    // one short of sorting.
    stream.Consolidate(TRUE);
    EXPECT_FALSE(stream.IsSorted());
    EXPECT_EQ(stream.GetAt(127), 1u) << "merged after the main part";
    stream.Add(0);
    EXPECT_EQ(stream.GetMain().GetCount(), 129u) << "an unsorted stream adds to its main part";
    EXPECT_EQ(stream.Find(0), 128);
}

TEST(SortedRecordStream, SortingAgreesWithStdSort)
{
    std::mt19937 random(17);
    std::vector<DWORD> shuffled(5000);
    for (DWORD& n : shuffled)
        n = random() % 3000;
    std::vector<DWORD> large(300);
    // Values fall just below 0x80000000 or just below the top of the range, so a signed comparison
    // would put them in the wrong order.
    for (DWORD& n : large)
        n = 0xFFFFFFF0u + random() % 16 - (random() % 2) * 0x80000000u;
    std::vector<DWORD> ascending = CountingDown(1000);
    std::reverse(ascending.begin(), ascending.end());

    const std::vector<DWORD> inputs[] = {
        shuffled, large, ascending, CountingDown(1000), std::vector<DWORD>(700, 42), CountingDown(129)};
    for (const auto& input : inputs) {
        CSortedRecordStream stream = StreamOf(input);
        stream.Consolidate(FALSE);
        std::vector<DWORD> expected = input;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(PositionsOf(stream), expected) << input.size();
        for (size_t i : {size_t(0), input.size() / 2, input.size() - 1}) {
            const DWORD n = expected[i];
            // lower_bound gives the first of equal numbers, so Find must return the lowest
            // position; for the 700 times 42 that is 0.
            EXPECT_EQ(stream.Find(n),
                      std::lower_bound(expected.begin(), expected.end(), n) - expected.begin());
        }
    }
}

TEST(SortedRecordStream, CopiesAndAppendsKeepBothParts)
{
    CSortedRecordStream stream = StreamOf(CountingDown(150));
    stream.Consolidate(FALSE);
    stream.Add(3);
    CSortedRecordStream copy(stream);
    EXPECT_TRUE(copy.IsSorted());
    EXPECT_EQ(PositionsOf(copy), PositionsOf(stream));
    stream.Remove(3);
    EXPECT_EQ(copy.GetCount(), 151u);

    CSortedRecordStream few = StreamOf({9, 8});
    EXPECT_EQ(few.Append(copy), 2u);
    EXPECT_EQ(few.GetCount(), 153u);
    // The copy's main part starts at position 2, and its pending 3 lands last, at 2 + 150 = 152.
    EXPECT_EQ(few.GetAt(2), 1u);
    EXPECT_EQ(few.GetAt(152), 3u);
    // Append returns the count before it ran; appending a stream to itself must stop at those 153
    // numbers.
    EXPECT_EQ(few.Append(few), 153u);
    EXPECT_EQ(few.GetCount(), 306u);
}

} // namespace
