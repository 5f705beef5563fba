#pragma once
// The text keys the index and key benchmarks sort: 100,000 names of one to three words (surnames and
// kennel-style words, some with accents or apostrophes), 5% empty, the same every run; and the
// baselines they are measured against: std::sort of the same texts by the same comparison, and
// std::sort of the same texts folded once.

#include "persist/TextCompare.h"
#include "text/Fold.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

inline constexpr int kBenchNameCount = 100000;
// How index keys compare texts: case ignored, empty texts last.
inline constexpr int kBenchKeyFlags = COMPARE_NOCASE | COMPARE_EMPTYLAST;

inline const std::vector<std::string>& BenchNames()
{
    static const std::vector<std::string> names = [] {
        static const char* const parts[] = {"Smith", "jackson", "Osmond", "Bramble", "Cott\xE9",   "Hill",
                                            "Rose",  "O'Neil",  "Dutch",  "Agouti",  "Self-Black", "Tan"};
        std::mt19937 random(11);
        std::vector<std::string> out;
        for (int i = 0; i < kBenchNameCount; ++i) {
            std::string name;
            if (random() % 20 != 0) {
                const int words = 1 + int(random() % 3);
                for (int w = 0; w < words; ++w)
                    name += std::string(w ? " " : "") + parts[random() % std::size(parts)];
            }
            out.push_back(name);
        }
        return out;
    }();
    return names;
}

// The names paired with their positions and sorted by the key comparison; the pairs, for the caller
// to keep from being optimised away.
inline std::vector<std::pair<std::string, int>> SortNamesWithStdSort()
{
    const std::vector<std::string>& names = BenchNames();
    std::vector<std::pair<std::string, int>> keys;
    keys.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i)
        keys.emplace_back(names[i], int(i));
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        return CompareTextEx(a.first.c_str(), b.first.c_str(), kBenchKeyFlags, int(a.first.size()),
                             int(b.first.size())) < 0;
    });
    return keys;
}

// A name folded once as an index key compares it: accents and case dropped.
inline std::string FoldedKey(const std::string& name)
{
    std::string key(name.size(), '\0');
    for (size_t i = 0; i < name.size(); ++i) {
        const BYTE folded = FoldChar(BYTE(name[i]));
        key[i] = char(folded >= 'A' && folded <= 'Z' ? folded + ('a' - 'A') : folded);
    }
    return key;
}

// Folded keys in index order: empty keys after every other, the rest by their bytes.
inline bool FoldedBefore(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty()) return !a.empty() && b.empty();
    return a < b;
}

// The strongest baseline of a text-key sort: the names folded once, then sorted by a plain byte
// comparison; the positions in order, for the caller to keep from being optimised away.
inline std::vector<int> SortFoldedNamesWithStdSort()
{
    const std::vector<std::string>& names = BenchNames();
    std::vector<std::string> folded;
    folded.reserve(names.size());
    for (const std::string& name : names)
        folded.push_back(FoldedKey(name));
    std::vector<int> order(names.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return FoldedBefore(folded[size_t(a)], folded[size_t(b)]); });
    return order;
}
