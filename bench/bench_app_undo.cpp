// One undo of a survey edit in the main window: the element's lines put back, the survey editor
// reloaded from them and the survey recalculated, the grids brought up to date.

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include "../tests/core/SyntheticSurvey.h"
#include "HomoDossier.h"
#include "IniHomologation.h"
#include "MemorySettingsStore.h"
#include "SurveyElement.h"
#include "TEditHistory.h"
#include "TFormH.h"
#include "TMainForm.h"
#include "dialogs/TScriptedDialogs.h"
#include "grid/TzqStringGrid.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace zandavo;

namespace {

void BM_UndoSurveyEdit(benchmark::State &state)
{
    // The largest course (8-buoy slalom read from three stations) in a file of its own.
    QTemporaryDir dir;
    QByteArray text = "[Course]\r\nElement=etClassicSlalomCourse8\r\n";
    for (const std::string &line : synth::EightBuoyThreeStationSurvey().SaveToLines())
        text += QByteArray::fromStdString(line) + "\r\n";
    QFile file(dir.filePath("lake.hom"));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0)
        state.SkipWithError("no file");
    file.close();

    TMemorySettingsStore store;
    TIniHomologation ini(store);
    QSettings places(dir.filePath("places.ini"), QSettings::IniFormat);
    TScriptedDialogs dialogs;
    TMainForm form(ini, places, &dialogs);
    form.resize(1366, 768);
    form.show();
    if (!form.OpenFile(dir.filePath("lake.hom")))
        state.SkipWithError("not opened");
    auto *editor = qobject_cast<TFormH *>(form.ShownEditor());
    if (!editor) {
        state.SkipWithError("no survey editor");
        return;
    }
    QApplication::processEvents();

    // One committed cell edit, as the user makes it.
    TzqStringGrid *grid = editor->PointsGrid();
    const int row = editor->RowOfPoint(editor->Survey().FindPoint("B1"));
    grid->GridModel()->SetCells(1, row, QStringLiteral("51.2345"));
    emit grid->ChangeCells(1, row, 1, 1);
    form.History().Commit();
    if (form.History().Stack().count() != 1)
        state.SkipWithError("no step");

    for (auto _ : state) {
        form.History().Undo();
        benchmark::DoNotOptimize(editor->Survey().checkedCount);
        state.PauseTiming();
        form.History().Redo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoSurveyEdit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunQtBenchmarks<QApplication>(argc, argv); }
