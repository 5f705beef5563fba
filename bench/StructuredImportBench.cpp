// The GEDCOM import and the import of another database of the program, each against the plain work
// under it. GEDCOM: a file of 100,000 individuals in 40,000 families imported into an empty database,
// against splitting the same file's lines into level, cross-reference id, tag and value with plain code.
// Database: the generated 100,000-animal herd's animals and contacts imported into an empty database,
// against opening the herd. Goal for both: within 3x.

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "interchange/import/DatabaseImport.h"
#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportSession.h"
#include "interchange/import/gedcom/GedcomImport.h"
#include "store/registers/RegisterLinks.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr int kIndividuals = 100000;
constexpr int kFamilies = 40000;

// Each family has a husband and a wife among the first 80,000 individuals; the last 20,000 are the
// children of the first 20,000 families, one each.
const std::string& GedcomFile()
{
    static const std::string file = [] {
        std::string text = "0 HEAD\r\n1 SOUR BENCH\r\n1 GEDC\r\n2 VERS 5.5\r\n1 CHAR ANSI\r\n";
        for (int i = 0; i < kIndividuals; ++i) {
            const std::string id = std::to_string(i);
            text += "0 @I" + id + "@ INDI\r\n1 NAME Cavy " + id + " /Meadowbank/\r\n1 SEX " +
                    (i % 2 ? "F" : "M") + "\r\n1 BIRT\r\n2 DATE 1 JAN 2020\r\n2 PLAC Leeds\r\n";
        }
        for (int f = 0; f < kFamilies; ++f) {
            const std::string id = std::to_string(f);
            text += "0 @F" + id + "@ FAM\r\n1 HUSB @I" + std::to_string(2 * f) + "@\r\n1 WIFE @I" +
                    std::to_string(2 * f + 1) + "@\r\n";
            for (int c = 2 * kFamilies + f; c < kIndividuals; c += kFamilies)
                text += "1 CHIL @I" + std::to_string(c) + "@\r\n";
        }
        return text + "0 TRLR\r\n";
    }();
    return file;
}

struct CEmptyDatabase
{
    CEmptyDatabase() : links(db.GetDocument().GetRegisterTable())
    {
        SetLinkedRecords(&links);
        db.CreateStandardIndexes();
    }
    ~CEmptyDatabase() { SetLinkedRecords(nullptr); }
    CHerdDatabase db;
    CRegisterLinks links;
};

class CGedcomBenchImporter : public CImportSession
{
public:
    explicit CGedcomBenchImporter(CHerdDatabase& db)
        : CImportSession(db.GetDocument(), m_options, kHerdAnimals), m_source(db.GetRegister(kHerdAnimals))
    {
        m_bAutomaticMode = TRUE;
    }
    void CopyOptions(CImportOptions&, const CImportOptions&) override {}
    CString OpenSource(LPCTSTR) override { return m_source.OpenBytes(m_options, GedcomFile()); }
    void CloseSource(LPCTSTR) override { m_source.Close(); }
    BOOL ReadNextRecord(BOOL& error) override { return m_source.ReadRecord(*this, error); }

    CImportGedcomOptions m_options;
    CGedcomSource m_source;
};

void BM_SplitGedcomLines(benchmark::State& state)
{
    const std::string& file = GedcomFile();
    for (auto _ : state) {
        size_t lines = 0;
        size_t pos = 0;
        while (pos < file.size()) {
            size_t end = file.find_first_of("\r\n", pos);
            if (end == std::string::npos) end = file.size();
            const std::string_view line(file.data() + pos, end - pos);
            pos = end;
            while (pos < file.size() && (file[pos] == '\r' || file[pos] == '\n'))
                ++pos;
            const size_t levelEnd = line.find(' ');
            if (levelEnd == std::string_view::npos) continue;
            const int level = std::stoi(std::string(line.substr(0, levelEnd)));
            const size_t wordEnd = line.find(' ', levelEnd + 1);
            std::string word(line.substr(levelEnd + 1, wordEnd - levelEnd - 1));
            std::string value(wordEnd == std::string_view::npos ? std::string_view()
                                                                : line.substr(wordEnd + 1));
            benchmark::DoNotOptimize(level);
            benchmark::DoNotOptimize(word);
            benchmark::DoNotOptimize(value);
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.counters["individuals"] = kIndividuals;
}
BENCHMARK(BM_SplitGedcomLines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GedcomImportIntoAnEmptyDatabase(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<CEmptyDatabase>();
        CGedcomBenchImporter importer(database->db);
        state.ResumeTiming();
        const CImportResult result = RunImport(importer);
        state.PauseTiming();
        if (result.m_nAdded != kIndividuals) state.SkipWithError("not all added");
        database.reset();
        state.ResumeTiming();
    }
    state.counters["individuals"] = kIndividuals;
}
BENCHMARK(BM_GedcomImportIntoAnEmptyDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

// The herd's own document kind, as the program opens a source database.
class CHerdSourceDocument : public CDatabaseDocument
{
public:
    CHerdSourceDocument() { AttachHerdRegisters(GetRegisterTable(), m_registers); }

private:
    CRegister m_registers[kHerdRegisterCount];
};

class CDatabaseBenchImporter : public CImportSession
{
public:
    explicit CDatabaseBenchImporter(CHerdDatabase& db)
        : CImportSession(db.GetDocument(), m_options, kHerdAnimals), m_source(db.GetDocument())
    {
        m_bAutomaticMode = TRUE;
        m_options.m_nRecordTypes = kImportContacts | kImportAnimals;
        m_options.m_strFileName = GetDatabaseWorkload().Path();
    }
    void CopyOptions(CImportOptions&, const CImportOptions&) override {}
    CString OpenSource(LPCTSTR fileName) override { return m_source.Open(m_options, fileName); }
    void CloseSource(LPCTSTR) override { m_source.Close(); }
    BOOL BeginPass(int pass) override { return m_source.BeginPass(pass); }
    BOOL ReadNextRecord(BOOL& error) override { return m_source.ReadRecord(*this, error); }

    CImportDatabaseOptions m_options;
    CDatabaseImportSource m_source;
};

void BM_OpenTheHerd(benchmark::State& state)
{
    const CString path = GetDatabaseWorkload().Path();
    for (auto _ : state) {
        CHerdSourceDocument document;
        document.SetSecondary(TRUE);
        if (!document.OnOpenDocument(path)) state.SkipWithError("did not open");
    }
    state.counters["animals"] = BenchAnimals();
}
BENCHMARK(BM_OpenTheHerd)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DatabaseImportIntoAnEmptyDatabase(benchmark::State& state)
{
    SetImportSourceDatabaseMaker([] { return std::unique_ptr<CDatabaseDocument>(new CHerdSourceDocument); });
    GetDatabaseWorkload();
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<CEmptyDatabase>();
        CDatabaseBenchImporter importer(database->db);
        state.ResumeTiming();
        const CImportResult result = RunImport(importer);
        state.PauseTiming();
        if (result.m_nOutcome != kImportCommitted) state.SkipWithError("not imported");
        database.reset();
        state.ResumeTiming();
    }
    state.counters["animals"] = BenchAnimals();
}
BENCHMARK(BM_DatabaseImportIntoAnEmptyDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
