// Creating the 7 + 7 default indexes of 100,000 vet records and 100,000 vaccination records (of 2,000
// animals and 40 vets), against std::sort of the same keys (the animal's name and the contact's name
// parts folded once, the dates as numbers) once for each index that lists records (goal: within 2x).

#include "BenchMain.h"
#include "bench/NameKeys.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "records/health/HealthIndexes.h"
#include "records/health/VaccinationFields.h"
#include "records/health/VaccinationSchema.h"
#include "records/health/VetFields.h"
#include "records/health/VetSchema.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
#include "values/PartialDate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kHealthRecordCount = 100000;
constexpr int kBenchAnimalCount = 2000;
constexpr int kBenchVetCount = 40;
constexpr int kRecordsPerTransaction = 2000;
// "subset" lists no record until a search fills it, so it sorts nothing.
constexpr int kSortedIndexesPerType = 6;

// One record's keys: the date as a number, the animal's folded name, the vet's folded surname and
// forenames.
using CHealthKey = std::tuple<int, std::string, std::string, std::string>;

struct CHealthWorkload
{
    CHealthWorkload() : links(table)
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        vets.Attach(table, VetSchema());
        vaccinations.Attach(table, VaccinationSchema());
        SetLinkedRecords(&links);
        std::mt19937 random(72);
        const std::vector<std::string>& names = BenchNames();
        Fill(contacts, kBenchVetCount, [&](CRecord& vet, int i) {
            vet.SetFieldText(contact_fields::kSurname,
                             names[size_t(i) * 7 + 1].empty() ? "Vet" : names[size_t(i) * 7 + 1].c_str());
            vet.SetFieldFlag(contact_fields::kIsVet, TRUE);
        });
        Fill(animals, kBenchAnimalCount, [&](CRecord& animal, int i) {
            CString name;
            name.Format("%s %d", names[size_t(i)].c_str(), i);
            animal.SetFieldText(animal_fields::kName, name);
        });
        auto visit = [&](CRecord& record, int animalField, int vetField, int dateField) {
            record.SetFieldLink(animalField, int(random() % kBenchAnimalCount));
            record.SetFieldLink(vetField, int(random() % kBenchVetCount));
            record.SetFieldDate(dateField, CPartialDate(1990 + int(random() % 35), 1 + int(random() % 12),
                                                        1 + int(random() % 28)));
        };
        Fill(vets, kHealthRecordCount, [&](CRecord& r, int) {
            visit(r, vet_fields::kAnimal, vet_fields::kVet, vet_fields::kVisitDate);
        });
        Fill(vaccinations, kHealthRecordCount, [&](CRecord& r, int) {
            visit(r, vaccination_fields::kAnimal, vaccination_fields::kVet, vaccination_fields::kDate);
            r.SetFieldText(vaccination_fields::TypeField(1), "Mites");
        });
    }
    ~CHealthWorkload() { SetLinkedRecords(nullptr); }

    template <class TFill> void Fill(CRegister& reg, int count, TFill fill)
    {
        for (int i = 0; i < count; ++i) {
            if (i % kRecordsPerTransaction == 0) BeginTableTransaction(table, 0);
            CRecord* record = reg.CreateRecord(nullptr, nullptr, 0, nullptr);
            fill(*record, i);
            reg.CommitNewRecord(record);
            if (i % kRecordsPerTransaction == kRecordsPerTransaction - 1 || i == count - 1)
                EndTableTransaction(table, TRUE, 0, FALSE);
        }
    }
    std::vector<CHealthKey> Keys(CRegister& reg, int animalField, int vetField, int dateField)
    {
        std::vector<CHealthKey> keys;
        for (int r = 0; reg.HasRecord(r); ++r) {
            CRecord* record = reg.GetRecord(r);
            CPartialDate date;
            record->GetFieldTripleOrDefault(date, dateField, CPartialDate(), 0);
            auto linked = [&](CRegister& other, int linkField, int fieldId) {
                CRecord* target = other.GetRecord(record->GetFieldInt(linkField, 0, 0));
                return FoldedKey(std::string(LPCTSTR(target->GetFieldTextOrDefault(fieldId, "", 0))));
            };
            keys.emplace_back(date.m_nYear * 10000 + date.m_nMonth * 100 + date.m_nDay,
                              linked(animals, animalField, animal_fields::kName),
                              linked(contacts, vetField, contact_fields::kSurname),
                              linked(contacts, vetField, contact_fields::kForenames));
        }
        return keys;
    }

    CRegisterTable table;
    CRegister contacts, animals, vets, vaccinations;
    CRegisterLinks links;
};

