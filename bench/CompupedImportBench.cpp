// The Compuped 4 import of the program-saved herd of 100,000 animals (or PELLIDOR_BENCH_ANIMALS), each
// with its father, mother, breeder as owner, date of birth and a note, and the herd's contacts, from
// files the fixture writer made, against the baseline of reading the same records of the three files
// with plain fixed-size reads. Between them, the reader alone: every record read and its values made,
// without the import engine. Goal: the import within 10x of the plain reads.

#include "BenchMain.h"
#include "bench/HerdRows.h"
#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportSession.h"
#include "interchange/import/compuped/CompupedImport.h"
#include "store/registers/RegisterLinks.h"
#include "tests/interchange/import/compuped/CompupedFixtures.h"
#include "tools/dbgen/HerdDatabase.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

int Animals()
{
    return int(HerdRows().animals.size());
}

int Contacts()
{
    return int(HerdRows().contacts.size());
}

// The three files, written once for the run and removed at its end.
struct CBenchFiles
{
    CBenchFiles()
        : folder(fs::temp_directory_path() / ("pellidor-compuped-bench-" + std::to_string(::getpid())))
    {
        fs::create_directories(folder);
        CCompupedFixture fixture;
        fixture.titles[0] = "Ch";
        const CHerdRows& rows = HerdRows();
        for (const CHerdContactRow& row : rows.contacts) {
            CFixtureContact contact;
            contact.name = row.forenames + " " + row.surname;
            contact.street1 = "1 High Street";
            contact.town = "Mytown";
            contact.region = "Kent";
            contact.postcode = "AB1 2CD";
            contact.phone = "01632 960481";
            fixture.contacts.push_back(contact);
        }
        // Record n of a list is record n + 1 of its file; 0 names none.
        const auto number = [](int row) { return row < 0 ? 0u : uint32_t(row + 1); };
        for (size_t i = 0; i < rows.animals.size(); ++i) {
            const CHerdAnimalRow& row = rows.animals[i];
            CFixtureAnimal animal;
            animal.name = row.name.substr(0, 40);
            animal.regNo = "R" + std::to_string(i + 1);
            animal.sex = row.male ? 'M' : 'F';
            animal.title = i % 10 == 0 ? 'A' : 0;
            animal.genes = {'A', 'b', 0, 0};
            animal.birth = PackedDate(uint32_t(row.year), uint32_t(row.month), uint32_t(row.day));
            animal.father = number(row.father);
            animal.mother = number(row.mother);
            animal.breeder = animal.owner = number(row.breeder);
            animal.firstNote = animal.lastNote = uint32_t(i + 1);
            fixture.animals.push_back(animal);
            fixture.notes.push_back({"Bred at home, note " + std::to_string(i + 1), 0, uint32_t(i + 1)});
        }
        base = (folder / "herd").string();
        fixture.Write(base);
    }
    ~CBenchFiles() { fs::remove_all(folder); }
    fs::path folder;
    std::string base;
};

const CBenchFiles& Files()
{
    static CBenchFiles files;
    return files;
}

// Every record of the file, block by block, as a plain fixed-size read; the sum of a byte of each keeps
// the reads from being dropped.
size_t ReadBlocks(const std::string& path, size_t blockSize, size_t first)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return 0;
    std::string block(blockSize, '\0');
    size_t sum = 0;
    for (size_t n = first;; ++n) {
        if (std::fseek(file, long(n * blockSize), SEEK_SET) != 0 ||
            std::fread(block.data(), 1, blockSize, file) != blockSize)
            break;
        sum += unsigned(block[0]);
    }
    std::fclose(file);
    return sum;
}

void BM_PlainFixedReadsOfTheRecords(benchmark::State& state)
{
    const CBenchFiles& files = Files();
    for (auto _ : state) {
        // The names and notes once, then the contacts and the animals again, as the import reads them.
        size_t sum = ReadBlocks(files.base + ".cnt", 100, 0);
        for (int k = 0; k < 2; ++k) {
            sum += ReadBlocks(files.base + ".cow", 512, 1);
            sum += ReadBlocks(files.base + ".crc", 256, 4);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["animals"] = Animals();
}
BENCHMARK(BM_PlainFixedReadsOfTheRecords)->Unit(benchmark::kMillisecond)->Iterations(3);

// Without an import under way the values handed over are let go.
class CBenchSession : public CImportSession
{
public:
    explicit CBenchSession(CRegistersDocument& document)
        : CImportSession(document, m_options, kHerdAnimals), m_source(document)
    {
        m_bAutomaticMode = TRUE;
        m_options.m_strDefaultCountry = "United Kingdom";
    }
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        static_cast<CImportCompupedOptions&>(destination)
            .CopyFrom(static_cast<const CImportCompupedOptions&>(source));
    }
    CString OpenSource(LPCTSTR fileName) override { return m_source.Open(m_options, fileName); }
    void CloseSource(LPCTSTR) override { m_source.Close(); }
    BOOL BeginPass(int pass) override { return m_source.BeginPass(pass); }
    BOOL ReadNextRecord(BOOL& error) override { return m_source.ReadRecord(*this, error); }

    CImportCompupedOptions m_options;
    CCompupedSource m_source;
};

void BM_ReaderAloneOfTheRecords(benchmark::State& state)
{
    const CBenchFiles& files = Files();
    CHerdDatabase db;
    for (auto _ : state) {
        CBenchSession session(db.GetDocument());
        int records = 0;
        if (!session.OpenSource((files.base + ".crc").c_str()).IsEmpty()) state.SkipWithError("not opened");
        for (int pass = 0; session.BeginPass(pass); ++pass) {
            BOOL error = FALSE;
            while (session.ReadNextRecord(error))
                ++records;
        }
        session.CloseSource(nullptr);
        if (records != Animals() + Contacts()) state.SkipWithError("not all read");
    }
    state.counters["animals"] = Animals();
}
BENCHMARK(BM_ReaderAloneOfTheRecords)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportIntoAnEmptyDatabase(benchmark::State& state)
{
    const CBenchFiles& files = Files();
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<CHerdDatabase>();
        CRegisterLinks links(db->GetDocument().GetRegisterTable());
        SetLinkedRecords(&links);
        db->CreateStandardIndexes();
        auto session = std::make_unique<CBenchSession>(db->GetDocument());
        session->m_options.m_strFileName = (files.base + ".crc").c_str();
        state.ResumeTiming();
        const CImportResult result = RunImport(*session);
        state.PauseTiming();
        // Contacts of the same name are one contact.
        if (result.m_nOutcome != kImportCommitted || result.m_nAdded < Animals())
            state.SkipWithError("not all added");
        state.counters["added"] = result.m_nAdded;
        session.reset();
        SetLinkedRecords(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    state.counters["animals"] = Animals();
}
BENCHMARK(BM_ImportIntoAnEmptyDatabase)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
