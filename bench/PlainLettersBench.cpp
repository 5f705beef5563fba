// The program's letters of one long value, as an import turns a note: a note of 16,000 and of 32,000
// words in Cyrillic letters (each word takes its Latin spelling), of the same words alternating letter by
// letter between Latin and Cyrillic, and of Latin words the code page has (the short road), so that the
// time's growth with the text shows beside the plain text's. Then one letter after 128,000 and 256,000
// ANSEL marks, read and turned as a GEDCOM import does, beside plain ANSEL text of the same length. Then
// one Thai letter under 64,000 and 256,000 marks of the class that normalisation leaves in place, beside
// Thai words of the same length. Goal: every row grows in proportion to its text, and 32,000 words spell
// well under a second.

#include "BenchMain.h"
#include "platform/base/AnselText.h"
#include "platform/base/PlainLetters.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

namespace {

constexpr const char* kCyrillicWords[] = {"Жора",  "Зора",  "Маша",  "Щука",  "Гриша",
                                          "Борис", "кавия", "белый", "рыжий", "агути"};
constexpr const char* kLatinWords[] = {"Zhora", "Zora",   "Masha", "Shchuka", "Grisha",
                                       "Boris", "kaviya", "belyy", "ryzhiy",  "aguti"};
constexpr size_t kWordsInTheList = std::size(kCyrillicWords);

std::string Note(const char* const* words, int count)
{
    std::string note;
    for (int i = 0; i < count; ++i) {
        if (i > 0) note += ' ';
        note += words[size_t(i) * 7 % kWordsInTheList];
    }
    return note;
}

// Cyrillic and Latin letters by turns, a character each, as long in characters as the Cyrillic note.
std::string AlternatingNote(int count)
{
    static constexpr const char* kPair = "zж";
    const size_t characters = Note(kLatinWords, count).size();
    std::string note;
    for (size_t i = 0; i < characters; i += 2)
        note += kPair;
    return note;
}

enum class ENote
{
    kCyrillic,
    kAlternating,
    kLatin
};

void BM_SpellOneNote(benchmark::State& state, ENote kind)
{
    const int words = int(state.range(0));
    const std::string note = kind == ENote::kCyrillic      ? Note(kCyrillicWords, words)
                             : kind == ENote::kAlternating ? AlternatingNote(words)
                                                           : Note(kLatinWords, words);
    Utf8ToCp1252Plain("\xD0\x96"); // the rules loaded before the clock runs
    int round = 0;
    for (auto _ : state) {
        // Each round a text not spelled before, so that none comes from the table of texts spelled.
        CLetterFit fit;
        const std::string spelled = Utf8ToCp1252Plain(std::to_string(round++) + note, &fit);
        benchmark::DoNotOptimize(spelled.data());
        state.counters["spelled"] = fit.nPlain;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(note.size()));
}
BENCHMARK_CAPTURE(BM_SpellOneNote, cyrillic, ENote::kCyrillic)
    ->Arg(16000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpellOneNote, alternating, ENote::kAlternating)
    ->Arg(16000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpellOneNote, latin, ENote::kLatin)
    ->Arg(16000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond);

// One letter after many ANSEL acute marks (or, for the plain text, as many letters), read into Unicode
// and turned into the program's letters as a GEDCOM NOTE is.
void BM_ReadAnselNote(benchmark::State& state, bool marks)
{
    const size_t count = size_t(state.range(0));
    const std::string note = marks ? std::string(count, '\xE2') + "a" : std::string(count + 1, 'a');
    for (auto _ : state) {
        CLetterFit fit;
        const std::string read = Utf16ToCp1252Plain(AnselToUtf16(note, &fit), &fit);
        benchmark::DoNotOptimize(read.data());
        state.counters["dropped"] = fit.nPlain;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(note.size()));
}
BENCHMARK_CAPTURE(BM_ReadAnselNote, marks, true)->Arg(128000)->Arg(256000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadAnselNote, plain, false)->Arg(128000)->Arg(256000)->Unit(benchmark::kMillisecond);

// One Thai letter under many marks (U+0E31, which normalisation leaves where it stands) or, as the
// baseline, Thai words of as many characters, each text spelled as an import or a paste spells it.
void BM_SpellThai(benchmark::State& state, bool marks)
{
    const size_t count = size_t(state.range(0));
    std::u16string text = u"\u0E01";
    while (text.size() <= count)
        text += marks ? u"\u0E31" : u" \u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35"; // สวัสดี
    text.resize(count + 1);
    Utf16ToCp1252Plain(u"\u0E01"); // the rules loaded before the clock runs
    // Each round a text not spelled before, in this run or an earlier one of the same benchmark, so that
    // none comes from the table of texts spelled.
    static int round = 0;
    for (auto _ : state) {
        std::u16string numbered;
        for (const char digit : std::to_string(round++))
            numbered += char16_t(digit);
        CLetterFit fit;
        const std::string spelled = Utf16ToCp1252Plain(numbered + text, &fit);
        benchmark::DoNotOptimize(spelled.data());
        state.counters["spelled"] = fit.nPlain;
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK_CAPTURE(BM_SpellThai, marks, true)->Arg(64000)->Arg(256000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpellThai, words, false)->Arg(64000)->Arg(256000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
