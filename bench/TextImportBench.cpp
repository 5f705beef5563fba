// A CSV of the program-saved herd of 100,000 animals (or PELLIDOR_BENCH_ANIMALS): each animal's name,
// its sire's and dam's names and its breeder's surname and forenames (a heading line, names with a
// delimiter or a quote quoted), read three ways in the same run: split into lines and fields by plain
// code (the baseline), read into records by the text-file import's reader, and imported into an empty
// database through an import layout. Goals: the reader within 3x of the plain split, the import within
// 10x. The reader's values are also turned into the program's letters from the same file in UTF-8 (the
// letters the program keeps, which take the short road) and from the file with every name in Cyrillic
// letters, which all take their Latin spelling; that file is imported too. Last, the import of one cavy
// whose note is 16,000 or 32,000 words long, in Cyrillic or in Latin letters: the time grows with the
// note's length, the Cyrillic one's beside the Latin one's; and of one whose note is a Thai letter under
// 64,000 or 256,000 marks, beside as many Latin letters in words, which grows in proportion too. And the
// reading of the whole file decided as opening it for import does, in Windows-1252, UTF-8 and UTF-16
// without its mark, from the disk and from the cache, beside the plain read of the same bytes in the same
// blocks.

#include "BenchMain.h"
#include "bench/CsvImporter.h"
#include "bench/CyrillicLetters.h"
#include "bench/HerdRows.h"
#include "bench/PlainFileIo.h"
#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportSession.h"
#include "interchange/textimport/TextFileImport.h"
#include "persist/TextStream.h"
#include "platform/base/Codepage.h"
#include "platform/base/PlainLetters.h"
#include "platform/base/TextReading.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "tools/dbgen/HerdDatabase.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kColumns = 5;

