/*
 * Implements the best-stations command. It reads one input file, one element name and an output
 * target, then loads that element for editing and requires it to be a three-station survey.
 * ChooseBestStations picks the stations for each point, and UpdateResults recomputes the results.
 * A tab-separated report is built from every point that received a station set. The survey is then
 * stored back into the dossier, and the dossier is saved to the target. The report is printed only
 * when the saved file is not itself going to the standard output.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CliSupport.h"
#include "Commands.h"
#include "HomoDossier.h"
#include "PointsHomo.h"
#include "SurveyEditing.h"
#include "SurveyElement.h"
#include "SurveyLoading.h"
#include "TFileText.h"

namespace zandavo::cli {

int CommandBestStations(const QStringList &arguments)
{
    TCommandLine commandLine(
        QStringLiteral("best-stations"),
        QStringLiteral("Chooses, for every point of a three-station survey whose error circle is "
                       "above 10 cm, the pair of stations that gives the best course, and writes "
                       "the file with these choices. Prints each choice: point, stations, "
                       "circle in metres."),
        QStringLiteral("FILE.hom --element NAME -o OUT.hom"));
    commandLine.AddElementOption(QStringLiteral("The survey element to work on."));
    commandLine.AddOutputOption(QStringLiteral("The file to write."), QStringLiteral("OUT.hom"));
    // Exactly one positional argument is accepted (minimum 1, maximum 1). A false return ends the
    // command with exit code 0 and does no work.
    if (!commandLine.Parse(arguments, 1, 1))
        return 0;
    const QString target = commandLine.Output();
    const QStringList names = commandLine.ElementNames();
    // Exactly one non-empty --element value is accepted. No name, two names or an empty name throw
    // a TCliError.
    if (names.size() != 1 || names.front().isEmpty())
        throw TCliError(QStringLiteral("best-stations needs one element: --element NAME"));
    const QString elementName = names.front();

    const QString source = commandLine.Arguments().at(0);
    const auto dossier = OpenDossier(source);
    const TSurveyToChange change = ReadSurveyToChange(*dossier, source, elementName);
    TSurveyElement &survey = *change.survey;
    // Station choice applies only to the three-station mode, so any other mode is rejected before
    // the survey is changed.
    if (survey.mode != hm3Stations)
        throw TCliError(QStringLiteral("\"%1\" is not surveyed from 3 stations").arg(elementName));

    ChooseBestStations(survey);
    // Positions and results from the readings with the chosen stations, as after the command.
    survey.UpdateResults();

    std::string report;
    // Course points without a chosen set (TStationSet::None) are skipped, so the report lists only
    // the choices that were made.
    for (int point : PointsOfCourse(survey.courseType, false)) {
        const TPointData &p = survey.points[point];
        if (p.stations == TStationSet::None)
            continue;
        char circle[32];
        // The circle gets three decimals, so 0.12345 prints as 0.123.
        std::snprintf(circle, sizeof circle, "%.3Lf", p.circle);
        report += TFileText::ToUtf8(PointLabel(point)) + '\t';
        report += StationSetText(p.stations);
        report += std::string("\t") + circle + '\n';
    }

    // StoreSurvey must come before SaveDossier; otherwise the saved file would lack the new
    // station choices.
    StoreSurvey(change);
    SaveDossier(*dossier, target);
    // With the file on the standard output, the written choices are the report.
    if (target != kStandardStream)
        WriteStdout(report);
    return 0;
}

} // namespace zandavo::cli
