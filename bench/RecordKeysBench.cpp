// Rebuilding an index and listing records that are not loaded: 100,000 records with a flag, a number,
// a date and an amount (5% of each empty), sorted through the sort items' key buffers, against
// std::sort of the same keys in a plain array (goal: within 2x); and one field decoded straight from
// each of 100,000 packed value blocks (goal: no longer than the key sort).

#include "BenchMain.h"
#include "persist/ByteBuffer.h"
#include "store/records/Record.h"
#include "store/schema/BoolField.h"
#include "store/schema/CurrencyField.h"
#include "store/schema/DateField.h"
#include "store/schema/IntField.h"
#include "store/schema/KeySort.h"
#include "store/schema/RecordSchema.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <tuple>
#include <vector>

namespace {

constexpr int kRecords = 100000;
constexpr int kFlag = 383;
constexpr int kNumber = 393;
constexpr int kDate = 378;
constexpr int kAmount = 388;

const CRecordSchema& BenchSchema()
{
    static const CRecordSchema& schema = []() -> const CRecordSchema& {
        static CRecordSchema definition;
        definition.AddChoiceField(kFlag, 0, "F\nF\nF\nF\n4", nullptr, nullptr, -1, -1, -1);
        definition.AddDateField(kDate, 0, "D\nD\nD\nD\n10");
        definition.AddCurrencyField(kAmount, 0, "A\nA\nA\nA\n8");
        definition.AddCountField(kNumber, 0, "N\nN\nN\nN\n4");
        definition.Finish();
        definition.m_nRecordTag = 0x9C;
        definition.m_nRecordVersion = 2;
        return definition;
    }();
    return schema;
}

class CBenchRecord : public CRecord
{
public:
    CBenchRecord()
    {
        m_pSchema = &BenchSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};

std::vector<std::unique_ptr<CBenchRecord>>& Records()
{
    static std::vector<std::unique_ptr<CBenchRecord>> records = [] {
        std::mt19937 random(7);
        std::vector<std::unique_ptr<CBenchRecord>> out;
        for (int i = 0; i < kRecords; ++i) {
            auto record = std::make_unique<CBenchRecord>();
            auto set = [&] { return random() % 20 != 0; };
            if (set()) record->SetFieldFlag(kFlag, random() % 2);
            if (set()) record->SetFieldNumber(kNumber, int(random() % 20000) - 10000);
            if (set())
                record->SetFieldDate(kDate, CPartialDate(1900 + int(random() % 130), 1 + int(random() % 12),
                                                         1 + int(random() % 28)));
            if (set()) {
                CCurrencyAmount amount;
                amount.FromDouble(double(int(random() % 200000) - 100000) / 100.0);
                amount.m_bHasValue = TRUE;
                record->SetFieldCurrency(kAmount, amount);
            }
            out.push_back(std::move(record));
        }
        return out;
    }();
    return records;
}

void BM_SortByKeyBuffers(benchmark::State& state)
{
    CBenchRecord prototype;
    std::vector<std::unique_ptr<CFieldItem>> items;
    for (int id : {kFlag, kNumber, kDate, kAmount})
        items.emplace_back(prototype.GetTypedFieldValue(id, 0)->CreateItem(id));
    auto& records = Records();
    for (auto _ : state) {
        std::vector<CSortKeyBuffer*> keys;
        for (auto& item : items)
            keys.push_back(item->AllocKeys(kRecords));
        // Each record is read once for all of its keys, as a rebuild reads the records in turn.
        for (int i = 0; i < kRecords; ++i) {
            for (size_t k = 0; k < items.size(); ++k)
                items[k]->LoadKey(*keys[k], i, *records[size_t(i)], 0);
        }
        std::vector<CKeySortColumn> columns;
        for (size_t k = 0; k < items.size(); ++k)
            columns.push_back({items[k].get(), keys[k]});
        std::vector<int> order(kRecords);
        std::iota(order.begin(), order.end(), 0);
        SortByKeys(columns, order);
        for (CSortKeyBuffer*& buffer : keys)
            CFieldItem::FreeKeys(buffer);
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_SortByKeyBuffers)->Unit(benchmark::kMillisecond);

void BM_SortPlainKeys(benchmark::State& state)
{
    auto& records = Records();
    // Empty values take a key past every set one, as the key buffers order them.
    using Key = std::tuple<int, int, int, long long>;
    for (auto _ : state) {
        std::vector<std::pair<Key, int>> keys(kRecords);
        for (int i = 0; i < kRecords; ++i) {
            CBenchRecord& record = *records[size_t(i)];
            CPartialDate date;
            record.GetFieldTripleOrDefault(date, kDate, CPartialDate(99999, 0, 0), 0);
            CCurrencyAmount amount;
            record.GetFieldPairOrDefault(amount, kAmount, 0, FALSE, 0);
            keys[size_t(i)] = {{record.GetFieldInt(kFlag, 2, 0), record.GetFieldInt(kNumber, 1000000000, 0),
                                (date.m_nYear << 9) | (date.m_nMonth << 5) | date.m_nDay,
                                amount.m_bHasValue ? (long long)(amount.ToDouble() * 100) : (1LL << 40)},
                               i};
        }
        std::sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
}
BENCHMARK(BM_SortPlainKeys)->Unit(benchmark::kMillisecond);

void BM_DecodeStoredField(benchmark::State& state)
{
    CByteBuffer buffer;
    std::vector<DWORD> starts;
    for (auto& record : Records()) {
        starts.push_back(buffer.GetSize());
        record->PackValues(nullptr, buffer);
    }
    starts.push_back(buffer.GetSize());
    const CBenchRecord prototype;
    for (auto _ : state) {
        for (int i = 0; i < kRecords; ++i) {
            std::unique_ptr<CFieldType> value(
                prototype.DecodeStoredField(nullptr, buffer.GetData(), starts[size_t(i)],
                                            starts[size_t(i) + 1] - starts[size_t(i)], kAmount));
            benchmark::DoNotOptimize(value.get());
        }
    }
}
BENCHMARK(BM_DecodeStoredField)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