// A value as a CSV field: quoted, its quotes doubled, when it holds a delimiter or a quote.
std::string Field(const std::string& value)
{
    if (value.find_first_of(",\"") == std::string::npos) return value;
    std::string quoted = "\"";
    for (const char c : value)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

const std::string& Csv()
{
    static const std::string csv = [] {
        const CHerdRows& rows = HerdRows();
        std::string text = "Name,Sire,Dam,Breeder,Breeder's forenames\r\n";
        const auto name = [&](int row) {
            return row < 0 ? std::string() : Field(rows.animals[size_t(row)].name);
        };
        for (const CHerdAnimalRow& animal : rows.animals) {
            text += Field(animal.name) + "," + name(animal.father) + "," + name(animal.mother) + ",";
            if (animal.breeder >= 0) {
                const CHerdContactRow& breeder = rows.contacts[size_t(animal.breeder)];
                text += Field(breeder.surname) + "," + Field(breeder.forenames);
            } else {
                text += ",";
            }
            text += "\r\n";
        }
        return text;
    }();
    return csv;
}

// The CSV as a program on Linux writes it: UTF-8 behind a byte order mark, so that it is read as UTF-8
// even where every letter is ASCII.
const std::string& Utf8Csv()
{
    static const std::string csv = std::string(kUtf8ByteOrderMark) + Cp1252ToUtf8(Csv());
    return csv;
}

// The CSV with each Latin letter of its values after the heading a Cyrillic one, so that every value
// needs its Latin spelling.
const std::string& CyrillicCsv()
{
    static const std::string csv = [] {
        const std::string& latin = Csv();
        const size_t body = latin.find('\n') + 1;
        return latin.substr(0, body) + InCyrillicLetters(std::string_view(latin).substr(body));
    }();
    return csv;
}

CImportLayout CsvLayout()
{
    CImportLayout layout;
    layout.m_nQuote = CImportLayout::kDoubleQuote;
    for (LPCTSTR field :
         {"+;15;0;1;1;0,,", "+;27;15;1;1;0,,", "+;28;15;1;1;0,,", "+;25;96;1;1;0,,", "+;25;95;1;1;0,,"})
        layout.AddFieldText(field);
    return layout;
}

// The baseline: lines at their line feeds, fields at their commas, nothing unquoted or trimmed.
void BM_PlainSplitOfTheSameBytes(benchmark::State& state)
{
    const std::string_view text = Csv();
    for (auto _ : state) {
        std::vector<std::string> fields;
        size_t values = 0;
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            fields.clear();
            for (size_t from = 0;;) {
                const size_t comma = line.find(',', from);
                fields.emplace_back(
                    line.substr(from, comma == std::string_view::npos ? line.size() - from : comma - from));
                if (comma == std::string_view::npos) break;
                from = comma + 1;
            }
            values += fields.size();
            start = end + 1;
        }
        benchmark::DoNotOptimize(values);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_PlainSplitOfTheSameBytes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadRecordsThroughTheLayout(benchmark::State& state)
{
    const CImportLayout layout = CsvLayout();
    const CString text(Csv());
    for (auto _ : state) {
        CTextStream stream(text);
        CTextRecordReader reader(layout, std::vector<CTextFieldPosition>(kColumns));
        reader.Open(stream);
        CStringArray values;
        int records = 0;
        while (reader.ReadRecord(values))
            ++records;
        if (records != BenchAnimals()) state.SkipWithError("records lost");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Csv().size()));
}
BENCHMARK(BM_ReadRecordsThroughTheLayout)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reader, and each value in the program's letters as the import turns it, texts met again taking
// their spelling from the first time.
void BM_ReadValuesInTheProgramsLetters(benchmark::State& state, const std::string& csv)
{
    const CImportLayout layout = CsvLayout();
    const CString text(csv);
    const ETextReading reading = ChooseTextReading(csv);
    if (reading != ETextReading::kUtf8) state.SkipWithError("not read as UTF-8");
    for (auto _ : state) {
        state.PauseTiming();
        ForgetSpelledTexts();
        state.ResumeTiming();
        CTextStream stream(text);
        CTextRecordReader reader(layout, std::vector<CTextFieldPosition>(kColumns));
        reader.Open(stream);
        CStringArray values;
        CLetterFit fit;
        size_t letters = 0;
        while (reader.ReadRecord(values)) {
            for (INT_PTR n = 0; n < values.GetSize(); ++n)
                letters += ProgramText(values[n].View(), reading, &fit).size();
        }
        benchmark::DoNotOptimize(letters);
        state.counters["spelled"] = fit.nPlain;
        state.counters["lost"] = fit.nLost;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(csv.size()));
}
BENCHMARK_CAPTURE(BM_ReadValuesInTheProgramsLetters, utf8, Utf8Csv())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ReadValuesInTheProgramsLetters, cyrillic, CyrillicCsv())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The Cyrillic CSV as "Unicode Text" without its byte order mark.
const std::string& CyrillicUtf16Csv()
{
    static const std::string csv = [] {
        const std::string& utf8 = CyrillicCsv();
        std::string bytes;
        for (size_t i = 0; i < utf8.size();) {
            const char32_t letter = DecodeUtf8(utf8, i); // every one of them in the first plane
            bytes += char(letter & 0xFF);
            bytes += char(letter >> 8);
        }
        return bytes;
    }();
    return csv;
}

