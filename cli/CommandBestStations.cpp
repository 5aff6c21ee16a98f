#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CliSupport.h"
#include "Commands.h"
#include "HomoDossier.h"
#include "PointsHomo.h"
#include "SurveyElement.h"
#include "SurveyLoading.h"
#include "SurveyPositions.h"
#include "SurveyResults.h"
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
    const QCommandLineOption elementOption({QStringLiteral("e"), QStringLiteral("element")},
                                           QStringLiteral("The survey element to work on."),
                                           QStringLiteral("NAME"));
    commandLine.AddOption(elementOption);
    commandLine.AddOutputOption(QStringLiteral("The file to write."), QStringLiteral("OUT.hom"));
    if (!commandLine.Parse(arguments, 1, 1))
        return 0;
    const QString target = commandLine.Output();
    const QString elementName = commandLine.Parser().value(elementOption);
    if (elementName.isEmpty())
        throw TCliError(QStringLiteral("best-stations needs the element: --element NAME"));

    const auto dossier = OpenDossier(commandLine.Arguments().at(0));
    const std::optional<std::string> name = TFileText::TryToFile(elementName);
    const int index = name ? dossier->IndexOfName(*name) : -1;
    if (index < 0)
        throw TCliError(QStringLiteral("no element named \"%1\"").arg(elementName));
    THomologationElement &element = dossier->Element(index);
    const int course = CourseTypeOfElementOrdinal(element.Kind());
    if (course < 0)
        throw TCliError(QStringLiteral("\"%1\" is not a course survey").arg(elementName));

    // Read as the editor reads it, with the survey defaults of the program settings.
    std::vector<std::string> warnings;
    const std::unique_ptr<TSurveyElement> read =
        ReadSurveyElement(element, ProgramSurveyDefaults(), &warnings);
    TSurveyElement &survey = *read;
    // Writing back an element that was not fully read would lose what was not understood.
    for (const std::string &warning : warnings)
        throw TCliError(QStringLiteral("\"%1\": %2 (nothing written)")
                            .arg(elementName, TFileText::ToDisplay(warning)));
    if (survey.mode != hm3Stations)
        throw TCliError(QStringLiteral("\"%1\" is not surveyed from 3 stations").arg(elementName));

    ComputePositions(survey, kComputeBestStations);
    // Positions and results from the readings with the chosen stations, as after the command.
    survey.recalcNeeded = true;
    Recalculate(survey);

    std::string report;
    for (int point : PointsOfCourse(survey.courseType, false)) {
        const TPointData &p = survey.points[point];
        if (p.stations == 0)
            continue;
        char circle[32];
        std::snprintf(circle, sizeof circle, "%.3Lf", p.circle);
        report += TFileText::ToUtf8(PointLabel(point)) + '\t';
        report += StationSetText(p.stations);
        report += std::string("\t") + circle + '\n';
    }

    std::vector<std::string> lines = survey.SaveToLines();
    if (lines != element.Lines()) {
        element.Lines() = std::move(lines);
        element.SetModified(true);
    }
    dossier->SaveToFile(FileNameBytes(target));
    WriteStdout(report);
    return 0;
}

} // namespace zandavo::cli
