/*
 * Finds the menu command for a picture kind by binary search in a constant table, and reduces a
 * group of kinds to one by dropping repeats and testing the rest against two constant sets. Both
 * functions answer 0 when nothing fits. As 0 is no key of the table, a combined kind of 0 looked
 * up in turn gives 0 again.
 */
#include "text/LinkKinds.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int kGeneticsKind = 81;
constexpr int kLitterKind = 41;

// Kind and command, ascending by kind.
constexpr std::array<std::pair<UINT, UINT>, 50> kKindCommands = {{
    {8, 33135},   {9, 33180},   {17, 33182},  {22, 35226},  {23, 35227},  {24, 35229},  {25, 33186},
    {27, 35228},  {28, 33181},  {29, 35224},  {33, 35225},  {38, 33262},  {39, 34460},  {40, 35268},
    {41, 35278},  {42, 35269},  {43, 33265},  {44, 33132},  {45, 33257},  {46, 33135},  {47, 35226},
    {48, 35228},  {49, 33186},  {50, 33119},  {51, 33277},  {52, 33125},  {53, 33163},  {54, 33248},
    {55, 35200},  {56, 35202},  {57, 35190},  {58, 35192},  {59, 35193},  {81, 35191},  {82, 35267},
    {83, 35270},  {84, 33261},  {85, 33124},  {87, 35273},  {88, 33224},  {89, 33237},  {98, 33258},
    {100, 35274}, {101, 35271}, {102, 35275}, {103, 33259}, {104, 35272}, {105, 35279}, {119, 35277},
    {122, 35263},
}};

// The kinds that combine into one, each sorted for the binary search.
constexpr std::array<int, 4> kGeneticsKinds = {81, 100, 101, 102};
constexpr std::array<int, 5> kLitterKinds = {40, 41, 42, 104, 105};

template <size_t N> bool AllIn(const std::vector<int>& kinds, const std::array<int, N>& set)
{
    return std::all_of(kinds.begin(), kinds.end(),
                       [&](int kind) { return std::binary_search(set.begin(), set.end(), kind); });
}

} // namespace

UINT CommandForLinkKind(UINT kind)
{
    auto found = std::lower_bound(kKindCommands.begin(), kKindCommands.end(), kind,
                                  [](const std::pair<UINT, UINT>& entry, UINT k) { return entry.first < k; });
    // The search stops at the first entry not below the kind, so a gap needs the equality test: 26
    // stops at 27 and gives 0. A kind above 122 stops at the end, which must be ruled out before
    // the entry is read.
    return found != kKindCommands.end() && found->first == kind ? found->second : 0;
}

int CombinedLinkKind(const std::vector<int>& kinds)
{
    std::vector<int> distinct;
    for (int kind : kinds)
        if (std::find(distinct.begin(), distinct.end(), kind) == distinct.end()) distinct.push_back(kind);
    if (distinct.empty()) return 0;
    // Comes before the set tests so that a lone 101 stays 101 instead of becoming 81; 100, 102,
    // 100 leaves two kinds and gives 81.
    if (distinct.size() == 1) return distinct.front();
    if (AllIn(distinct, kGeneticsKinds)) return kGeneticsKind;
    if (AllIn(distinct, kLitterKinds)) return kLitterKind;
    return 0;
}