// The three CSVs as files, written once for the run and removed at its end.
struct CReadingFiles
{
    CReadingFiles()
        : folder(std::filesystem::temp_directory_path() /
                 ("pellidor-reading-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(folder);
        for (const auto& [name, bytes] :
             {std::pair{"windows1252.csv", &Csv()}, std::pair{"cyrillic-utf8.csv", &CyrillicCsv()},
              std::pair{"cyrillic-utf16.csv", &CyrillicUtf16Csv()}}) {
            std::ofstream(folder / name, std::ios::binary) << *bytes;
        }
    }
    ~CReadingFiles() { std::filesystem::remove_all(folder); }
    std::string Path(const char* name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

const CReadingFiles& ReadingFiles()
{
    static const CReadingFiles files;
    return files;
}

// Each iteration from the disk (the file's pages dropped from the cache, untimed) or from the cache.
enum EReadFrom
{
    kFromDisk,
    kFromCache
};

void PrepareRead(benchmark::State& state, const std::string& path)
{
    if (state.range(0) != kFromDisk) return;
    state.PauseTiming();
    if (!DropCachedPages(path)) state.SkipWithError("the file's pages stayed cached");
    state.ResumeTiming();
}

// Opening a text file for import up to its first record: the file read through to decide its reading
// and whether it is text, and wound back (CTextStream::ChooseReading).
void BM_ChooseTheReading(benchmark::State& state, const char* name, ETextReading expected)
{
    const std::string path = ReadingFiles().Path(name);
    std::ifstream whole(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(whole), std::istreambuf_iterator<char>()};
    if (ChooseTextReading(bytes) != expected) state.SkipWithError("read another way");
    for (auto _ : state) {
        PrepareRead(state, path);
        FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) {
            state.SkipWithError("no file");
            break;
        }
        CTextStream stream(file);
        benchmark::DoNotOptimize(stream.ChooseReading());
        const bool text = stream.HoldsText();
        std::fclose(file);
        if (!text) state.SkipWithError("no text");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(PlainFileSize(path)));
}
// The baseline: the same bytes read in the same 64 KiB blocks, and nothing done with them.
void BM_PlainReadOfTheFile(benchmark::State& state, const char* name)
{
    const std::string path = ReadingFiles().Path(name);
    for (auto _ : state) {
        PrepareRead(state, path);
        benchmark::DoNotOptimize(PlainRead(path));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(PlainFileSize(path)));
}
BENCHMARK_CAPTURE(BM_ChooseTheReading, windows1252, "windows1252.csv", ETextReading::kWindows1252)
    ->Arg(kFromDisk)
    ->Arg(kFromCache)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ChooseTheReading, cyrillic_utf8, "cyrillic-utf8.csv", ETextReading::kUtf8)
    ->Arg(kFromDisk)
    ->Arg(kFromCache)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ChooseTheReading, cyrillic_utf16, "cyrillic-utf16.csv", ETextReading::kUtf16LittleEndian)
    ->Arg(kFromDisk)
    ->Arg(kFromCache)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_PlainReadOfTheFile, windows1252, "windows1252.csv")
    ->Arg(kFromDisk)
    ->Arg(kFromCache)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_PlainReadOfTheFile, cyrillic_utf16, "cyrillic-utf16.csv")
    ->Arg(kFromDisk)
    ->Arg(kFromCache)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void ImportIntoAnEmptyDatabase(benchmark::State& state, const std::string& csv)
{
    for (auto _ : state) {
        state.PauseTiming();
        ForgetSpelledTexts();
        auto db = std::make_unique<CHerdDatabase>();
        CRegisterLinks links(db->GetDocument().GetRegisterTable());
        SetLinkedRecords(&links);
        db->CreateStandardIndexes();
        db->GetRegister(kHerdAnimals)
            .GetConfigList(CRegister::kImportLayouts)
            .SetItem("Herd", CsvLayout().ToText(), CImportLayout::kItemId);
        CCsvImporter importer(db->GetDocument(), csv);
        state.ResumeTiming();
        const CImportResult result = RunImport(importer);
        state.PauseTiming();
        state.counters["added"] = result.m_nAdded;
        SetLinkedRecords(nullptr);
        db.reset();
        // A skipped benchmark's timing may not resume.
        if (result.m_nOutcome != kImportCommitted) {
            state.SkipWithError("not imported");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["animals"] = BenchAnimals();
}

void BM_ImportTheCsvIntoAnEmptyDatabase(benchmark::State& state)
{
    ImportIntoAnEmptyDatabase(state, Csv());
}
BENCHMARK(BM_ImportTheCsvIntoAnEmptyDatabase)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void BM_ImportTheCyrillicCsvIntoAnEmptyDatabase(benchmark::State& state)
{
    ImportIntoAnEmptyDatabase(state, CyrillicCsv());
}
BENCHMARK(BM_ImportTheCyrillicCsvIntoAnEmptyDatabase)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);

// What the one cavy's note holds: `count` words in Cyrillic or in Latin letters, or one Thai letter under
// `count` marks (U+0E31, which normalisation leaves where it stands), or as many Latin letters in words.
enum class ELongNote
{
    kCyrillic,
    kLatin,
    kThaiMarks,
    kLatinLetters,
};

// A CSV of one cavy and its note.
std::string LongNoteCsv(int count, ELongNote kind)
{
    static constexpr const char* kCyrillic[] = {"Жора",  "Зора",  "Маша",  "Щука",  "Гриша",
                                                "Борис", "кавия", "белый", "рыжий", "агути"};
    static constexpr const char* kLatin[] = {"Zhora", "Zora",   "Masha", "Shchuka", "Grisha",
                                             "Boris", "kaviya", "belyy", "ryzhiy",  "aguti"};
    std::string note;
    if (kind == ELongNote::kThaiMarks) {
        note = "\xE0\xB8\x81"; // ก
        for (int i = 0; i < count; ++i)
            note += "\xE0\xB8\xB1";
    } else if (kind == ELongNote::kLatinLetters) {
        for (int i = 0; int(note.size()) <= count; ++i)
            note += std::string(i > 0 ? " " : "") + kLatin[size_t(i) * 7 % std::size(kLatin)];
        note.resize(size_t(count) + 1);
    } else {
        for (int i = 0; i < count; ++i) {
            if (i > 0) note += ' ';
            note += (kind == ELongNote::kCyrillic ? kCyrillic : kLatin)[size_t(i) * 7 % std::size(kLatin)];
        }
    }
    return std::string(kUtf8ByteOrderMark) + "Name,Notes\r\nLong note," + note + "\r\n";
}

// The import of that CSV into an empty database, as Database > Import > Text File runs it.
void BM_ImportOneLongNote(benchmark::State& state, ELongNote kind)
{
    const std::string csv = LongNoteCsv(int(state.range(0)), kind);
    CImportLayout layout;
    layout.AddFieldText("+;15;0;1;1;");
    layout.AddFieldText("+;5;0;1;1;");
    for (auto _ : state) {
        state.PauseTiming();
        ForgetSpelledTexts();
        auto db = std::make_unique<CHerdDatabase>();
        CRegisterLinks links(db->GetDocument().GetRegisterTable());
        SetLinkedRecords(&links);
        db->CreateStandardIndexes();
        db->GetRegister(kHerdAnimals)
            .GetConfigList(CRegister::kImportLayouts)
            .SetItem("Herd", layout.ToText(), CImportLayout::kItemId);
        CCsvImporter importer(db->GetDocument(), csv);
        state.ResumeTiming();
        const CImportResult result = RunImport(importer);
        state.PauseTiming();
        SetLinkedRecords(nullptr);
        db.reset();
        if (result.m_nOutcome != kImportCommitted || result.m_nAdded != 1) {
            state.SkipWithError("not imported");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(csv.size());
}
BENCHMARK_CAPTURE(BM_ImportOneLongNote, cyrillic, ELongNote::kCyrillic)
    ->Arg(16000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ImportOneLongNote, latin, ELongNote::kLatin)
    ->Arg(16000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ImportOneLongNote, thai_marks, ELongNote::kThaiMarks)
    ->Arg(64000)
    ->Arg(256000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ImportOneLongNote, latin_letters, ELongNote::kLatinLetters)
    ->Arg(64000)
    ->Arg(256000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