CHealthWorkload& Workload()
{
    static CHealthWorkload* workload = new CHealthWorkload;
    return *workload;
}

void BM_CreateHealthIndexes(benchmark::State& state)
{
    CHealthWorkload& w = Workload();
    // Once: a register's main index cannot be removed to be made again.
    for (auto _ : state) {
        CreateVetIndexes(w.vets);
        CreateVaccinationIndexes(w.vaccinations);
    }
    if (w.vets.GetIndexCount() != 7 || w.vaccinations.GetIndexCount() != 7)
        state.SkipWithError("indexes missing");
}
BENCHMARK(BM_CreateHealthIndexes)->Unit(benchmark::kMillisecond)->Iterations(1);

// Each listing index's order: by animal, then newest first (three of them); newest first, then by
// animal; by vet, animal and newest first; and the two stamp lists, here by date as well.
void SortLikeTheIndexes(const std::vector<CHealthKey>& keys)
{
    auto byAnimal = [&](int a, int b) {
        const CHealthKey& x = keys[size_t(a)];
        const CHealthKey& y = keys[size_t(b)];
        if (std::get<1>(x) != std::get<1>(y)) return FoldedBefore(std::get<1>(x), std::get<1>(y));
        return std::get<0>(x) > std::get<0>(y);
    };
    auto byDate = [&](int a, int b) {
        const CHealthKey& x = keys[size_t(a)];
        const CHealthKey& y = keys[size_t(b)];
        if (std::get<0>(x) != std::get<0>(y)) return std::get<0>(x) > std::get<0>(y);
        return FoldedBefore(std::get<1>(x), std::get<1>(y));
    };
    auto byVet = [&](int a, int b) {
        const CHealthKey& x = keys[size_t(a)];
        const CHealthKey& y = keys[size_t(b)];
        if (std::get<2>(x) != std::get<2>(y)) return FoldedBefore(std::get<2>(x), std::get<2>(y));
        if (std::get<3>(x) != std::get<3>(y)) return FoldedBefore(std::get<3>(x), std::get<3>(y));
        return byAnimal(a, b);
    };
    for (int i = 0; i < kSortedIndexesPerType; ++i) {
        std::vector<int> order(keys.size());
        for (size_t n = 0; n < order.size(); ++n)
            order[n] = int(n);
        if (i < 2)
            std::sort(order.begin(), order.end(), byAnimal);
        else if (i == 2)
            std::sort(order.begin(), order.end(), byVet);
        else
            std::sort(order.begin(), order.end(), byDate);
        benchmark::DoNotOptimize(order.data());
    }
}

void BM_StdSortOfTheSameKeys(benchmark::State& state)
{
    CHealthWorkload& w = Workload();
    const std::vector<CHealthKey> visits =
        w.Keys(w.vets, vet_fields::kAnimal, vet_fields::kVet, vet_fields::kVisitDate);
    const std::vector<CHealthKey> jabs = w.Keys(w.vaccinations, vaccination_fields::kAnimal,
                                                vaccination_fields::kVet, vaccination_fields::kDate);
    for (auto _ : state) {
        SortLikeTheIndexes(visits);
        SortLikeTheIndexes(jabs);
    }
    state.counters["records"] = double(visits.size() + jabs.size());
}
BENCHMARK(BM_StdSortOfTheSameKeys)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
