// The folded comparisons and searches against plain byte comparison over one million cavy names:
// neighbours of the sorted list compared, the whole list sorted, and a pattern searched in every
// name. Names are Windows-1252 texts, about one in five with an accented letter.

#include "BenchMain.h"
#include "text/Fold.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr size_t kNames = 1000000;

const std::vector<std::string>& Names()
{
    static const std::vector<std::string> names = [] {
        static const char* const prefixes[] = {"Hillcrest", "Rosewood", "Bramble", "\xC9toile",
                                               "Sunny",     "Caf\xE9",  "Meadow",  "Nordl\xE4nd",
                                               "Oakley",    "Bj\xF6rk"};
        static const char* const given[] = {"Pepper", "Biscuit", "Cl\xE9mence", "Toffee", "Hazel", "\xC6sop",
                                            "Nutmeg",
                                            // Two literals: an "e" straight after the escape would join it.
                                            ("Z\xF6"
                                             "e"),
                                            "Clover", "Mocha", "Ren\xE9", "Willow"};
        std::mt19937 random(1234);
        std::vector<std::string> list;
        list.reserve(kNames);
        for (size_t i = 0; i < kNames; ++i) {
            std::string name = prefixes[random() % std::size(prefixes)];
            name += ' ';
            name += given[random() % std::size(given)];
            name += ' ';
            name += std::to_string(random() % 100000);
            list.push_back(std::move(name));
        }
        return list;
    }();
    return names;
}

// The names in folded order, so that neighbours share long prefixes as they do in a sorted list.
const std::vector<const char*>& SortedNames()
{
    static const std::vector<const char*> sorted = [] {
        std::vector<const char*> list;
        for (const std::string& name : Names())
            list.push_back(name.c_str());
        std::sort(list.begin(), list.end(),
                  [](const char* a, const char* b) { return CompareFolded(a, b) < 0; });
        return list;
    }();
    return sorted;
}

template <class Compare> void CompareNeighbours(benchmark::State& state, Compare compare)
{
    const std::vector<const char*>& names = SortedNames();
    for (auto _ : state) {
        int sum = 0;
        for (size_t i = 1; i < names.size(); ++i)
            sum += compare(names[i - 1], names[i]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(names.size() - 1));
}

void BM_NeighboursStrcmp(benchmark::State& state)
{
    CompareNeighbours(state, [](const char* a, const char* b) { return std::strcmp(a, b); });
}
// Plain bytes again, reading only inside the texts: both measured first, as the folded comparison
// must without known lengths. The least a comparison that never over-reads can cost here.
void BM_NeighboursStrlenMemcmp(benchmark::State& state)
{
    CompareNeighbours(state, [](const char* a, const char* b) {
        return std::memcmp(a, b, std::min(std::strlen(a), std::strlen(b)) + 1);
    });
}
void BM_NeighboursCompareFolded(benchmark::State& state)
{
    CompareNeighbours(state, CompareFolded);
}
void BM_NeighboursCompareFoldedNoCase(benchmark::State& state)
{
    CompareNeighbours(state, CompareFoldedNoCase);
}

template <class Less> void SortAll(benchmark::State& state, Less less)
{
    std::vector<const char*> unsorted;
    for (const std::string& name : Names())
        unsorted.push_back(name.c_str());
    for (auto _ : state) {
        std::vector<const char*> list = unsorted;
        std::sort(list.begin(), list.end(), less);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(unsorted.size()));
}

void BM_SortStrcmp(benchmark::State& state)
{
    SortAll(state, [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
}
void BM_SortCompareFolded(benchmark::State& state)
{
    SortAll(state, [](const char* a, const char* b) { return CompareFolded(a, b) < 0; });
}

template <class Find> void SearchAll(benchmark::State& state, Find find)
{
    const std::vector<std::string>& names = Names();
    for (auto _ : state) {
        size_t found = 0;
        for (const std::string& name : names)
            found += find(name.c_str(), "toffee") != nullptr;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(names.size()));
}

void BM_SearchStrstr(benchmark::State& state)
{
    SearchAll(state, [](const char* text, const char* pattern) { return std::strstr(text, pattern); });
}
void BM_SearchFindFolded(benchmark::State& state)
{
    SearchAll(state, FindFolded);
}
void BM_SearchFindFoldedNoCase(benchmark::State& state)
{
    SearchAll(state, FindFoldedNoCase);
}

} // namespace

BENCHMARK(BM_NeighboursStrcmp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeighboursStrlenMemcmp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeighboursCompareFolded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeighboursCompareFoldedNoCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortStrcmp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortCompareFolded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchStrstr)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFindFolded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFindFoldedNoCase)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
