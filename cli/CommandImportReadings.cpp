/*
 * Imports the sightings of a total-station job into the readings of one survey element and saves
 * the whole .hom file to the output. After the options are parsed, the element is read for change
 * and refused when its mode and course type take no import. Next the job is read in the survey's
 * unit, and the set-ups are mapped to stations, either from --station-map or as ApplyImport's
 * planner proposes. PlanImport then decides what is used; every unused line is printed as a
 * warning before the plan is applied. Results are recomputed and stored, and the exit code is 1
 * only if some unused line is flagged as skipped.
 */
#include "CliSupport.h"
#include "Commands.h"
#include "FileBytes.h"
#include "HomoDossier.h"
#include "ReadingsImport.h"
#include "RecordedJob.h"
#include "SurveyElement.h"
#include "SurveyLoading.h"
#include "TFileText.h"

#include <memory>
#include <string>
#include <vector>

namespace zandavo::cli {

namespace {

// Parses a comma list with one station number per set-up, each item trimmed. For example "1, 0,2"
// with 3 set-ups gives {1,0,2}, and the set-up given 0 is not imported. "1,2" with 3 set-ups fails
// the count check, and an empty item such as "1,,2" fails the number check.
std::vector<int> StationMap(const QString &text, std::size_t setups)
{
    std::vector<int> stations;
    for (const QString &item : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int station = item.trimmed().toInt(&ok);
        if (!ok || station < 0 || station > 3)
            throw TCliError(QStringLiteral("--station-map: '%1' is not a station 0 to 3 (0: "
                                           "the set-up is not imported)")
                                .arg(item));
        stations.push_back(station);
    }
    if (stations.size() != setups)
        throw TCliError(QStringLiteral("--station-map gives %1 stations; the job has %2 set-ups")
                            .arg(stations.size())
                            .arg(setups));
    return stations;
}

// Only the exact lowercase words are matched. The option's default "first" means an absent
// --repeat gives First.
TRepeatChoice RepeatChoice(const QString &text)
{
    if (text == QLatin1String("first"))
        return TRepeatChoice::First;
    if (text == QLatin1String("last"))
        return TRepeatChoice::Last;
    if (text == QLatin1String("mean"))
        return TRepeatChoice::Mean;
    throw TCliError(QStringLiteral("--repeat: '%1' is not first, last or mean").arg(text));
}

} // namespace

int CommandImportReadings(const QStringList &arguments)
{
    TCommandLine commandLine(
        QStringLiteral("import-readings"),
        QStringLiteral(
            "Imports the sightings of a job recorded in a total station (Leica GSI-8 or GSI-16, "
            "SDR33, or a CSV file whose header names the columns station, point, hz, v, sd, hd) "
            "into the readings of a survey element, as Element > Import readings does, and "
            "writes the file. Set-ups go to stations 1, 2, 3 in the order of the file (Polar: "
            "the first set-up) unless --station-map says otherwise. Every line of the job that "
            "was not used is named on stderr with its reason; a sighting or a damaged record left "
            "out "
            "makes the exit code 1."),
        QStringLiteral("FILE.hom --element NAME JOB [--station-map 1,2,3] "
                       "[--repeat first|last|mean] -o OUT.hom"));
    commandLine.AddElementOption(QStringLiteral("The survey element that takes the readings."));
    commandLine.AddOutputOption(QStringLiteral("The file to write."), QStringLiteral("OUT.hom"));
    const QCommandLineOption stationMapOption(
        QStringList{QStringLiteral("station-map")},
        QStringLiteral("The station of each set-up of the job, in file order (0: not imported)."),
        QStringLiteral("LIST"));
    const QCommandLineOption repeatOption(
        QStringList{QStringLiteral("repeat")},
        QStringLiteral("A point sighted more than once from a station: the first sighting, the "
                       "last, or the mean (angles averaged on the circle). Default: first."),
        QStringLiteral("first|last|mean"), QStringLiteral("first"));
    commandLine.AddOption(stationMapOption);
    commandLine.AddOption(repeatOption);
    // Takes exactly two positional arguments, the .hom file and the job file. A false result ends
    // with exit code 0.
    if (!commandLine.Parse(arguments, 2, 2))
        return 0;
    const QStringList names = commandLine.ElementNames();
    if (names.size() != 1 || names.front().isEmpty())
        throw TCliError(QStringLiteral("import-readings needs one element: --element NAME"));
    const QString source = commandLine.Arguments().at(0);
    const QString jobFile = commandLine.Arguments().at(1);
    // The repeat word is checked before the dossier is opened, so a bad value fails without
    // reading any file.
    const TRepeatChoice repeat = RepeatChoice(commandLine.Parser().value(repeatOption));

    const auto dossier = OpenDossier(source);
    const TSurveyToChange change = ReadSurveyToChange(*dossier, source, names.front());
    TSurveyElement &survey = *change.survey;
    // An empty refusal text means this mode and course type accept an import.
    const std::string refusal = ImportRefusal(survey.mode, survey.courseType);
    if (!refusal.empty())
        throw TCliError(
            QStringLiteral("\"%1\": %2").arg(names.front(), QString::fromStdString(refusal)));

    // The job is decoded in the survey's unit, and the file name goes through FileNameBytes before
    // the bytes are read.
    const TRecordedJob job = ReadRecordedJob(ReadFileBytes(FileNameBytes(jobFile)), survey.unit);
    if (!job.Ok())
        throw TCliError(QStringLiteral("%1: %2").arg(jobFile, TFileText::ToDisplay(job.error)));
    TImportChoices choices;
    choices.repeat = repeat;
    // An explicit map must give exactly one entry per set-up of the job. Without it, the stations
    // proposed for the survey's mode are used.
    choices.stations =
        commandLine.Parser().isSet(stationMapOption)
            ? StationMap(commandLine.Parser().value(stationMapOption), job.setups.size())
            : ProposedStations(job, survey.mode);
    const TImportPlan plan = PlanImport(job, survey, choices);
    bool skipped = false;
    for (const TJobLine &line : plan.unused) {
        // Every unused line is printed, but only those flagged skipped make the exit code 1. For
        // example, two unused lines with one of them skipped print two warnings and return 1.
        skipped = skipped || line.skipped;
        // The warning form is "JOB: line N: reason", followed by ": text" only when the line's
        // text is not empty.
        PrintWarning(jobFile.toStdString() + ": line " + std::to_string(line.line) + ": "
                     + TFileText::ToUtf8(line.reason)
                     + (line.text.empty() ? std::string() : ": " + TFileText::ToUtf8(line.text)));
    }

    // The plan is applied first, then buoy diameters are defaulted and results updated.
    // StoreSurvey puts the changed survey back into the dossier before it is saved.
    ApplyImport(survey, plan);
    // Buoys read in Polar take their default diameters, as in the editor.
    survey.ApplyDefaultBuoyDiameters();
    survey.UpdateResults();
    StoreSurvey(change);
    SaveDossier(*dossier, commandLine.Output());
    return skipped ? 1 : 0;
}

} // namespace zandavo::cli
