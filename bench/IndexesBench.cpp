// The indexes of a register of 100,000 records with names: rebuilding a text-key index in one pass,
// against the faster of two plain sorts of the same 100,000 keys, std::sort folding in every comparison
// and std::sort of the keys folded once, taken run by run (BM_FasterPlainSort; goal: within 2x); and, in
// the rebuilt index, inserting one record (with its removal, which puts the index back) and one search
// narrowed by the name key. Then an index of the same records by the name of each record's sire, a link
// into the same register.

#include "BenchMain.h"
#include "bench/NameKeys.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = kBenchNameCount;
constexpr int kNameField = 2;

const CRecordSchema& BenchSchema();

class CNamedRecord : public CRecord
{
    DECLARE_DYNCREATE(CNamedRecord)
public:
    CNamedRecord()
    {
        m_pSchema = &BenchSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CNamedRecord, CRecord)

const CRecordSchema& BenchSchema()
{
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kNameField, 0, "Name\nName\nName\nName\n20", "");
        made->Finish();
        made->m_nRecordTag = 0x9F;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        made->m_pRecordClass = RUNTIME_CLASS(CNamedRecord);
        return made;
    }();
    return *schema;
}

// The register with its records and one index by name, made once for every benchmark.
struct CBenchRegister
{
    CBenchRegister()
    {
        reg.Attach(table, BenchSchema());
        const auto& names = BenchNames();
        for (int r = 0; r < kRecords; ++r) {
            CRecord* record = reg.CreateRecordObject();
            if (!names[size_t(r)].empty()) record->SetFieldText(kNameField, names[size_t(r)].c_str());
            reg.m_allocated.Add(r);
            reg.PlaceRecord(CRegister::kAddRecord, r, record);
        }
        CIndexItemList keys;
        keys.m_items.Add(CTextFieldType().CreateItem(kNameField));
        index = new CRecordIndex("byname", "By name", &reg, keys, CIndexConditionList(TRUE),
                                 CRecordIndex::kOrdinary, nullptr, TRUE, CRecordIndex::kUserIndexImage);
        reg.AddIndex(index);
        index->RebuildFrom(nullptr, nullptr);
    }
    CRegisterTable table;
    CRegister reg;
    CRecordIndex* index;
};

CBenchRegister& Bench()
{
    static CBenchRegister bench;
    return bench;
}

void BM_RebuildTextIndex(benchmark::State& state)
{
    CBenchRegister& bench = Bench();
    for (auto _ : state) {
        bench.index->RebuildFrom(nullptr, nullptr);
        benchmark::DoNotOptimize(bench.index->GetCount());
    }
}
BENCHMARK(BM_RebuildTextIndex)->Unit(benchmark::kMillisecond);

void BM_StdSortSameKeys(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SortNamesWithStdSort().data());
}
BENCHMARK(BM_StdSortSameKeys)->Unit(benchmark::kMillisecond);

// Measures: std::sort of the same names folded once before the sort, the rebuild's strongest baseline.
void BM_StdSortFoldedKeys(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SortFoldedNamesWithStdSort().data());
}
BENCHMARK(BM_StdSortFoldedKeys)->Unit(benchmark::kMillisecond);

// Measures: in each iteration both plain sorts, timing the faster of the two, so that the rebuild is held
// against whichever plain sort is stronger on this machine at this moment.
void BM_FasterPlainSort(benchmark::State& state)
{
    using CClock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = CClock::now();
        benchmark::DoNotOptimize(SortNamesWithStdSort().data());
        const auto middle = CClock::now();
        benchmark::DoNotOptimize(SortFoldedNamesWithStdSort().data());
        const std::chrono::duration<double> comparing = middle - start, folded = CClock::now() - middle;
        state.SetIterationTime(std::min(comparing.count(), folded.count()));
    }
}
BENCHMARK(BM_FasterPlainSort)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_InsertAndRemoveOneRecord(benchmark::State& state)
{
    CBenchRegister& bench = Bench();
    for (auto _ : state) {
        bench.index->RemoveRecord(4242, 0);
        benchmark::DoNotOptimize(bench.index->InsertRecord(4242, 0));
    }
}
BENCHMARK(BM_InsertAndRemoveOneRecord)->Unit(benchmark::kMicrosecond);

void BM_NarrowedSearch(benchmark::State& state)
{
    CBenchRegister& bench = Bench();
    CTextFieldType value;
    value.m_nFieldId = kNameField;
    value.SetText("Osmond Hill");
    CIndexConditionList criteria(FALSE);
    value.AppendEqualCondition(criteria.m_conditions);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.index->Search(criteria, 0, CRecordIndex::kNoRecord, 0, 0));
}
BENCHMARK(BM_NarrowedSearch)->Unit(benchmark::kMicrosecond);

constexpr int kSireField = 27;

const CRecordSchema& SiredBenchSchema();

class CSiredBenchRecord : public CRecord
{
    DECLARE_DYNCREATE(CSiredBenchRecord)
public:
    CSiredBenchRecord()
    {
        m_pSchema = &SiredBenchSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CSiredBenchRecord, CRecord)

const CRecordSchema& SiredBenchSchema()
{
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kNameField, 0, "Name\nName\nName\nName\n20", "");
        made->AddLinkField(kSireField, 0, "Sire\nSire\nSire\nSire\n20", 0, 1, "sire", 0, 0);
        made->Finish();
        made->m_nRecordTag = 0x9E;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        made->m_pRecordClass = RUNTIME_CLASS(CSiredBenchRecord);
        return made;
    }();
    return *schema;
}

// The same names, each animal with a sire among them (one in ten without), and an index by sire name.
struct CSiredBenchRegister
{
    CSiredBenchRegister() : links(table)
    {
        reg.Attach(table, SiredBenchSchema());
        SetLinkedRecords(&links);
        const auto& names = BenchNames();
        std::mt19937 random(7);
        for (int r = 0; r < kRecords; ++r) {
            CRecord* record = reg.CreateRecordObject();
            if (!names[size_t(r)].empty()) record->SetFieldText(kNameField, names[size_t(r)].c_str());
            if (random() % 10 != 0) record->SetFieldLink(kSireField, int(random() % kRecords));
            reg.m_allocated.Add(r);
            reg.PlaceRecord(CRegister::kAddRecord, r, record);
        }
        CIndexItemList keys;
        keys.m_items.Add(CreateReferenceItem(SiredBenchSchema(), kSireField, kNameField));
        index = new CRecordIndex("bysire", "By sire", &reg, keys, CIndexConditionList(TRUE),
                                 CRecordIndex::kOrdinary, nullptr, TRUE, CRecordIndex::kUserIndexImage);
        reg.AddIndex(index);
    }
    CRegisterTable table;
    CRegister reg;
    CRegisterLinks links;
    CRecordIndex* index;
};

void BM_RebuildLinkKeyIndex(benchmark::State& state)
{
    static CSiredBenchRegister bench;
    SetLinkedRecords(&bench.links);
    for (auto _ : state) {
        bench.index->RebuildFrom(nullptr, nullptr);
        benchmark::DoNotOptimize(bench.index->GetCount());
    }
    SetLinkedRecords(nullptr);
}
BENCHMARK(BM_RebuildLinkKeyIndex)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
