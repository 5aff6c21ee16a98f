// The survey editor as the user feels it: one committed cell edit of the largest course (reading
// stored, recalculation, grids brought up to date) and showing a survey element (editor made,
// loaded, first results).

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include "../tests/core/SyntheticSurvey.h"
#include "HomologationElement.h"
#include "SurveyElement.h"
#include "TFormH.h"
#include "grid/TzqStringGrid.h"

#include <QApplication>
#include <QWidget>

#include <memory>

using namespace zandavo;

namespace {

// An 8-buoy slalom read from three stations: the course with the most points and measures.
std::vector<std::string> LargestCourse()
{
    const TSurveyElement e = synth::EightBuoyThreeStationSurvey();
    return e.SaveToLines();
}

struct TEditorWindow {
    THomologationElement element{nullptr, "Course"};
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TFormH *editor = nullptr;

    TEditorWindow() { element.SetKind(etClassicSlalomCourse8); }
    void Open(const std::vector<std::string> &lines)
    {
        editor = new TFormH(&element, window.get(), ctClassicSlalom8);
        editor->LoadFromLines(lines);
    }
};

void BM_CommitCellEdit(benchmark::State &state)
{
    TEditorWindow w;
    w.Open(LargestCourse());
    w.window->resize(1000, 640);
    w.window->show();
    QApplication::processEvents();
    TzqStringGrid *grid = w.editor->PointsGrid();
    const int row = w.editor->RowOfPoint(w.editor->Survey().FindPoint("B1"));
    const QString values[2] = {QStringLiteral("51.1234"), QStringLiteral("51.2345")};
    int i = 0;
    for (auto _ : state) {
        // What committing an in-place edit does: the cell takes the text and the grid says so.
        grid->GridModel()->SetCells(1, row, values[i++ & 1]);
        emit grid->ChangeCells(1, row, 1, 1);
        benchmark::DoNotOptimize(w.editor->Survey().checkedCount);
    }
}
BENCHMARK(BM_CommitCellEdit)->Unit(benchmark::kMillisecond);

void BM_ShowSurveyElement(benchmark::State &state)
{
    const std::vector<std::string> lines = LargestCourse();
    for (auto _ : state) {
        TEditorWindow w;
        w.window->resize(1000, 640);
        w.Open(lines);
        w.window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(w.editor->MesuresGrid()->RowCount());
    }
}
BENCHMARK(BM_ShowSurveyElement)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunQtBenchmarks<QApplication>(argc, argv); }
