// The first use of the matings' Custom Form: every layout of its thirteen elements generated at once;
// baseline the same number of one-box form texts written through the form model.

#include "BenchMain.h"
#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"
#include "forms/text/DocumentFormWizard.h"
#include "records/matings/MatingFormElements.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds a fresh wizard for the matings' elements on each call, makes it generate its texts, and
// returns how many entries it holds; given a pointer, it also adds up their lengths. The first
// benchmark times this call whole, so the wizard's construction counts as part of the first use.
// The baseline makes the call once, untimed, only to learn how many forms to write in each of its
// own runs.
int MatingCustomFormLayouts(long long* characters = nullptr)
{
    CDocumentFormWizard wizard("Custom Form", CDocumentFormWizard::kKindNumber);
    AddMatingFormElements(wizard);
    wizard.EnsureLoaded();
    // With a null pointer the loop ends before its first step; otherwise GetNextAssoc moves pos on
    // until it is null.
    for (POSITION pos = wizard.m_entryTexts.GetStartPosition(); pos && characters;) {
        CString name, text;
        wizard.m_entryTexts.GetNextAssoc(pos, name, text);
        *characters += text.GetLength();
    }
    return wizard.GetEntryCount();
}

void BM_MatingCustomFormFirstUse(benchmark::State& state)
{
    long long characters = 0;
    for (auto _ : state)
        state.counters["layouts"] = MatingCustomFormLayouts(&characters);
    // The sum runs over all iterations, so it is divided back to the characters of one.
    state.counters["characters"] = double(characters) / double(state.iterations());
}
BENCHMARK(BM_MatingCustomFormFirstUse)->Unit(benchmark::kMillisecond);

void BM_BaselineWriteOneBoxForms(benchmark::State& state)
{
    const int count = MatingCustomFormLayouts();
    long long characters = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            CDocForm form;
            auto box = std::make_unique<CContentsBox>("Text");
            box->m_geometry.SetFullPage();
            box->m_format.Set("Normal", "<FullTitledName>");
            form.AddBox(std::move(box));
            const CString text = form.ToText();
            characters += text.GetLength();
            benchmark::DoNotOptimize(text);
        }
    }
    state.counters["forms"] = count;
    state.counters["characters"] = double(characters) / double(state.iterations());
}
BENCHMARK(BM_BaselineWriteOneBoxForms)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
