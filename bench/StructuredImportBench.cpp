// The GEDCOM import and the import of another database of the program, each against the plain work
// under it. GEDCOM: the program-saved herd of 100,000 animals (or PELLIDOR_BENCH_ANIMALS) written as
// individuals with their names, sexes and dates of birth and a family for each pair of parents, imported
// into an empty database, against splitting the same file's lines into level, cross-reference id, tag and
// value with plain code. A line of as many generations as the herd has animals, each the sire of the
// next, listed from the founder down and from the last animal up, against the same individuals without
// families. Database: the herd's animals and contacts imported into an empty database, against opening
// the herd. Goals: each import within 10x its plain work, the line within 2x the flat file, and the
// database import of 100,000 animals under 30 s. Last, a GEDCOM file in ANSEL of one cavy whose note is
// one letter under 128,000 or 256,000 marks, beside one whose note is as many plain letters: the time
// grows with the note's length either way.

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "bench/LinkedHerd.h"
#include "bench/HerdGedcom.h"
#include "bench/ImportedHerd.h"
#include "bench/HerdRows.h"
#include "interchange/import/DatabaseImport.h"
#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportSession.h"
#include "interchange/import/gedcom/GedcomImport.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace {

// As many individuals as the herd has animals: "Cavy n", each male, listed from the founder down or from
// the last animal up, with each the father of the next in a family of its own, or with no families.
enum class ELine
{
    kFlat,
    kFounderFirst,
    kLastFirst,
};

std::string LineGedcom(ELine shape)
{
    const int count = BenchAnimals();
    std::string text = kGedcomHeader;
    for (int n = 0; n < count; ++n) {
        const int i = shape == ELine::kLastFirst ? count - 1 - n : n;
        text += GedcomIndividual(i, "Cavy " + std::to_string(i), true, "1 JAN 2020");
    }
    for (int n = 0; shape != ELine::kFlat && n + 1 < count; ++n) {
        const int i = shape == ELine::kLastFirst ? count - 2 - n : n;
        text += "0 @F" + std::to_string(i) + "@ FAM\r\n1 HUSB @I" + std::to_string(i) + "@\r\n1 CHIL @I" +
                std::to_string(i + 1) + "@\r\n";
    }
    return text + "0 TRLR\r\n";
}

const std::string& GedcomFile(ELine shape)
{
    static const std::string flat = LineGedcom(ELine::kFlat);
    static const std::string founderFirst = LineGedcom(ELine::kFounderFirst);
    static const std::string lastFirst = LineGedcom(ELine::kLastFirst);
    return shape == ELine::kFlat ? flat : shape == ELine::kFounderFirst ? founderFirst : lastFirst;
}

void SplitGedcomLines(benchmark::State& state, const std::string& file)
{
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
    state.counters["animals"] = BenchAnimals();
    state.counters["bytes"] = double(file.size());
}

void ImportGedcom(benchmark::State& state, const std::string& file)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<CLinkedHerd>(EHerdStart::kEmpty);
        CGedcomBenchImporter importer(database->database, file);
        state.ResumeTiming();
        const CImportResult result = RunImport(importer);
        state.PauseTiming();
        if (result.m_nAdded != BenchAnimals()) state.SkipWithError("not all added");
        database.reset();
        state.ResumeTiming();
    }
    state.counters["animals"] = BenchAnimals();
}

