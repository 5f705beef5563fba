// Rebuilding an index on a text field: 100,000 names (5% empty) stored in the text family's key column
// and sorted through it, against std::sort of the same texts folded once (goal: within 2x) and beside it
// std::sort with the folded comparison in every comparison; and packing and reading back the same names
// in their stored form.

#include "BenchMain.h"
#include "persist/BitWriter.h"
#include "persist/ByteBuffer.h"
#include "bench/NameKeys.h"
#include "store/schema/TextField.h"
#include "store/schema/TextFieldKeyColumn.h"
#include "store/schema/TextFieldStored.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kNames = kBenchNameCount;

void BM_SortByKeyColumn(benchmark::State& state)
{
    const auto& names = BenchNames();
    for (auto _ : state) {
        CKeyColumn column(kNames);
        for (int i = 0; i < kNames; ++i)
            column.StoreKey(i, names[size_t(i)].data(), DWORD(names[size_t(i)].size()));
        column.Compact();
        std::vector<int> order(kNames);
        std::iota(order.begin(), order.end(), 0);
        column.SortPositions(order.data(), order.size(), kBenchKeyFlags, TRUE);
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_SortByKeyColumn)->Unit(benchmark::kMillisecond);

void BM_SortPlainTexts(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SortNamesWithStdSort().data());
}
BENCHMARK(BM_SortPlainTexts)->Unit(benchmark::kMillisecond);

// Measures: std::sort of the same names folded once before the sort, the strongest baseline.
void BM_StdSortFoldedKeys(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SortFoldedNamesWithStdSort().data());
}
BENCHMARK(BM_StdSortFoldedKeys)->Unit(benchmark::kMillisecond);

void BM_EncodeAndDecodeTexts(benchmark::State& state)
{
    std::vector<CTextFieldType> values(BenchNames().size());
    for (size_t i = 0; i < values.size(); ++i)
        values[i].SetText(CString(BenchNames()[i].data(), int(BenchNames()[i].size())));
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

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
