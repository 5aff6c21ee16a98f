/*
 * Holds the shared machinery of the command-line tool's commands. TCommandLine wraps one
 * QCommandLineParser per command, adds the shared -o, --force and -e options and checks the
 * argument count, throwing TCliError for any wrong input. The other helpers open a .hom document
 * from a file or the standard input, refuse to write over a source that was read in part, and save
 * to a file or the standard output. RunWriteBack chains these in a fixed order: parse, output
 * name, open, refuse, change, save. SelectElements and ReadSurveyToChange find elements by name,
 * and StoreSurvey writes a changed survey back into its element.
 */
#include "CliSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "AtomicFileWriter.h"
#include "FileBytes.h"
#include "HomoDossier.h"
#include "IniHomologation.h"
#include "QtSettingsStore.h"
#include "SurveyElement.h"
#include "SurveyLoading.h"
#include "TFileName.h"
#include "TFileText.h"

namespace zandavo::cli {

// usage_ reads, for example, "zandavo-cli check FILE.hom" and is quoted when Parse finds too few
// arguments.
TCommandLine::TCommandLine(const QString &command, const QString &summary, const QString &syntax)
    : command_(command), usage_(QStringLiteral("zandavo-cli %1 %2").arg(command, syntax))
{
    parser_.setApplicationDescription(summary);
    parser_.addHelpOption();
    // The command name is the first argument; declaring it puts it into the usage line.
    parser_.addPositionalArgument(command, QStringLiteral("The command."), command);
    // The nameless positional declares no argument of its own; its syntax text only puts the
    // command's arguments after the command in the usage line.
    parser_.addPositionalArgument(QString(), QString(), syntax);
}

void TCommandLine::AddOutputOption(const QString &description, const QString &valueName)
{
    // Until this runs, output_ is a bare "output" option the parser does not know.
    output_ =
        QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, description, valueName);
    parser_.addOption(output_);
}

QString TCommandLine::Output() const
{
    // An empty value counts as missing, so "-o ''" fails too. For example, command "convert" with
    // value name OUT.hom gives "convert needs the output file: -o OUT.hom".
    const QString target = parser_.value(output_);
    if (target.isEmpty())
        throw TCliError(
            QStringLiteral("%1 needs the output file: -o %2").arg(command_, output_.valueName()));
    return target;
}

void TCommandLine::AddForceOption()
{
    force_ =
        QCommandLineOption(QStringLiteral("force"),
                           QStringLiteral(
                               "Write over the input file even when it was not read completely."));
    parser_.addOption(force_);
}

void TCommandLine::AddElementOption(const QString &description)
{
    element_ = QCommandLineOption({QStringLiteral("e"), QStringLiteral("element")}, description,
                                  QStringLiteral("NAME"));
    parser_.addOption(element_);
}

bool TCommandLine::Parse(const QStringList &arguments, int minArguments, int maxArguments)
{
    // parse rather than process, so a bad option reaches the caller as a TCliError instead of
    // ending the process inside Qt.
    if (!parser_.parse(arguments))
        throw TCliError(parser_.errorText());
    // The tool has no options of Qt's own, so --help-all shows the same help.
    if (parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("help-all"))) {
        WriteStdout(parser_.helpText().toStdString());
        return false;
    }
    // The count leaves out the command name. For example, "check a.hom b.hom" with a maximum of 1
    // fails naming the last argument, "b.hom".
    const qsizetype count = Arguments().size();
    if (count < minArguments)
        throw TCliError(QStringLiteral("missing arguments; usage: %1").arg(usage_));
    if (count > maxArguments)
        throw TCliError(QStringLiteral("unexpected argument \"%1\"").arg(Arguments().last()));
    return true;
}

// The first positional argument is always the command name, since CommandFirst moved it to the
// front.
QStringList TCommandLine::Arguments() const { return parser_.positionalArguments().mid(1); }

std::string FileNameBytes(const QString &fileName) { return TFileName::ToBytes(fileName); }

QStringList CommandFirst(const QStringList &arguments)
{
    // The options of any command that take a value ("--output=X" carries its own).
    static const QStringList withValue = {QStringLiteral("-o"), QStringLiteral("--output"),
                                          QStringLiteral("-e"), QStringLiteral("--element")};
    // Index 0 is the program's own name, so the search starts at 1. Example: [prog, -o, x.hom,
    // convert, in.hom] skips "-o" with its value "x.hom", then moves "convert" to index 1. "-"
    // counts as an argument, and "--" or having no argument leaves the order unchanged.
    QStringList result = arguments;
    for (qsizetype i = 1; i < result.size(); ++i) {
        const QString &argument = result.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument.startsWith(QLatin1Char('-')) && argument != kStandardStream) {
            if (withValue.contains(argument))
                ++i;
            continue;
        }
        if (i > 1)
            result.move(i, 1);
        break;
    }
    return result;
}

std::unique_ptr<THomologationDossier> OpenDossier(const QString &fileName)
{
    if (fileName == kStandardStream) {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            throw TCliError(QStringLiteral("cannot read the standard input"));
        // The whole input is read before parsing, and warnings name it "standard input".
        const QByteArray bytes = in.readAll();
        if (in.error() != QFileDevice::NoError)
            throw TCliError(
                QStringLiteral("cannot read the standard input: %1").arg(in.errorString()));
        auto dossier = std::make_unique<THomologationDossier>();
        dossier->ReadText(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                          "standard input");
        for (const std::string &warning : dossier->Warnings())
            PrintWarning(warning);
        return dossier;
    }
    std::error_code ec;
    // exists gives false when the check itself fails, so an unreadable path is also reported as
    // not found.
    if (!std::filesystem::exists(PathFromUtf8(FileNameBytes(fileName)), ec))
        throw TCliError(QStringLiteral("%1: file not found").arg(fileName));
    auto dossier = std::make_unique<THomologationDossier>(FileNameBytes(fileName));
    for (const std::string &warning : dossier->Warnings())
        PrintWarning(warning);
    return dossier;
}

