// Position solving and the best-station search on the largest course: an 8-buoy slalom with every
// point read from three stations.

#include <benchmark/benchmark.h>

#include "BenchData.h"
#include "BestStations.h"
#include "SurveyPositions.h"

using namespace zandavo;
using namespace zandavo::synth;

namespace {

// Each iteration solves the same element again, so the timing covers a full three-station solve
// with no setup.
void BM_ComputePositionsThreeStations(benchmark::State &state)
{
    TSurveyElement e = EightBuoyThreeStationSurvey();
    for (auto _ : state) {
        ComputePositions(e);
        benchmark::DoNotOptimize(e.points[36].x);
    }
}
BENCHMARK(BM_ComputePositionsThreeStations)->Unit(benchmark::kMicrosecond);

void BM_BestStationsEveryCircleAbove10cm(benchmark::State &state)
{
    bench::TBestStationsSurvey prepared = bench::BestStationsSurvey();
    // A circle of 10 cm or less would let the search pass over that point, so the timing would not
    // cover every point and the run is skipped.
    if (!prepared.everyCircleAbove10cm) {
        state.SkipWithError("a circle is not above 10 cm");
        return;
    }
    TSurveyElement &e = prepared.element;
    int searched = 0;
    for (auto _ : state) {
        searched = ComputePositions(e, TComputeKind::BestStations);
        benchmark::DoNotOptimize(searched);
    }
    // Checked after timing: a run whose search chose other station sets than kBestStationsChoices
    // is reported as an error, not as a result.
    if (bench::ChosenStations(e) != bench::kBestStationsChoices)
        state.SkipWithError("the search chose other stations than it should");
    // The count ComputePositions returned in BestStations mode, from the last iteration.
    state.counters["points"] = searched;
}
BENCHMARK(BM_BestStationsEveryCircleAbove10cm)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
