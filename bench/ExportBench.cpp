// The exports over the generator's herd as the program saved it (100,000 animals, or
// PELLIDOR_BENCH_ANIMALS):
// - BM_TextExportCsv: every animal as one CSV line of its name, date of birth, sex and its parents' names,
//   through an export layout, to a file, whose lines are checked to name every parent the herd records;
//   BM_TextExportCsvWithInbreeding the same with its inbreeding coefficient
//   (the preferences' 10 generations, deeper than most of the herd's pedigrees) (goal: within 1.5x of
//   the export without it);
// - BM_WebExport: the web database with breedings and keywords (main file, its index, the breedings
//   file and its index, the keyword index);
// - BM_WebExportWithoutCoi: the same with a date of birth template without the inbreeding coefficient,
//   whose pedigree walks take most of the default template's time, so that the export's own cost shows;
// - BM_XmlExport: the XML interchange file of every animal with the contacts that bred and own them;
// each against BM_PlainWriteCsv, BM_PlainWriteWeb and BM_PlainWriteXml, the same numbers of bytes in the same
// files written with buffered stdio in 64 KB chunks and flushed to the disk, as the exports flush theirs.
// Each export starts from the herd opened afresh outside the timing, as the user opens it. Goal: each export
// within 3x of its baseline.

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "bench/LinkedHerd.h"
#include "bench/PlainFileIo.h"
#include "interchange/export/TextExport.h"
#include "interchange/export/WebExport.h"
#include "interchange/export/WebExportSettings.h"
#include "interchange/export/XmlExport.h"
#include "interchange/export/XmlExportSettings.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "store/indexes/RecordScope.h"
#include "store/registers/ExportLayout.h"
#include "store/registers/Register.h"
#include "tools/dbgen/HerdDatabase.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kWebExtensions[] = {"dbw", "ixw", "brw", "bxw", "kxw"};

