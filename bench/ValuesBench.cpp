// Reading and showing the values every record holds: one million dates in "dd/mm/yyyy" and
// "(dd(/mm/yyyy", and one million money amounts in "SX.Y" / "-SX.Y", each parsed and formatted.
// The counter "per_value" is the time for one value; the goal is below 200 ns.

#include "BenchMain.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// SetPerValue divides by this count, so a timed pass must go over exactly this many values for
// "per_value" to hold.
constexpr int kValues = 1000000;

const std::vector<CString>& DateTexts()
{
    // Built on the first call and shared by the parse benchmark and Dates(). The fixed seed makes
    // the generator yield the same sequence in each run, so timings from different runs stay
    // comparable.
    static const std::vector<CString> texts = [] {
        std::mt19937 random(1);
        std::vector<CString> out;
        out.reserve(kValues);
        for (int i = 0; i < kValues; ++i) {
            // Days stop at 28, which every month has, and years run from 1950 to 2029. Nothing is
            // padded with zeros: draws of 4, 1 and 0 give "5/2/1950".
            CString text;
            text.Format("%d/%d/%d", int(random() % 28) + 1, int(random() % 12) + 1,
                        1950 + int(random() % 80));
            out.push_back(text);
        }
        return out;
    }();
    return texts;
}

const std::vector<CPartialDate>& Dates()
{
    static const std::vector<CPartialDate> dates = [] {
        std::vector<CPartialDate> out;
        out.reserve(kValues);
        for (const CString& text : DateTexts()) {
            CPartialDate date;
            date.Parse(text, "dd/mm/yyyy", TRUE);
            // Every tenth date has no day, every hundredth only a year.
            if (out.size() % 10 == 0) date.m_nDay = 0;
            // The size before push_back is the index of this date. Index 110 loses only its day;
            // index 100 is a multiple of ten too, so it loses both day and month.
            if (out.size() % 100 == 0) date.m_nMonth = 0;
            out.push_back(date);
        }
        return out;
    }();
    return dates;
}

const std::vector<CString>& AmountTexts()
{
    static const std::vector<CString> texts = [] {
        std::mt19937 random(2);
        std::vector<CString> out;
        out.reserve(kValues);
        for (int i = 0; i < kValues; ++i) {
            CString text;
            // The lower group keeps its zeros through "%03u": 5007 with a last draw of 4 gives
            // "5,007.04". Every fifth amount starts with a minus and has no currency sign.
            const unsigned whole = random() % 2000000;
            if (whole >= 1000)
                text.Format("%s%u,%03u.%02u", i % 5 == 0 ? "-" : "\xA3", whole / 1000, whole % 1000,
                            unsigned(random() % 100));
            else
                text.Format("%s%u.%02u", i % 5 == 0 ? "-" : "\xA3", whole, unsigned(random() % 100));
            out.push_back(text);
        }
        return out;
    }();
    return texts;
}

void SetPerValue(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kValues);
    // The rate flag yields values per second over all iterations and kInvert turns that into
    // seconds per value. Three iterations in 0.3 s make 3,000,000 / 0.3 = 10,000,000 per second,
    // shown as 100 ns.
    state.counters["per_value"] = benchmark::Counter(
        double(kValues), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DateParse(benchmark::State& state)
{
    const std::vector<CString>& texts = DateTexts();
    for (auto _ : state) {
        // One object serves the whole pass, so its construction hardly counts in the time for one
        // value.
        CPartialDate date;
        for (const CString& text : texts) {
            date.Parse(text, "dd/mm/yyyy", TRUE);
            benchmark::DoNotOptimize(date);
        }
    }
    SetPerValue(state);
}

void BM_DateFormat(benchmark::State& state)
{
    const std::vector<CPartialDate>& dates = Dates();
    for (auto _ : state) {
        for (const CPartialDate& date : dates) {
            // The string is made and destroyed for each value, so that cost is part of the
            // measured time.
            CString text = date.Format("(dd(/mm/yyyy");
            benchmark::DoNotOptimize(text);
        }
    }
    SetPerValue(state);
}

void BM_AmountParse(benchmark::State& state)
{
    const std::vector<CString>& texts = AmountTexts();
    const CCurrencySettings settings;
    for (auto _ : state) {
        CCurrencyAmount amount;
        for (const CString& text : texts) {
            amount.Parse(text, "SX.Y", "-SX.Y", settings);
            benchmark::DoNotOptimize(amount);
        }
    }
    SetPerValue(state);
}

void BM_AmountFormat(benchmark::State& state)
{
    const CCurrencySettings settings;
    std::vector<CCurrencyAmount> amounts;
    amounts.reserve(kValues);
    // Parsing happens before the timed loop, which then measures formatting alone.
    for (const CString& text : AmountTexts()) {
        CCurrencyAmount amount;
        amount.Parse(text, "SX.Y", "-SX.Y", settings);
        amounts.push_back(amount);
    }
    for (auto _ : state) {
        for (const CCurrencyAmount& amount : amounts) {
            CString text = amount.Format("SX.Y", "-SX.Y", settings);
            benchmark::DoNotOptimize(text);
        }
    }
    SetPerValue(state);
}

} // namespace

BENCHMARK(BM_DateParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DateFormat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AmountParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AmountFormat)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
