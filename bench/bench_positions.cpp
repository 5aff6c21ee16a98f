// Position solving and the best-station search on the largest course: an 8-buoy slalom with every
// point read from three stations.

#include <benchmark/benchmark.h>

#include "../tests/core/SyntheticSurvey.h"
#include "BestStations.h"
#include "SurveyPositions.h"

using namespace zandavo;
using namespace zandavo::synth;

namespace {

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
    TSurveyElement e = EightBuoyThreeStationSurvey();
    // Station 3 misreads every point, each by what gives it an error circle of about 15 cm.
    const std::vector<int> points = PointsOfCourse(ctClassicSlalom8, false);
    TSurveyElement probe = e;
    for (int index : points)
        if (!IsStationPoint(index))
            probe.points[index].reading[2] += 0.001L;
    ComputePositions(probe);
    for (int index : points)
        if (!IsStationPoint(index))
            e.points[index].reading[2] += 0.001L * 0.15L / probe.points[index].circle;
    ComputePositions(e);
    int below = 0;
    for (int index : points)
        if (!IsStationPoint(index) && !(e.points[index].circle > 0.1L))
            ++below;
    if (below != 0) {
        state.SkipWithError("a circle is not above 10 cm");
        return;
    }
    int searched = 0;
    for (auto _ : state) {
        searched = ComputePositions(e, kComputeBestStations);
        benchmark::DoNotOptimize(searched);
    }
    state.counters["points"] = searched;
}
BENCHMARK(BM_BestStationsEveryCircleAbove10cm)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
