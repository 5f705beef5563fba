// Rebuilding an index on a text field: 100,000 names (5% empty) stored in the text family's key column
// and sorted through it, against std::sort of the same texts in a plain vector with the same folded
// comparison (goal: within 2x); and packing and reading back the same names in their stored form.

#include "persist/BitWriter.h"
#include "persist/ByteBuffer.h"
#include "persist/TextCompare.h"
#include "store/schema/TextField.h"
#include "store/schema/TextFieldKeyColumn.h"
#include "store/schema/TextFieldStored.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kNames = 100000;
constexpr int kKeyFlags = COMPARE_NOCASE | COMPARE_EMPTYLAST;

// Surnames and kennel-style names of 4 to 24 characters, some with accents or apostrophes.
const std::vector<std::string>& Names()
{
    static const std::vector<std::string> names = [] {
        static const char* const parts[] = {"Smith", "jackson", "Osmond", "Bramble", "Cott\xE9",   "Hill",
                                            "Rose",  "O'Neil",  "Dutch",  "Agouti",  "Self-Black", "Tan"};
        std::mt19937 random(11);
        std::vector<std::string> out;
        for (int i = 0; i < kNames; ++i) {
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

void BM_SortByKeyColumn(benchmark::State& state)
{
    const auto& names = Names();
    for (auto _ : state) {
        CKeyColumn column(kNames);
        for (int i = 0; i < kNames; ++i)
            column.StoreKey(i, names[size_t(i)].data(), DWORD(names[size_t(i)].size()));
        column.Compact();
        std::vector<int> order(kNames);
        std::iota(order.begin(), order.end(), 0);
        column.SortPositions(order.data(), order.size(), kKeyFlags, TRUE);
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_SortByKeyColumn)->Unit(benchmark::kMillisecond);

void BM_SortPlainTexts(benchmark::State& state)
{
    const auto& names = Names();
    for (auto _ : state) {
        std::vector<std::pair<std::string, int>> keys;
        keys.reserve(kNames);
        for (int i = 0; i < kNames; ++i)
            keys.emplace_back(names[size_t(i)], i);
        std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
            return CompareTextEx(a.first.c_str(), b.first.c_str(), kKeyFlags, int(a.first.size()),
                                 int(b.first.size())) < 0;
        });
        benchmark::DoNotOptimize(keys.data());
    }
}
BENCHMARK(BM_SortPlainTexts)->Unit(benchmark::kMillisecond);

void BM_EncodeAndDecodeTexts(benchmark::State& state)
{
    std::vector<CTextFieldType> values(Names().size());
    for (size_t i = 0; i < values.size(); ++i)
        values[i].SetText(CString(Names()[i].data(), int(Names()[i].size())));
    for (auto _ : state) {
        CBitWriter writer;
        CByteBuffer out;
        for (const CTextFieldType& value : values) {
            EncodeTextValue(value, writer);
            writer.EndSection(out);
        }
        CTextFieldType read;
        DWORD position = 0;
        while (position < out.GetSize()) {
            const DWORD used = DecodeTextValue(read, out.GetData() + position, out.GetSize() - position);
            if (used == 0) break;
            position += used;
        }
        benchmark::DoNotOptimize(read.m_strText.GetLength());
    }
}
BENCHMARK(BM_EncodeAndDecodeTexts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
