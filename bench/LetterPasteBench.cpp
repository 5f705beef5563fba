// A long text pasted into a note's box of several lines, as the box takes it: its letters judged, the
// hint of what became of them shown beside the box, and the text put in. Chinese of 32,000 and 128,000
// characters, each taking its Latin spelling and the hint naming its letters, beside Latin text of as
// many characters, which goes in as it came. Goal: both grow in proportion to the text.

#include "BenchMain.h"
#include "platform/base/PlainLetters.h"
#include "platform/gui/LetterGate.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QString>

#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

namespace {

// About as many different characters as a long Chinese text holds.
constexpr int kDifferentCharacters = 4000;

// The first so many characters of the Han block that have a Latin spelling (a few rare ones have none,
// and a text holding one would be refused).
std::vector<char16_t> SpelledHan()
{
    std::vector<char16_t> han;
    for (char16_t u = 0x4E00; int(han.size()) < kDifferentCharacters; ++u) {
        CLetterFit fit;
        Utf16ToCp1252Plain(std::u16string_view(&u, 1), &fit);
        if (fit.nLost == 0) han.push_back(u);
    }
    return han;
}

QString Pasted(int characters, bool chinese)
{
    const std::vector<char16_t> han = chinese ? SpelledHan() : std::vector<char16_t>();
    QString text;
    text.reserve(characters);
    for (int i = 0; i < characters; ++i) {
        if (chinese)
            text += QChar(han[size_t(i) * 7919 % han.size()]);
        else
            text += QChar(i % 6 == 5 ? u' ' : char16_t(u'a' + (i * 7) % 26));
    }
    return text;
}

void BM_PasteIntoANote(benchmark::State& state, bool chinese)
{
    const QString text = Pasted(int(state.range(0)), chinese);
    QPlainTextEdit note;
    note.resize(400, 200);
    note.show();
    // Each round a text not spelled before, in this run or an earlier one of the same benchmark, so that
    // none comes from the table of texts spelled.
    static int round = 0;
    for (auto _ : state) {
        const QString pasted = QString::number(round++) + text;
        QString taken;
        if (!AdmitLetters(&note, pasted, ELetterRoad::kPasted, &taken)) {
            state.SkipWithError("not taken");
            break;
        }
        note.insertPlainText(taken);
        state.PauseTiming();
        note.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK_CAPTURE(BM_PasteIntoANote, chinese, true)->Arg(32000)->Arg(128000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasteIntoANote, latin, false)->Arg(32000)->Arg(128000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarksWithMemory(argc, argv);
}
