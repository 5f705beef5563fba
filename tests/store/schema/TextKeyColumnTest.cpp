/*
 * Checks a column of text sort keys that packs its keys into one buffer and changes layout as they
 * grow: length fields widen once a key is too long for one byte, and offsets widen once the buffer
 * passes 65535 bytes. The tests store keys in ascending entry order, read them back, and sort
 * entry numbers rather than texts. The order found is then held against a second judge, the plain
 * text comparison or the column's own pairwise one. A change of layout must alter neither the
 * stored text nor the order.
 */
#include "store/schema/TextFieldKeyColumn.h"

#include "persist/TextCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kKeyFlags = COMPARE_NOCASE | COMPARE_EMPTYLAST;

// Reads a key back through its pointer and length. A null pointer means no key was stored, so it
// becomes "(none)" and stays distinct from a stored empty key, which gives "".
std::string KeyAt(const CKeyColumn& column, int entry)
{
    DWORD length = 0;
    const char* key = column.GetKey(entry, length);
    return key ? std::string(key, length) : std::string("(none)");
}

// Names of 3 to 11 characters, in no order, some equal but for case.
std::string ShortKey(int n)
{
    // For n = 3 the product is 23757, so the key ends in 757, and as 3 is a multiple of three it
    // reads "name757".
    std::string key = "Name" + std::to_string((n * 7919) % 1000);
    if (n % 3 == 0) key[0] = 'n';
    return key;
}

// The entries sorted by the column must be sorted by the texts' own comparison.
void ExpectSortedByText(const CKeyColumn& column, const std::vector<std::string>& keys, BOOL ascending)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return column.CompareKeys(a, b, kKeyFlags, ascending) < 0; });
    for (size_t i = 1; i < order.size(); ++i) {
        const std::string& a = keys[size_t(order[i - 1])];
        const std::string& b = keys[size_t(order[i])];
        // Empty keys stand last in both directions, so flipping the sign of a comparison cannot
        // judge them. Once either neighbour is empty the later one must be empty too: "x" then ""
        // passes, "" then "x" fails.
        if (a.empty() || b.empty()) {
            EXPECT_TRUE(b.empty()) << "an empty key stands after " << b;
            continue;
        }
        const int r = CompareTextEx(a.c_str(), b.c_str(), kKeyFlags);
        EXPECT_LE(ascending ? r : -r, 0) << a << " before " << b;
    }
}

TEST(TextKeyColumn, ALongKeyAfterShortOnesConvertsEveryStoredKey)
{
    constexpr int kShortKeys = 1000;
    std::vector<std::string> keys;
    for (int n = 0; n < kShortKeys; ++n)
        keys.push_back(ShortKey(n));
    // Cleared before anything is stored, so entry 10 is a stored key of length zero, not a missing
    // one. It is converted with the rest and counts in the 3 * kShortKeys below.
    keys[10].clear(); // an empty value
    keys.push_back(std::string(300, 'm'));
    keys.push_back("Abbot");
    keys.push_back("aBBOT");

    CKeyColumn column(int(keys.size()));
    for (int n = 0; n < kShortKeys; ++n)
        column.StoreKey(n, keys[size_t(n)].data(), DWORD(keys[size_t(n)].size()));
    EXPECT_TRUE(column.HasShortLengths());
    const DWORD shortUsed = column.GetUsedSize();
    // Entry 1000, with 300 characters, is the first whose length exceeds one byte. Storing it
    // rewrites the thousand entries before it, while the two short keys after it go straight into
    // the long form.
    for (int n = kShortKeys; n < int(keys.size()); ++n)
        column.StoreKey(n, keys[size_t(n)].data(), DWORD(keys[size_t(n)].size()));

    EXPECT_FALSE(column.HasShortLengths());
    // Three more bytes for each converted key; a long entry is its length, four length bytes and a zero.
    EXPECT_EQ(column.GetUsedSize(), shortUsed + 3 * kShortKeys + (300 + 5) + (5 + 5) + (5 + 5));
    EXPECT_EQ(column.GetLastEntry(), int(keys.size()) - 1);
    for (int n = 0; n < int(keys.size()); ++n)
        ASSERT_EQ(KeyAt(column, n), keys[size_t(n)]) << n;
    ExpectSortedByText(column, keys, TRUE);
    ExpectSortedByText(column, keys, FALSE);
    // Equal but for case, and an empty key after every other whichever the direction.
    EXPECT_EQ(column.CompareKeys(1001, 1002, kKeyFlags, TRUE), 0);
    EXPECT_EQ(column.CompareKeys(1001, 1002, kKeyFlags, FALSE), 0);
    EXPECT_GT(column.CompareKeys(10, 1001, kKeyFlags, TRUE), 0);
    EXPECT_GT(column.CompareKeys(10, 1001, kKeyFlags, FALSE), 0);

    // Compacting gives up the spare room, and the long key is read again because its bytes must
    // survive the move to a smaller buffer.
    column.Compact();
    EXPECT_EQ(column.GetCapacity(), column.GetUsedSize());
    EXPECT_EQ(KeyAt(column, 1000), keys[1000]);
}

