/*
 * Imports a point file into one course survey element of a .hom file and writes the whole file to
 * the output. First it validates the options and selects exactly one element whose kind has a
 * course type without meter tables. It then reads that element into a TSurveyElement and parses
 * the point file against the element's course type. Next it settles which line wins for a point
 * named twice, applies the points and dates an undated survey. Every refusal is a TCliError thrown
 * before SaveDossier, so a refused import leaves the target unwritten. Only after saving is the
 * import report printed, to stdout or to stderr.
 */
#include <QDateTime>
#include <QFile>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CliSupport.h"
#include "Commands.h"
#include "CourseTypeTable.h"
#include "HomoDossier.h"
#include "PointFileImport.h"
#include "PointsHomo.h"
#include "SurveyDateTime.h"
#include "SurveyElement.h"
#include "SurveyLoading.h"
#include "TFileText.h"

namespace zandavo::cli {

namespace {

// Loads the whole point file as raw bytes; parsing and any charset handling are left to
// ReadPointFile. A file that cannot be opened becomes an error naming it and Qt's reason, before
// anything is written.
QByteArray ReadPointFileBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw TCliError(QStringLiteral("%1: cannot be read: %2").arg(fileName, file.errorString()));
    return file.readAll();
}

// The line of a point named twice, as --duplicates says; without it such a file is refused.
TDuplicateChoice DuplicateChoice(const std::vector<TDuplicatePoint> &duplicates,
                                 const QString &given, const QString &pointFile)
{
    // The given value has already been checked to be empty, "first" or "last", so only those three
    // cases reach this function.
    if (given == QLatin1String("first"))
        return TDuplicateChoice::First;
    // With no duplicated points, Last is returned whatever was given, even with --duplicates
    // missing. In that case the choice has no line to pick between.
    if (given == QLatin1String("last") || duplicates.empty())
        return TDuplicateChoice::Last;
    // This is reached only when points are duplicated and --duplicates was not given; the message
    // lists the duplicated points.
    throw TCliError(QStringLiteral("%1: points named on more than one line: %2; choose "
                                   "--duplicates first or --duplicates last (nothing written)")
                        .arg(pointFile, TFileText::ToDisplay(DuplicatePointsText(duplicates))));
}

} // namespace

int CommandImportPoints(const QStringList &arguments)
{
    TCommandLine commandLine(
        QStringLiteral("import-points"),
        QStringLiteral("Imports a point file (a header line naming the columns, one point per "
                       "line, \";\" or \",\" between the fields) into a survey element as a file "
                       "dropped on the survey editor, and prints what was imported, cleared, left "
                       "unchanged and skipped."),
        QStringLiteral("FILE.hom --element NAME POINTS -o OUT.hom [--duplicates first|last] "
                       "[--force]"));
    commandLine.AddElementOption(QStringLiteral("The survey element to import into."));
    const QCommandLineOption duplicatesOption(
        QStringList{QStringLiteral("duplicates")},
        QStringLiteral("Which line of a point named more than once is imported: first or last "
                       "(required when the file has such points)."),
        QStringLiteral("first|last"));
    commandLine.AddOption(duplicatesOption);
    commandLine.AddOutputOption(QStringLiteral("The file to write."), QStringLiteral("OUT.hom"));
    commandLine.AddForceOption();
    // Takes exactly two positional arguments: the .hom file and the point file. A false result
    // ends the command with exit code 0 and does nothing else.
    if (!commandLine.Parse(arguments, 2, 2))
        return 0;
    const QString given = commandLine.Parser().value(duplicatesOption);
    // The value is checked before any file is opened. An empty value means the option was absent,
    // which DuplicateChoice resolves later.
    if (!given.isEmpty() && given != QLatin1String("first") && given != QLatin1String("last"))
        throw TCliError(QStringLiteral("--duplicates takes first or last, not \"%1\"").arg(given));
    const QString target = commandLine.Output();
    const QStringList names = commandLine.ElementNames();
    // Exactly one non-empty --element is accepted; both a repeated option and an empty name are
    // refused.
    if (names.size() != 1 || names.front().isEmpty())
        throw TCliError(QStringLiteral("import-points needs one element: --element NAME"));

    const QString source = commandLine.Arguments().at(0);
    const QString pointFile = commandLine.Arguments().at(1);
    const auto dossier = OpenDossier(source);
    // The overwrite check runs on the opened dossier before the element is changed, with --force
    // passed through.
    RefuseIncompleteOverwrite(*dossier, source, target, commandLine.Force());
    // Only kinds with a course type whose CourseTypeInfo has no meter tables are accepted. With
    // one name given, front() takes that element's index.
    const int index = SelectElements(
                          *dossier, source, names,
                          [](const THomologationElement &e) {
                              const auto c = CourseTypeOf(e.Kind());
                              return c && !CourseTypeInfo(*c).meterTables;
                          },
                          QStringLiteral("a course survey (meter tables take no point file)"))
                          .front();
    THomologationElement &element = dossier->Element(index);

    std::vector<std::string> warnings;
    // Warnings are collected while the element is read, and the loop below throws at the first
    // one, so only that one is reported.
    const std::unique_ptr<TSurveyElement> survey =
        ReadSurveyElement(element, ProgramSurveyDefaults(), &warnings);
    // Writing back an element that was not fully read would lose what was not understood.
    for (const std::string &warning : warnings)
        throw TCliError(QStringLiteral("\"%1\": %2 (nothing written)")
                            .arg(names.front(), TFileText::ToDisplay(warning)));

    const QByteArray bytes = ReadPointFileBytes(pointFile);
    // The byte view spans exactly bytes.size() bytes, and the element's course type is passed so
    // the file is read for that course.
    const TPointFileReading reading =
        ReadPointFile(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                      survey->courseType);
    if (!reading.ok)
        throw TCliError(QStringLiteral("%1: the points cannot be imported: %2 (nothing written)")
                            .arg(pointFile, TFileText::ToDisplay(EnglishText(reading.error))));
    // Duplicates are found in the parsed file itself, before any point reaches the survey.
    const TDuplicateChoice choice =
        DuplicateChoice(DuplicatePoints(reading.file), given, pointFile);
    const TPointImport import = ApplyPointFile(*survey, reading.file, choice);
    if (survey->surveyDateTime == 0) { // as the editor: the first readings date the survey
        // The local time of the machine is used, to the second, and only when the stored date is
        // 0.
        const QDateTime now = QDateTime::currentDateTime();
        survey->surveyDateTime =
            EncodeDateTime(now.date().year(), now.date().month(), now.date().day(),
                           now.time().hour(), now.time().minute(), now.time().second());
    }

    // The element's stored lines are replaced by the survey's own serialization and the element is
    // flagged as modified before the dossier is saved.
    element.Lines() = survey->SaveToLines();
    element.SetModified(true);
    SaveDossier(*dossier, target);

    // Each report line is turned into UTF-8 and ended with a newline, then all of them are written
    // in one call.
    std::string report;
    for (const TText &line : PointImportReport(import))
        report += TFileText::ToUtf8(EnglishText(line)) + '\n';
    // With the file on the standard output, the report goes to the standard error.
    if (target == kStandardStream)
        std::fputs(report.c_str(), stderr);
    else
        WriteStdout(report);
    return 0;
}

} // namespace zandavo::cli
