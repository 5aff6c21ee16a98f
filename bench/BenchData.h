#pragma once

// Inputs shared by the benchmarks and the instruction-count workloads, so that both measure the
// same thing.

#include <random>
#include <string>
#include <vector>

#include "../tests/core/SyntheticSurvey.h"
#include "DossierForm.h"
#include "DossierFormDef.h"
#include "DossierTemplates.h"
#include "HomoDossier.h"
#include "PointsHomo.h"
#include "SurveyPositions.h"

namespace zandavo::bench {

// The largest course (8-buoy slalom read from three stations) with station 3 misreading every
// point by what gives it an error circle of about 30 cm, so the best-station search works on
// every point. `everyCircleAbove10cm` says whether that came out so.
struct TBestStationsSurvey {
    TSurveyElement element;
    bool everyCircleAbove10cm = true;
};

inline TBestStationsSurvey BestStationsSurvey()
{
    TSurveyElement e = synth::EightBuoyThreeStationSurvey();
    const std::vector<int> points = PointsOfCourse(ctClassicSlalom8, false);
    TSurveyElement probe = e;
    for (int index : points)
        if (!IsStationPoint(index))
            probe.points[index].reading[2] += 0.001L;
    ComputePositions(probe);
    for (int index : points)
        if (!IsStationPoint(index))
            e.points[index].reading[2] += 0.001L * 0.30L / probe.points[index].circle;
    ComputePositions(e);
    TBestStationsSurvey survey{e};
    for (int index : points)
        if (!IsStationPoint(index) && !(e.points[index].circle > 0.1L))
            survey.everyCircleAbove10cm = false;
    return survey;
}

// The station set the search chose for each point of the course in catalogue order, stations
// left out, as one digit each (3 = stations 1-2, 5 = 1-3, 6 = 2-3).
inline std::string ChosenStations(const TSurveyElement &e)
{
    std::string chosen;
    for (int index : PointsOfCourse(e.courseType, false))
        if (!IsStationPoint(index))
            chosen += char('0' + int(e.points[index].stations));
    return chosen;
}

// What the search chooses on BestStationsSurvey(). With 30 cm circles the closest call between
// two pairs differs by 0.2 in the deviation sum, far above what 53-bit arithmetic (valgrind's)
// changes, so the answer is the same natively and under the instruction counts.
inline constexpr const char *kBestStationsChoices = "33333336333333333333333355665555335635";

// The text of a document of about 10 MB: 3300 elements of the usual kinds with 60 content lines
// each, shaped like survey readings (always the same, from a fixed seed).
inline std::string TenMegabyteDossierText()
{
    const TElementType kinds[] = {etClassicSlalomCourse, etClassicJumpCourse, etNote,
                                  etClassicTrickCourse};
    THomologationDossier dossier;
    std::mt19937 random(42);
    for (int e = 0; e < 3300; ++e) {
        THomologationElement *element =
            dossier.AddElement("Element " + std::to_string(e), kinds[e % 4]);
        for (int l = 0; l < 60; ++l) {
            std::string line = "P";
            line += std::to_string(l) + "=" + std::to_string(random() % 400000) + ".";
            line += std::to_string(random() % 100000) + ";" + std::to_string(random() % 400);
            line += ".1234;" + std::to_string(random() % 400) + ".5678;0.25;1.10;0;0;0";
            element->Lines().push_back(std::move(line));
        }
    }
    return dossier.WriteText();
}

// A 2026 dossier filled in as a homologator does, in its stored form (dossier and notice lines),
// its templates read from the data folder given (ending in a slash).
inline std::vector<std::string> FilledDossier2026(const std::string &dataFolder)
{
    TDossierForm form(DossierForm2026(), etClassicDossier2026);
    form.Load({}, [&] {
        return ReadDossierTemplates(DossierForm2026(), etClassicDossier2026,
                                    TDataFolders({dataFolder}));
    });
    for (int i = 0; i < form.FieldCount(); ++i) {
        const TDossierFieldDef &f = form.Field(i);
        if (f.kind == TDossierFieldKind::fkText && !(f.flags & ffComputed))
            form.SetValue(i, f.width >= 10 ? "Lakeside" : "1.80");
        else if (f.kind != TDossierFieldKind::fkText && f.kind != TDossierFieldKind::fkDate)
            form.SetChoice(i, 0);
    }
    form.SetMemo(dmRemarks, {"Calm water all week.", "Ramp checked twice."});
    std::vector<std::string> lines;
    form.Save(lines);
    return lines;
}

} // namespace zandavo::bench
