// Showing the light elements as the user does: the editor made and loaded (for an officials list
// the discipline's officials file read too), shown and painted.

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include "ShowElementBench.h"
#include "dossier/TFormNote.h"
#include "officials/TFormJury.h"

#include <QApplication>
#include <QPlainTextEdit>

using namespace zandavo;

namespace {

void BM_ShowOfficialsElement(benchmark::State &state)
{
    const std::vector<std::string> lines = {"CJ=SMITH;Anna;GBR;J1;E;Yes;No;Yes;12345;",
                                            "Judge1=ROSSI;Marco;ITA;J2;E;Yes;No;No;23456;",
                                            "Judge2=MARTIN;Lea;FRA;J3;E;No;No;No;34567;",
                                            "Judge3=KOWALSKI;Piotr;POL;J3;E;No;No;No;56789;",
                                            "Scorer=NOVAK;Jan;CZE;S1;E;Yes;No;No;45678;",
                                            "Homologator=LINDQVIST;Eva;SWE;H1;E;Yes;No;No;67890;"};
    // The officials file of the data folder is read on every load (the suggestions of the names).
    bench::ShowElement<TFormJury>(state, etOfficials, lines, [](const TFormJury &editor) {
        return !editor.Officials().Empty();
    });
}
BENCHMARK(BM_ShowOfficialsElement)->Unit(benchmark::kMillisecond);

void BM_ShowNoteElement(benchmark::State &state)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back("Line " + std::to_string(i + 1)
                        + " of the note: the boat path was checked with the judges at the dock.");
    bench::ShowElement<TFormNote>(state, etNote, lines, [](const TFormNote &editor) {
        return editor.MemoNote()->document()->blockCount() == 40;
    });
}
BENCHMARK(BM_ShowNoteElement)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunQtBenchmarks<QApplication>(argc, argv); }
