// An import of 100,000 animals with their fathers, mothers and breeders, handed over by a stand-in
// importer as prepared texts: into an empty database (the fathers, mothers and breeders created on the
// way), and again into the database that now holds them all (every record matched, nothing changed).
// The baseline builds the same records through the store's own add road in one transaction, with the
// links set by number. Goal: the import within 3x of the baseline.

#include "BenchMain.h"
#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportOptions.h"
#include "interchange/import/ImportSession.h"
#include "store/document/RegistersDocument.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "bench/LinkedHerd.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "tools/dbgen/HerdDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// With these counts each sire and each dam has 100 young, and each breeder 200 animals.
constexpr int kImportedAnimals = 100000;
constexpr int kParents = 1000;
constexpr int kBreeders = 500;
constexpr DWORD kNewMale = 0x1;
constexpr DWORD kNewFemale = 0x2;

// Animals, sires and dams share one register, so the differing prefixes keep "Cavy 5", "Sire 5"
// and "Dam 5" three separate records.
std::string AnimalName(int i)
{
    return "Cavy " + std::to_string(i);
}
std::string SireName(int i)
{
    return "Sire " + std::to_string(i % kParents);
}
std::string DamName(int i)
{
    // As 7 and 1000 share no factor, every dam number turns up once in each 1000 animals, in
    // another order than the sires: animal 143 has Sire 143 and Dam 1 (1001 % 1000). The largest
    // product, 699,993, fits an int.
    return "Dam " + std::to_string((i * 7) % kParents);
}
std::string BreederName(int i)
{
    return "Breeder " + std::to_string(i % kBreeders);
}

// Hands over each animal's name, its father's and mother's names and its breeder's surname.
class CBenchImporter : public CImportSession
{
public:
    explicit CBenchImporter(CRegistersDocument& document) : CImportSession(document, m_options, kHerdAnimals)
    {
        m_bAutomaticMode = TRUE;
    }
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        destination.CopyFrom(source);
    }
    CString OpenSource(LPCTSTR) override
    {
        // Rewinds the source, so one importer can run again; without this a second import would
        // read no records.
        m_nNext = 0;
        return CString();
    }
    void CloseSource(LPCTSTR) override {}
    BOOL ReadNextRecord(BOOL&) override
    {
        if (m_nNext >= kImportedAnimals) return FALSE;
        const int i = m_nNext++;
        // Link 0 stands for the animal's own field, the others for a field of the record linked
        // to. Animal 1234 hands over "Cavy 1234", "Sire 234", "Dam 638" and "Breeder 234".
        Hand(0, kHerdAnimalName, AnimalName(i));
        Hand(kHerdAnimalFather, kHerdAnimalName, SireName(i));
        Hand(kHerdAnimalMother, kHerdAnimalName, DamName(i));
        Hand(kHerdAnimalBreeder, kHerdContactSurname, BreederName(i));
        return TRUE;
    }
    CImportOptions m_options;

private:
    void Hand(int linkId, int fieldId, const std::string& text)
    {
        CRegister& reg = *GetRegister();
        // The field item must come from the schema that owns the field: the contacts for a
        // breeder's surname, the animals for the three names. The cast below relies on each field
        // passed here being a text field.
        const CRegister* holder = linkId == kHerdAnimalBreeder ? reg.GetSiblingRegister(kHerdContacts) : &reg;
        auto* value = static_cast<CTextFieldType*>(holder->GetSchema()->CreateFieldItem(fieldId));
        value->SetText(text.c_str());
        AddFieldValue(&reg, value, linkId);
    }
    int m_nNext = 0;
};

int AddNamed(CRegister& reg, int fieldId, const std::string& name, DWORD flags)
{
    CRecord* record = reg.CreateRecord(nullptr, nullptr, flags, nullptr);
    record->StampCreated();
    record->SetFieldText(fieldId, name.c_str());
    // The number is read before the commit, so the record pointer is not used after it is handed
    // over.
    const int r = record->m_nRecordNumber;
    reg.CommitNewRecord(record);
    return r;
}

// The same records through the store's add road: breeders, sires and dams first, then every animal
// with its links set by number.
void BM_AddRoadOfTheSameRecords(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<CLinkedHerd>(EHerdStart::kEmpty);
        CRegistersDocument& document = database->database.GetDocument();
        CRegister& contacts = database->database.GetRegister(kHerdContacts);
        CRegister& animals = database->database.GetRegister(kHerdAnimals);
        state.ResumeTiming();
        // One update encloses all 102,500 records, and its end is timed with them.
        document.BeginUpdate(0);
        std::vector<int> breeders, sires, dams;
        for (int i = 0; i < kBreeders; ++i)
            breeders.push_back(AddNamed(contacts, kHerdContactSurname, BreederName(i), 0));
        for (int i = 0; i < kParents; ++i) {
            sires.push_back(AddNamed(animals, kHerdAnimalName, SireName(i), kNewMale));
            // The name is built from i directly because dams[k] must hold "Dam k". DamName(1) is
            // "Dam 7", which would put the dams out of step with the index used for the links
            // below.
            dams.push_back(AddNamed(animals, kHerdAnimalName, "Dam " + std::to_string(i), kNewFemale));
        }
        for (int i = 0; i < kImportedAnimals; ++i) {
            CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
            record->StampCreated();
            record->SetFieldText(kHerdAnimalName, AnimalName(i).c_str());
            record->SetFieldLink(kHerdAnimalFather, sires[size_t(i % kParents)]);
            // The same arithmetic as in DamName, so both roads give an animal the same mother.
            record->SetFieldLink(kHerdAnimalMother, dams[size_t((i * 7) % kParents)]);
            record->SetFieldLink(kHerdAnimalBreeder, breeders[size_t(i % kBreeders)]);
            animals.CommitNewRecord(record);
        }
        document.EndUpdate(TRUE);
        state.PauseTiming();
        // The database is torn down with the clock stopped, as it was set up.
        database.reset();
        state.ResumeTiming();
    }
    state.counters["animals"] = kImportedAnimals;
}
BENCHMARK(BM_AddRoadOfTheSameRecords)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportIntoAnEmptyDatabase(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<CLinkedHerd>(EHerdStart::kEmpty);
        CBenchImporter importer(database->database.GetDocument());
        state.ResumeTiming();
        const CImportResult result = RunImport(importer);
        state.PauseTiming();
        // Parents and breeders count as added too: 100,000 + 2,000 + 500 = 102,500. A lower count
        // would mean names matched that should be distinct, a higher one that a repeated name was
        // created twice.
        if (result.m_nAdded != kImportedAnimals + 2 * kParents + kBreeders)
            state.SkipWithError("not all added");
        database.reset();
        state.ResumeTiming();
    }
    state.counters["animals"] = kImportedAnimals;
}
BENCHMARK(BM_ImportIntoAnEmptyDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportIntoADatabaseHoldingThem(benchmark::State& state)
{
    CLinkedHerd database(EHerdStart::kEmpty);
    CBenchImporter importer(database.database.GetDocument());
    // This first import, outside the timed loop, fills the database; each timed pass then hands
    // over the same texts through the same importer.
    RunImport(importer);
    for (auto _ : state) {
        const CImportResult result = RunImport(importer);
        // Any other outcome means the pass was not a pure matching run, so its time would not be
        // comparable.
        if (result.m_nOutcome != kImportEmpty) state.SkipWithError("a record changed");
    }
    // Counts the animals handed over per pass, without the parents and breeders.
    state.counters["animals"] = kImportedAnimals;
}
BENCHMARK(BM_ImportIntoADatabaseHoldingThem)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