struct CExportWorkload
{
    CExportWorkload()
    {
        folder = fs::temp_directory_path() / ("pellidor-export-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // The link fields themselves export nothing: the parents come out through their names.
        const LPCTSTR fields[] = {"Name",       "DateOfBirth", "Sex",
                                  "FatherName", "MotherName",  "InbreedingCoefficient"};
        layout.FromText(MakeExportLayoutFromFields(fields, int(std::size(fields)) - 1));
        withInbreeding.FromText(MakeExportLayoutFromFields(fields, int(std::size(fields))));
        web.m_strFile = CString::FromUtf8((folder / "herd.dbw").string());
        web.m_bBreedings = TRUE;
        web.m_bKeywords = TRUE;
        xml.m_strFile = CString::FromUtf8(Xml());
    }
    ~CExportWorkload() { fs::remove_all(folder); }

    CRecordIterator Scope()
    {
        CRecordIterator scope;
        scope.CRecordIteratorSet(&Animals().m_allocated);
        scope.m_pRegister = &Animals();
        return scope;
    }
    CRegister& Animals() { return herd.GetRegister(kHerdAnimals); }
    std::string Csv() const { return (folder / "herd.csv").string(); }
    std::string Xml() const { return (folder / "herd.xml").string(); }
    std::string Web(const char* extension) const
    {
        return (folder / (std::string("herd.") + extension)).string();
    }

    CLinkedHerd opened;
    CHerdDatabase& herd = opened.database;
    fs::path folder;
    CExportLayout layout;
    CExportLayout withInbreeding;
    CWebExportSettings web;
    CXmlExportSettings xml;
};

CExportWorkload& Workload()
{
    static CExportWorkload workload;
    return workload;
}

// Opens the herd again outside the timing, as the user opens it: each export starts from a database state
// that no export before it has asked, so that none finds the coefficients or records another left behind.
void ReopenHerd(benchmark::State& state, CExportWorkload& w)
{
    state.PauseTiming();
    w.herd.Open(GetDatabaseWorkload().Path());
    state.ResumeTiming();
}

// The fields of one CSV line: a field in double quotes may hold the delimiter and doubled quotes.
std::vector<std::string> SplitCsvLine(const std::string& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

// Whether the export named a father and a mother on exactly the lines (after the heading) of the animals
// the herd records both parents of, so that a layout whose parent columns come out empty is not timed as
// the whole work.
bool NamesEveryParent(CExportWorkload& w)
{
    const auto& links = static_cast<const CParentLinkTable&>(*w.Animals().GetHook());
    int expected = 0;
    for (int r = 0; w.Animals().HasRecord(r); ++r)
        if (links.GetFather(r) != CParentLinkTable::kNone && links.GetMother(r) != CParentLinkTable::kNone)
            ++expected;
    std::ifstream csv(w.Csv(), std::ios::binary);
    std::string heading;
    std::getline(csv, heading);
    int named = 0;
    for (std::string line; std::getline(csv, line);) {
        const std::vector<std::string> fields = SplitCsvLine(line);
        if (fields.size() >= 5 && !fields[3].empty() && !fields[4].empty()) ++named;
    }
    return expected > 0 && named == expected;
}

void BM_TextExportCsv(benchmark::State& state)
{
    CExportWorkload& w = Workload();
    for (auto _ : state) {
        ReopenHerd(state, w);
        CRecordIterator scope = w.Scope();
        if (RunTextExport(w.layout, scope, FALSE, CString::FromUtf8(w.Csv()), nullptr) !=
            ETextExportOutcome::kDone)
            state.SkipWithError("the export failed");
    }
    if (!NamesEveryParent(w)) state.SkipWithError("the lines do not name the parents");
    state.counters["bytes"] = double(fs::file_size(w.Csv()));
}
BENCHMARK(BM_TextExportCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TextExportCsvWithInbreeding(benchmark::State& state)
{
    CExportWorkload& w = Workload();
    for (auto _ : state) {
        ReopenHerd(state, w);
        CRecordIterator scope = w.Scope();
        if (RunTextExport(w.withInbreeding, scope, FALSE, CString::FromUtf8(w.Csv()), nullptr) !=
            ETextExportOutcome::kDone)
            state.SkipWithError("the export failed");
    }
    state.counters["bytes"] = double(fs::file_size(w.Csv()));
}
BENCHMARK(BM_TextExportCsvWithInbreeding)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PlainWriteCsv(benchmark::State& state)
{
    CExportWorkload& w = Workload();
    if (!fs::exists(w.Csv())) {
        CRecordIterator scope = w.Scope();
        RunTextExport(w.layout, scope, FALSE, CString::FromUtf8(w.Csv()), nullptr);
    }
    const uintmax_t bytes = fs::file_size(w.Csv());
    for (auto _ : state)
        PlainWrite(w.Csv() + ".plain", bytes, true);
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_PlainWriteCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WebExport(benchmark::State& state)
{
    CExportWorkload& w = Workload();
    for (auto _ : state) {
        ReopenHerd(state, w);
        CRecordIterator scope = w.Scope();
        if (RunWebExport(w.web, scope, nullptr) != EWebExportOutcome::kDone)
            state.SkipWithError("the export failed");
    }
    double bytes = 0;
    for (const char* extension : kWebExtensions)
        bytes += double(fs::file_size(w.Web(extension)));
    state.counters["bytes"] = bytes;
}
BENCHMARK(BM_WebExport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WebExportWithoutCoi(benchmark::State& state)
{
    CExportWorkload& w = Workload();
    CWebExportSettings settings = w.web;
    settings.m_strDobTemplate = "<DateOfBirth>";
    for (auto _ : state) {
        ReopenHerd(state, w);
        CRecordIterator scope = w.Scope();
        if (RunWebExport(settings, scope, nullptr) != EWebExportOutcome::kDone)
            state.SkipWithError("the export failed");
    }
}
BENCHMARK(BM_WebExportWithoutCoi)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlainWriteWeb(benchmark::State& state)
{
    CExportWorkload& w = Workload();
    if (!fs::exists(w.Web("dbw"))) {
        CRecordIterator scope = w.Scope();
        RunWebExport(w.web, scope, nullptr);
    }
    std::vector<uintmax_t> sizes;
    for (const char* extension : kWebExtensions)
        sizes.push_back(fs::file_size(w.Web(extension)));
    for (auto _ : state)
        for (size_t n = 0; n < sizes.size(); ++n)
            PlainWrite(w.Web(kWebExtensions[n]) + ".plain", sizes[n], true);
}
BENCHMARK(BM_PlainWriteWeb)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_XmlExport(benchmark::State& state)
{
    CExportWorkload& w = Workload();
    for (auto _ : state) {
        ReopenHerd(state, w);
        CRecordIterator scope = w.Scope();
        if (RunXmlExport(w.xml, scope, nullptr) != EExportOutcome::kDone)
            state.SkipWithError("the export failed");
    }
    state.counters["bytes"] = double(fs::file_size(w.Xml()));
}
BENCHMARK(BM_XmlExport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlainWriteXml(benchmark::State& state)
{
    CExportWorkload& w = Workload();
    if (!fs::exists(w.Xml())) {
        CRecordIterator scope = w.Scope();
        RunXmlExport(w.xml, scope, nullptr);
    }
    const uintmax_t bytes = fs::file_size(w.Xml());
    for (auto _ : state)
        PlainWrite(w.Xml() + ".plain", bytes, true);
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_PlainWriteXml)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