TEST(TextKeyColumn, OffsetsWidenOnceTheKeysPass65535Bytes)
{
    constexpr int kEntries = 300;
    // One entry more than the loop fills, so that entry 300 remains without a key and can be read
    // as a missing one.
    CKeyColumn column(kEntries + 1);
    std::vector<std::string> keys;
    for (int n = 0; n < kEntries; ++n) {
        keys.push_back(std::string(250, char('a' + n % 26)) + std::to_string(n));
        column.StoreKey(n, keys.back().data(), DWORD(keys.back().size()));
        // Checked after every store, so the switch must come exactly when the size passes the
        // limit, not sooner or later. Keys here have 251 to 253 characters, so that happens late
        // in the loop, near the 258th key.
        EXPECT_EQ(column.HasWideOffsets() != 0, column.GetUsedSize() > CKeyColumn::kMaxShortOffset) << n;
    }
    EXPECT_TRUE(column.HasWideOffsets());
    EXPECT_TRUE(column.HasShortLengths()) << "every key is shorter than 256 bytes";
    for (int n = 0; n < kEntries; ++n)
        ASSERT_EQ(KeyAt(column, n), keys[size_t(n)]) << n;
    EXPECT_EQ(KeyAt(column, kEntries), "(none)");
    // The missing entry 300 has to sort like an empty key, so the reference list gets an empty
    // string in its place.
    keys.push_back("");
    ExpectSortedByText(column, keys, TRUE);
}

// Keys that share long beginnings, differ only by case or accent, repeat, are empty or missing.
TEST(TextKeyColumn, SortedPositionsFollowCompareKeysUnderEveryOption)
{
    const char* const pieces[] = {"Self", "-Black", " Dutch", "\xE9", "E", "e", "Cott", "tan", "\xFF", " "};
    struct CSortCase
    {
        int flags;
        bool longKeys;
    };
    const CSortCase cases[] = {{kKeyFlags, false},
                               {COMPARE_EMPTYLAST, false},
                               {kKeyFlags | COMPARE_FROMEND, false},
                               {kKeyFlags, true}};
    for (const CSortCase& sortCase : cases) {
        constexpr int kEntries = 700;
        CKeyColumn column(kEntries);
        unsigned seed = 5;
        for (int n = 0; n < kEntries; ++n) {
            // A fixed seed and unsigned wraparound give the same keys on each run. The upper bits
            // are used because the low bits of such a generator repeat after short cycles.
            seed = seed * 1103515245 + 12345;
            if (n % 50 == 7) continue; // no key at all
            std::string key;
            // Zero to four pieces are joined. Zero pieces leave a stored empty key, unlike the
            // entries skipped above, which get no key.
            for (unsigned k = (seed >> 16) % 5; k > 0; --k) {
                seed = seed * 1103515245 + 12345;
                key += pieces[(seed >> 16) % std::size(pieces)];
            }
            // One key of 300 characters is enough to move the whole column to long lengths, so the
            // fourth case runs the same sort over the other layout.
            if (sortCase.longKeys && n == 3) key.assign(300, 's');
            column.StoreKey(n, key.data(), DWORD(key.size()));
        }
        ASSERT_EQ(column.HasShortLengths() != 0, !sortCase.longKeys);
        for (const BOOL ascending : {TRUE, FALSE}) {
            std::vector<int> order(kEntries);
            std::iota(order.begin(), order.end(), 0);
            std::reverse(order.begin(), order.end());
            column.SortPositions(order.data(), order.size(), sortCase.flags, ascending);
            // Without this check a sort that lost one position and repeated another could still
            // pass the pairwise test below.
            std::vector<int> seen(order);
            std::sort(seen.begin(), seen.end());
            for (int n = 0; n < kEntries; ++n)
                ASSERT_EQ(seen[size_t(n)], n) << "every position once";
            for (size_t i = 1; i < order.size(); ++i)
                ASSERT_LE(column.CompareKeys(order[i - 1], order[i], sortCase.flags, ascending), 0)
                    << KeyAt(column, order[i - 1]) << " before " << KeyAt(column, order[i]) << " flags "
                    << sortCase.flags << " ascending " << ascending;
        }
    }
}

} // namespace
