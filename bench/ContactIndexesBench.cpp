// Creating the contact register's 22 standard indexes over the contacts of the generated database
// (100,000 animals, 2,100 contacts with the vets), against std::sort of the same name keys (surname,
// forenames and title, folded once) once for each of the 22 indexes (goal: within 2x).

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "bench/NameKeys.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactIndexes.h"
#include "store/records/Record.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <tuple>
#include <vector>

namespace {

// Used twice: as the number of indexes the creation must add, and as the number of sorts the
// baseline makes in each iteration. The two times compare only while both use the same count.
constexpr int kContactIndexCount = 22;

void BM_CreateContactIndexes(benchmark::State& state)
{
    for (auto _ : state) {
        // Each iteration opens its own database, untimed, so that the indexes are created on a
        // register that hasn't been given them by an earlier iteration.
        state.PauseTiming();
        auto database = std::make_unique<CHerdDatabase>();
        database->Open(GetBareDatabaseWorkload().Path());
        CRegister& contacts = database->GetRegister(kHerdContacts);
        // Unpacked first, as the baseline's keys are read first: the indexes' own work is measured.
        for (int r = 0; contacts.HasRecord(r); ++r)
            contacts.GetRecord(r);
        // Counted beforehand so that indexes the register already has on opening don't count
        // towards the 22.
        const int before = contacts.GetIndexCount();
        state.ResumeTiming();
        CreateContactIndexes(contacts);
        state.PauseTiming();
        if (contacts.GetIndexCount() - before != kContactIndexCount) state.SkipWithError("indexes missing");
        // Closed while the clock is stopped, so that freeing the records and indexes isn't
        // measured.
        database.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateContactIndexes)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StdSortOfTheSameKeys(benchmark::State& state)
{
    using CNameKey = std::tuple<std::string, std::string, std::string>;
    std::vector<CNameKey> keys;
    {
        CHerdDatabase database;
        database.Open(GetBareDatabaseWorkload().Path());
        CRegister& contacts = database.GetRegister(kHerdContacts);
        // Record numbers are taken from 0 up to the first one without a record; contacts after a
        // gap would be left out of the keys.
        for (int r = 0; contacts.HasRecord(r); ++r) {
            CRecord* contact = contacts.GetRecord(r);
            auto text = [&](int fieldId) {
                return FoldedKey(std::string(LPCTSTR(contact->GetFieldTextOrDefault(fieldId, "", 0))));
            };
            keys.emplace_back(text(contact_fields::kSurname), text(contact_fields::kForenames),
                              text(contact_fields::kTitle));
        }
    }
    for (auto _ : state) {
        for (int i = 0; i < kContactIndexCount; ++i) {
            // Filled afresh in record order for each sort; an order kept from the previous sort
            // would already be sorted and cost less.
            std::vector<int> order(keys.size());
            for (size_t n = 0; n < order.size(); ++n)
                order[n] = int(n);
            std::sort(order.begin(), order.end(), [&](int a, int b) {
                const CNameKey& x = keys[size_t(a)];
                const CNameKey& y = keys[size_t(b)];
                // A later part counts only when the earlier ones are equal: for ("smith", "ann",
                // "") and ("smith", "bob", "") the surnames match, so the forenames decide and the
                // title is never compared.
                if (std::get<0>(x) != std::get<0>(y)) return FoldedBefore(std::get<0>(x), std::get<0>(y));
                if (std::get<1>(x) != std::get<1>(y)) return FoldedBefore(std::get<1>(x), std::get<1>(y));
                return FoldedBefore(std::get<2>(x), std::get<2>(y));
            });
            benchmark::DoNotOptimize(order.data());
        }
    }
    state.counters["contacts"] = double(keys.size());
}
BENCHMARK(BM_StdSortOfTheSameKeys)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