void RefuseIncompleteOverwrite(const THomologationDossier &dossier, const QString &source,
                               const QString &target, bool force)
{
    // A forced run or a completely read document never needs the check.
    if (force || !dossier.WasReadIncompletely())
        return;
    std::error_code ec;
    // When either path cannot be compared, for example a target not yet created, the error means
    // the files differ. Only the same file under any name is refused.
    if (!std::filesystem::equivalent(PathFromUtf8(FileNameBytes(source)),
                                     PathFromUtf8(FileNameBytes(target)), ec)
        || ec)
        return;
    throw TCliError(
        QStringLiteral("%1 was not read completely; writing over it would lose what was "
                       "not read: write to another file, or give --force")
            .arg(source));
}

void SaveDossier(THomologationDossier &dossier, const QString &target)
{
    if (target == kStandardStream)
        WriteStdout(dossier.WriteText());
    else
        // Where a new file would lose what the file is (hard links, its owner, a folder without
        // write rights), it is written in place after a backup in the program's recovery folder.
        dossier.SaveToFile(FileNameBytes(target),
                           TAtomicFileWriter(FileNameBytes(
                               QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                               + QStringLiteral("/Vantrel/Quorvel/recovery/backups"))));
}

// The order matters: a missing -o fails before the source is read, and the refusal comes before
// change, so nothing is changed in vain. Exactly one input file is accepted; after --help the
// command ends with 0.
int RunWriteBack(TCommandLine &commandLine, const QStringList &arguments,
                 const std::function<void(THomologationDossier &, const QString &source)> &change)
{
    commandLine.AddOutputOption(QStringLiteral("The file to write."), QStringLiteral("OUT.hom"));
    commandLine.AddForceOption();
    if (!commandLine.Parse(arguments, 1, 1))
        return 0;
    const QString target = commandLine.Output();
    const QString source = commandLine.Arguments().at(0);
    const auto dossier = OpenDossier(source);
    RefuseIncompleteOverwrite(*dossier, source, target, commandLine.Force());
    change(*dossier, source);
    SaveDossier(*dossier, target);
    return 0;
}

std::vector<int> SelectElements(const THomologationDossier &dossier, const QString &source,
                                const QStringList &names,
                                const std::function<bool(const THomologationElement &)> &fits,
                                const QString &what)
{
    std::vector<int> indices;
    // Named elements that do not fit throw, while unnamed elements that do not fit are only
    // skipped.
    for (const QString &name : names) {
        // A name the file cannot hold names no element.
        const std::optional<std::string> bytes = TFileText::TryToFile(name);
        const int index = bytes ? dossier.IndexOfName(*bytes) : -1;
        if (index < 0)
            throw TCliError(QStringLiteral("%1: no element named \"%2\"").arg(source, name));
        if (!fits(dossier.Element(index)))
            throw TCliError(QStringLiteral("%1: \"%2\" is not %3").arg(source, name, what));
        indices.push_back(index);
    }
    if (names.isEmpty()) {
        for (int i = 0; i < dossier.Count(); ++i) {
            if (fits(dossier.Element(i)))
                indices.push_back(i);
        }
    }
    // Sorting gives file order whatever order the names came in, and unique drops a name given
    // twice.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

TSurveyDefaults ProgramSurveyDefaults()
{
    // Reads the user's stored program settings anew on each call.
    TQtSettingsStore store;
    TIniHomologation settings(store);
    settings.Load();
    return settings.SurveyDefaults();
}

TSurveyToChange ReadSurveyToChange(THomologationDossier &dossier, const QString &source,
                                   const QString &name)
{
    // front is always there: one name yields one index or throws.
    const int index =
        SelectElements(
            dossier, source, {name},
            [](const THomologationElement &e) { return CourseTypeOf(e.Kind()).has_value(); },
            QStringLiteral("a course survey"))
            .front();
    TSurveyToChange change;
    change.element = &dossier.Element(index);
    std::vector<std::string> warnings;
    change.survey = ReadSurveyElement(*change.element, ProgramSurveyDefaults(), &warnings);
    // The first warning throws, so an element read in part is never written back.
    for (const std::string &warning : warnings)
        throw TCliError(QStringLiteral("\"%1\": %2 (nothing written)")
                            .arg(name, TFileText::ToDisplay(warning)));
    return change;
}

void StoreSurvey(const TSurveyToChange &change)
{
    std::vector<std::string> lines = change.survey->SaveToLines();
    // Marks the element modified only when its lines differ, so an unchanged survey keeps the flag
    // it had.
    if (lines != change.element->Lines()) {
        change.element->Lines() = std::move(lines);
        change.element->SetModified(true);
    }
}

void PrintWarning(std::string_view message)
{
    // %.*s because a string_view need not end in a NUL.
    std::fprintf(stderr, "zandavo-cli: warning: %.*s\n", static_cast<int>(message.size()),
                 message.data());
}

namespace {

[[noreturn]] void StdoutFailed()
{
    throw TCliError(QStringLiteral("cannot write to the standard output: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(errno))));
}

} // namespace

void WriteStdout(std::string_view bytes)
{
    // A short write means failure, and errno gives the reason.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
        StdoutFailed();
}

void FlushStdout()
{
    // ferror also catches a write that failed earlier in the buffer, which fflush alone may not
    // report.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        StdoutFailed();
}

} // namespace zandavo::cli
