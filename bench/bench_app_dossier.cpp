// Showing a 2026 dossier element as the user does: the editor made, its tabs built, the stored
// dossier read into it (binding the items, reading every field, the checks and ratios), shown.
// The binding model alone is measured too.

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include "BenchData.h"
#include "DossierForm.h"
#include "ShowElementBench.h"
#include "dossier/TFormDossier2026.h"

#include <QApplication>

using namespace zandavo;

namespace {

const std::string kData = ZANDAVO_SOURCE_DATA "/";

std::vector<std::string> FilledDossier() { return bench::FilledDossier2026(kData); }

void BM_ShowDossierElement(benchmark::State &state)
{
    bench::ShowElement<TFormDossier2026>(state, etClassicDossier2026, FilledDossier(),
                                         [](TFormDossier2026 &editor) {
                                             return !editor.Form().Value(0).empty();
                                         });
}
BENCHMARK(BM_ShowDossierElement)->Unit(benchmark::kMillisecond);

void BM_ReadDossierForm(benchmark::State &state)
{
    const std::vector<std::string> lines = FilledDossier();
    for (auto _ : state) {
        TDossierForm form(DossierForm2026(), etClassicDossier2026);
        form.Load(lines, {});
        benchmark::DoNotOptimize(form.Value(0));
    }
}
BENCHMARK(BM_ReadDossierForm)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return RunQtBenchmarks<QApplication>(argc, argv); }
