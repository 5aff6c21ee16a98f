// A full recalculation of the largest course: an 8-buoy slalom with every point read from three
// stations (positions, course frame, every measure, statuses and counters), and the results table
// the editor builds from it.

#include <benchmark/benchmark.h>

#include "../tests/core/SyntheticSurvey.h"
#include "SurveyEvaluation.h"
#include "SurveyResults.h"

using namespace zandavo;
using namespace zandavo::synth;

namespace {

void BM_RecalculateEightBuoyThreeStations(benchmark::State &state)
{
    TSurveyElement e = EightBuoyThreeStationSurvey();
    for (auto _ : state) {
        CalculateResults(e);
        benchmark::DoNotOptimize(e.checkedCount);
    }
    if (e.checkedCount == 0)
        state.SkipWithError("nothing was checked");
}
BENCHMARK(BM_RecalculateEightBuoyThreeStations)->Unit(benchmark::kMicrosecond);

// The evaluation alone, as the best-station search repeats it: course frame, every measure, then
// the statuses.
void BM_EvaluateCourseAndFillResults(benchmark::State &state)
{
    TSurveyElement solved = EightBuoyThreeStationSurvey();
    solved.UpdateResults();
    TSurveyElement e = solved;
    for (auto _ : state) {
        // Already in the course frame: evaluating again turns nothing.
        EvaluateCourse(e);
        FillResults(e);
        benchmark::DoNotOptimize(e.checkedCount);
    }
}
BENCHMARK(BM_EvaluateCourseAndFillResults)->Unit(benchmark::kMicrosecond);

void BM_BuildResultsTable(benchmark::State &state)
{
    TSurveyElement e = EightBuoyThreeStationSurvey();
    e.UpdateResults();
    for (auto _ : state) {
        TResultsTable table = BuildResultsTable(e);
        benchmark::DoNotOptimize(table.rows.data());
    }
}
BENCHMARK(BM_BuildResultsTable)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
