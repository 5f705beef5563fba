// The gene probability analysis and report over the generator's herd as the program saved it (100,000
// animals, or PELLIDOR_BENCH_ANIMALS), copied into a register of its own so that every third animal can be
// given a written genotype of the gene E:
// - BM_GeneProbabilityAnalysis: every animal ranked by the chance of E present at 10 generations,
//   against BM_ReadEveryGenotype, one pass reading every animal's genotype field (goal: within 20x);
// - BM_GeneProbabilityReport: the report of the deepest animal at 30 generations (goal: under 100 ms).

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "records/genetics/engine/GeneProbabilityAnalysis.h"
#include "records/genetics/engine/GeneProbabilityReport.h"
#include "records/genetics/engine/UserGenetics.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "text/Split.h"
#include "tools/dbgen/HerdRegisters.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace animal_fields;

constexpr int kNone = CParentLinkTable::kNone;
// Animals created in each table transaction while the herd is copied.
constexpr int kCopyBatch = 1000;
// Written in turn to the animals given a genotype, so each of the three goes to about a ninth of
// the herd.
constexpr const char* kGenotypes[] = {"EE", "Ee", "ee"};

// Holds one herd for all the benchmarks here, ready once constructed. The table is declared before
// the registers attached to it, so it is destroyed after them.
struct CProbabilityWorkload
{
    CProbabilityWorkload()
    {
        CStringArray lines;
        SplitLines(lines, "[genes Cavy]\nusefor all\ngene E E:25%, e:75%\n");
        std::vector<int> numbers;
        // Numbers run parallel to the lines and start at 1: the first line is 1, the second 2.
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            numbers.push_back(int(i) + 1);
        config.Parse(lines, numbers);

        // Needed only while copying; it goes when the constructor ends, and the benchmarks read
        // the copy.
        CHerdDatabase herd;
        herd.Open(GetDatabaseWorkload().Path());
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        CopyAnimals(herd.GetRegister(kHerdAnimals));
        const auto& links = static_cast<const CParentLinkTable&>(*animals.GetHook());
        // Longest known line of ancestors by record number: 0 without parents, otherwise one more
        // than the deeper parent. With parents at depths 2 and 4 an animal gets 5.
        std::vector<int> depth(size_t(count), 0);
        for (int r = 0; r < count; ++r) {
            everyAnimal.Add(r);
            // One ascending pass is enough because only parents numbered below the animal count,
            // and their depth is already final. A parent numbered higher is passed over, so the
            // depth may then come out too low.
            for (const int parent : {links.GetFather(r), links.GetMother(r)})
                if (parent != kNone && parent < r)
                    depth[size_t(r)] = std::max(depth[size_t(r)], depth[size_t(parent)] + 1);
            // The strict comparison keeps the lowest-numbered animal among equals; an empty herd
            // leaves 0.
            if (depth[size_t(r)] > depth[size_t(deepest)]) deepest = r;
        }
    }

    // Sets count and must run before the depth pass. Parents are copied as plain record numbers,
    // so the links are right only while the copy numbers its animals from 0 in the herd's order.
    void CopyAnimals(CRegister& herd)
    {
        count = herd.GetRecordCount();
        for (int first = 0; first < count; first += kCopyBatch) {
            BeginTableTransaction(table, 0);
            // The last batch may be short: 2,500 animals go as 0-999, 1000-1999 and 2000-2499.
            for (int r = first; r < std::min(count, first + kCopyBatch); ++r) {
                CRecordPtr source(&herd, r);
                CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
                record->SetFieldText(kName,
                                     source->GetFieldText(kHerdAnimalName, CFieldType::kCurrentValues));
                record->SetFieldFlag(kSex,
                                     source->GetFieldInt(kHerdAnimalMale, 0, CFieldType::kCurrentValues));
                record->SetFieldLink(
                    kFather, source->GetFieldInt(kHerdAnimalFather, kNone, CFieldType::kCurrentValues));
                record->SetFieldLink(
                    kMother, source->GetFieldInt(kHerdAnimalMother, kNone, CFieldType::kCurrentValues));
                // Record 0 gets EE, 3 gets Ee, 6 gets ee and 9 EE again; records 1, 2, 4 and 5 get
                // none.
                if (r % 3 == 0) record->SetFieldText(kGenotype, kGenotypes[(r / 3) % 3]);
                animals.CommitNewRecord(record);
            }
            EndTableTransaction(table, TRUE, 0, FALSE);
        }
    }

    CUserGenetics config;
    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
    CRecordSet everyAnimal;
    int count = 0;
    int deepest = 0;
};

// Built by the first benchmark that calls it, before its timed loop, and shared by the later ones.
CProbabilityWorkload& Workload()
{
    static CProbabilityWorkload workload;
    return workload;
}

void BM_GeneProbabilityAnalysis(benchmark::State& state)
{
    CProbabilityWorkload& workload = Workload();
    CGeneProbabilityAnalysisRequest request;
    request.m_strAllele = "E";
    request.m_nGenerations = 10;
    for (auto _ : state) {
        // Made anew for each pass, so that every pass starts from the whole set.
        CRecordIterator iteration;
        iteration.CRecordIteratorSet(&workload.everyAnimal);
        const CString text =
            GeneProbabilityAnalysis(workload.config, workload.animals, workload.animals, iteration, request);
        benchmark::DoNotOptimize(text.GetLength());
    }
    state.counters["animals"] = double(workload.count);
}
BENCHMARK(BM_GeneProbabilityAnalysis)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void BM_ReadEveryGenotype(benchmark::State& state)
{
    CProbabilityWorkload& workload = Workload();
    for (auto _ : state) {
        // Summing the lengths gives the reads a result that is used, so the compiler can't drop
        // them.
        size_t length = 0;
        for (int r = 0; r < workload.count; ++r) {
            CRecordPtr record(&workload.animals, r);
            length += size_t(record->GetFieldText(kGenotype, CFieldType::kCurrentValues).GetLength());
        }
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_ReadEveryGenotype)->Unit(benchmark::kMillisecond);

// The request is filled once before the loop, so only building the report's text is timed.
void BM_GeneProbabilityReport(benchmark::State& state)
{
    CProbabilityWorkload& workload = Workload();
    CGeneProbabilityRequest request;
    request.m_nSubject = workload.deepest;
    {
        // The block ends the record pointer's life before the timing starts.
        CRecordPtr record(&workload.animals, workload.deepest);
        request.m_nSex = record->GetFieldInt(kSex, 2, CFieldType::kCurrentValues);
    }
    const auto& links = static_cast<const CParentLinkTable&>(*workload.animals.GetHook());
    request.m_nFather = links.GetFather(workload.deepest);
    request.m_nMother = links.GetMother(workload.deepest);
    // Takes the 30 given to Arg at the registration below.
    request.m_nGenerations = int(state.range(0));
    for (auto _ : state) {
        const CString text = BuildGeneProbabilityReport(workload.config, workload.animals, request);
        benchmark::DoNotOptimize(text.GetLength());
    }
}
BENCHMARK(BM_GeneProbabilityReport)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
