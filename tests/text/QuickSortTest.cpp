/*
 * Checks a sort and a binary search that reach their data only through a context pointer and
 * callbacks taking indexes. CTracedValues passes itself as the context, so its static callbacks
 * can count compares and record swaps. Short inputs are checked swap by swap, since that order
 * decides where equal elements end up. Large inputs are compared with the result of std::sort.
 */
#include "text/QuickSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

// A container that records every swap and counts the compares.
struct CTracedValues
{
    explicit CTracedValues(std::vector<int> input) : values(std::move(input)) {}

    std::vector<int> values;
    std::vector<std::pair<int, int>> swaps;
    int compares = 0;

    void Sort() { QuickSort(this, int(values.size()), Compare, Swap, 0); }

    static int Compare(void* context, int i, int j, DWORD_PTR)
    {
        auto* self = static_cast<CTracedValues*>(context);
        ++self->compares;
        // Only the sign matters to the order. The subtraction relies on small values: those used
        // here lie between 0 and 99999, so it cannot overflow.
        return self->values[size_t(i)] - self->values[size_t(j)];
    }
    static void Swap(void* context, int i, int j)
    {
        auto* self = static_cast<CTracedValues*>(context);
        // The indexes are kept in the order the sort passes them, so (4, 0) and (0, 4) count as
        // different.
        self->swaps.emplace_back(i, j);
        std::swap(self->values[size_t(i)], self->values[size_t(j)]);
    }
};

int SearchInts(void* context, const void* key, int index, DWORD_PTR)
{
    const auto& values = *static_cast<const std::vector<int>*>(context);
    // The key comes first, so a negative result means that it belongs before the element.
    return *static_cast<const int*>(key) - values[size_t(index)];
}

} // namespace

TEST(QuickSort, FewerThanTwoElementsCallNoCallback)
{
    for (std::vector<int> values : {std::vector<int>{}, std::vector<int>{7}}) {
        CTracedValues traced{values};
        traced.Sort();
        EXPECT_EQ(traced.compares, 0);
        EXPECT_TRUE(traced.swaps.empty());
    }
}

TEST(QuickSort, ShortRangesSortBySelectionTakingTheEarliestGreatest)
{
    struct Case
    {
        std::vector<int> input;
        std::vector<std::pair<int, int>> swaps;
    };
    // In {3, 1, 2} the 3 swaps with index 2, giving {2, 1, 3}; then the 2 swaps with index 1,
    // giving {1, 2, 3}.
    const Case cases[] = {
        {{3, 1, 2}, {{0, 2}, {0, 1}}},
        // The first 5 is the greatest; the last step swaps an element with itself.
        {{5, 5, 1}, {{0, 2}, {1, 1}}},
        {{2, 1}, {{0, 1}}},
    };
    for (const Case& c : cases) {
        CTracedValues traced{c.input};
        traced.Sort();
        EXPECT_EQ(traced.swaps, c.swaps);
        EXPECT_TRUE(std::is_sorted(traced.values.begin(), traced.values.end()));
    }
}

TEST(QuickSort, EightElementsUseOnlySelectionNineArePartitioned)
{
    CTracedValues eight{{8, 7, 6, 5, 4, 3, 2, 1}};
    eight.Sort();
    // Selection compares 7 + 6 + ... + 1 = 28 times and swaps once in each of its 7 passes, so the
    // counts reveal which method ran.
    EXPECT_EQ(eight.compares, 8 * 7 / 2);
    EXPECT_EQ(eight.swaps.size(), 7u);
    EXPECT_EQ(eight.swaps.front(), std::make_pair(0, 7));

    CTracedValues nine{{9, 8, 7, 6, 5, 4, 3, 2, 1}};
    nine.Sort();
    // The middle element (lo + 9/2) is moved to lo as the pivot.
    EXPECT_EQ(nine.swaps.front(), std::make_pair(4, 0));
    EXPECT_EQ(nine.values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(QuickSort, SortsLargeInputsOfEveryShape)
{
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 random(17);
    // Ordered input and long runs of equal values are the shapes that can drive a quicksort with
    // badly chosen pivots into quadratic time.
    std::vector<int> shuffled(20000), few(20000), ascending(20000), equal(20000, 4);
    for (size_t i = 0; i < shuffled.size(); ++i) {
        shuffled[i] = int(random() % 100000);
        few[i] = int(random() % 3);
        ascending[i] = int(i);
    }
    std::vector<int> descending(ascending.rbegin(), ascending.rend());
    for (const std::vector<int>& input : {shuffled, few, ascending, descending, equal}) {
        CTracedValues traced{input};
        traced.Sort();
        std::vector<int> expected = input;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(traced.values, expected);
    }
}

TEST(BinarySearch, GivesFirstOfEqualRunOrMinusInsertionPositionMinusOne)
{
    std::vector<int> values{1, 5, 5, 5, 9};
    // A missing key gives -position - 1, which keeps an insertion at 0 apart from a hit at 0. 6
    // belongs before the 9 at index 4, giving -5; 10 belongs at the end, 5, giving -6. A caller
    // gets the position back as -result - 1.
    const std::pair<int, int> cases[] = {{5, 1}, {6, -5}, {0, -1}, {1, 0}, {9, 4}, {10, -6}};
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(BinarySearch(&key, &values, int(values.size()), SearchInts, 0), expected) << key;

    std::vector<int> empty;
    const int key = 3;
    EXPECT_EQ(BinarySearch(&key, &empty, 0, SearchInts, 0), -1);
}