void BM_SplitGedcomLinesOfTheHerd(benchmark::State& state)
{
    SplitGedcomLines(state, HerdGedcom());
}
BENCHMARK(BM_SplitGedcomLinesOfTheHerd)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GedcomImportOfTheHerd(benchmark::State& state)
{
    ImportGedcom(state, HerdGedcom());
}
BENCHMARK(BM_GedcomImportOfTheHerd)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void BM_SplitGedcomLinesOfTheLine(benchmark::State& state)
{
    SplitGedcomLines(state, GedcomFile(ELine::kFounderFirst));
}
BENCHMARK(BM_SplitGedcomLinesOfTheLine)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GedcomImportWithoutFamilies(benchmark::State& state)
{
    ImportGedcom(state, GedcomFile(ELine::kFlat));
}
BENCHMARK(BM_GedcomImportWithoutFamilies)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void BM_GedcomImportOfALineFounderFirst(benchmark::State& state)
{
    ImportGedcom(state, GedcomFile(ELine::kFounderFirst));
}
BENCHMARK(BM_GedcomImportOfALineFounderFirst)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void BM_GedcomImportOfALineLastFirst(benchmark::State& state)
{
    ImportGedcom(state, GedcomFile(ELine::kLastFirst));
}
BENCHMARK(BM_GedcomImportOfALineLastFirst)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// New litters for the herd: one animal for every fifty, each named with a sire and a dam of the herd's
// last generation, as a breeder adds a season's young to the database.
const std::string& LittersGedcom()
{
    static const std::string file = [] {
        const CHerdRows& rows = HerdRows();
        std::vector<int> sires, dams;
        for (size_t i = rows.animals.size() / 2; i < rows.animals.size(); ++i)
            (rows.animals[i].male ? sires : dams).push_back(int(i));
        std::string text = kGedcomHeader;
        const int young = BenchAnimals() / 50;
        const int count = int(rows.animals.size());
        std::map<int, bool> parents;
        std::string families;
        for (int n = 0; n < young; ++n) {
            text += GedcomIndividual(count + n, "New Pup " + std::to_string(n), n % 2 == 0, "1 JUN 2024");
            const int sire = sires[size_t(n * 7) % sires.size()], dam = dams[size_t(n * 13) % dams.size()];
            parents[sire] = true;
            parents[dam] = false;
            families += "0 @F" + std::to_string(n) + "@ FAM\r\n1 HUSB @I" + std::to_string(sire) +
                        "@\r\n1 WIFE @I" + std::to_string(dam) + "@\r\n1 CHIL @I" +
                        std::to_string(count + n) + "@\r\n";
        }
        for (const auto& [parent, male] : parents)
            text += GedcomIndividual(parent, rows.animals[size_t(parent)].name, male, "");
        text += families;
        return text + "0 TRLR\r\n";
    }();
    return file;
}

// The litters into the program-saved herd itself: each parent matched among its animals, and the
// young merged into its indexes at the end.
void BM_GedcomImportOfLittersIntoTheHerd(benchmark::State& state)
{
    const std::string& file = LittersGedcom();
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<CLinkedHerd>();
        CGedcomBenchImporter importer(database->database, file);
        state.ResumeTiming();
        const CImportResult result = RunImport(importer);
        state.PauseTiming();
        if (result.m_nAdded != BenchAnimals() / 50) state.SkipWithError("not all added");
        database.reset();
        state.ResumeTiming();
    }
    state.counters["animals"] = BenchAnimals() / 50;
}
BENCHMARK(BM_GedcomImportOfLittersIntoTheHerd)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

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
        auto database = std::make_unique<CLinkedHerd>(EHerdStart::kEmpty);
        CDatabaseBenchImporter importer(database->database);
        state.ResumeTiming();
        const CImportResult result = RunImport(importer);
        state.PauseTiming();
        if (result.m_nOutcome != kImportCommitted) state.SkipWithError("not imported");
        database.reset();
        state.ResumeTiming();
    }
    state.counters["animals"] = BenchAnimals();
}
BENCHMARK(BM_DatabaseImportIntoAnEmptyDatabase)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// One individual in ANSEL whose NOTE is `count` acute marks and a letter, or `count` + 1 plain letters,
// in continuation lines of 200 bytes as a program writes a long value.
std::string AnselNoteGedcom(size_t count, bool marks)
{
    const std::string note = marks ? std::string(count, '\xE2') + "a" : std::string(count + 1, 'a');
    std::string text = "0 HEAD\r\n1 SOUR BENCH\r\n1 GEDC\r\n2 VERS 5.5\r\n1 CHAR ANSEL\r\n" +
                       GedcomIndividual(0, "Long note", true, "") + "1 NOTE ";
    for (size_t at = 0; at < note.size(); at += 200)
        text += (at == 0 ? "" : "2 CONC ") + note.substr(at, 200) + "\r\n";
    return text + "0 TRLR\r\n";
}

// The import of that file into an empty database, as Database > Import > GEDCOM runs it.
void BM_GedcomImportOfAnAnselNote(benchmark::State& state, bool marks)
{
    const std::string file = AnselNoteGedcom(size_t(state.range(0)), marks);
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<CLinkedHerd>(EHerdStart::kEmpty);
        CGedcomBenchImporter importer(database->database, file);
        state.ResumeTiming();
        const CImportResult result = RunImport(importer);
        state.PauseTiming();
        database.reset();
        if (result.m_nAdded != 1) {
            state.SkipWithError("not added");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(file.size());
}
BENCHMARK_CAPTURE(BM_GedcomImportOfAnAnselNote, marks, true)
    ->Arg(128000)
    ->Arg(256000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_GedcomImportOfAnAnselNote, plain, false)
    ->Arg(128000)
    ->Arg(256000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
