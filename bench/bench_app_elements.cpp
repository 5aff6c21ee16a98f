// Showing the light elements as the user does: the editor made and loaded (for an officials list
// the discipline's officials file read too), shown and painted.

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include "HomologationElement.h"
#include "IniHomologation.h"
#include "MemorySettingsStore.h"
#include "dossier/TFormNote.h"
#include "officials/TFormJury.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QWidget>

#include <memory>

using namespace zandavo;

namespace {

// Shows one element in a fresh window the size of the main window's element pane, as the main
// window does on a switch: editor made, services handed over, loaded, shown, painted.
template <class Editor, class Check>
void ShowElement(benchmark::State &state, TElementType kind,
                 const std::vector<std::string> &lines, Check check)
{
    TMemorySettingsStore store;
    TDataFolderCandidates where;
    where.buildTreeDataFolder = ZANDAVO_SOURCE_DATA;
    TIniHomologation ini(store, where);
    THomologationElement element(nullptr, "Element");
    element.SetKind(kind);
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->resize(1000, 640);
        auto *editor = new Editor(&element, window.get());
        editor->SetServices({&ini, nullptr, nullptr});
        editor->LoadFromLines(lines);
        window->show();
        QApplication::processEvents();
        if (!check(*editor)) {
            state.SkipWithError("the element was not loaded");
            break;
        }
    }
}

void BM_ShowOfficialsElement(benchmark::State &state)
{
    const std::vector<std::string> lines = {
        "CJ=SMITH;Anna;GBR;J1;E;Yes;No;Yes;12345;",
        "Judge1=ROSSI;Marco;ITA;J2;E;Yes;No;No;23456;",
        "Judge2=MARTIN;Lea;FRA;J3;E;No;No;No;34567;",
        "Judge3=KOWALSKI;Piotr;POL;J3;E;No;No;No;56789;",
        "Scorer=NOVAK;Jan;CZE;S1;E;Yes;No;No;45678;",
        "Homologator=LINDQVIST;Eva;SWE;H1;E;Yes;No;No;67890;"};
    // The officials file of the data folder is read on every load (the suggestions of the names).
    ShowElement<TFormJury>(state, etOfficials, lines,
                           [](const TFormJury &editor) { return !editor.Officials().Empty(); });
}
BENCHMARK(BM_ShowOfficialsElement)->Unit(benchmark::kMillisecond);

void BM_ShowNoteElement(benchmark::State &state)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back("Line " + std::to_string(i + 1)
                        + " of the note: the boat path was checked with the judges at the dock.");
    ShowElement<TFormNote>(state, etNote, lines, [](const TFormNote &editor) {
        return editor.MemoNote()->document()->blockCount() == 40;
    });
}
BENCHMARK(BM_ShowNoteElement)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunQtBenchmarks<QApplication>(argc, argv); }
