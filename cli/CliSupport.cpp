#include "CliSupport.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

#include "HomoDossier.h"
#include "IniHomologation.h"
#include "QtSettingsStore.h"
#include "TFileText.h"

namespace zandavo::cli {

TCommandLine::TCommandLine(const QString &command, const QString &summary, const QString &syntax)
    : command_(command), usage_(QStringLiteral("zandavo-cli %1 %2").arg(command, syntax))
{
    parser_.setApplicationDescription(summary);
    parser_.addHelpOption();
    // The command name is the first argument; declaring it puts it into the usage line.
    parser_.addPositionalArgument(command, QStringLiteral("The command."), command);
    parser_.addPositionalArgument(QString(), QString(), syntax);
}

void TCommandLine::AddOutputOption(const QString &description, const QString &valueName)
{
    output_ = QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, description,
                                 valueName);
    parser_.addOption(output_);
}

QString TCommandLine::Output() const
{
    const QString target = parser_.value(output_);
    if (target.isEmpty())
        throw TCliError(QStringLiteral("%1 needs the output file: -o %2")
                            .arg(command_, output_.valueName()));
    return target;
}

void TCommandLine::AddForceOption()
{
    force_ = QCommandLineOption(
        QStringLiteral("force"),
        QStringLiteral("Write over the input file even when it was not read completely."));
    parser_.addOption(force_);
}

bool TCommandLine::Parse(const QStringList &arguments, int minArguments, int maxArguments)
{
    if (!parser_.parse(arguments))
        throw TCliError(parser_.errorText());
    if (parser_.isSet(QStringLiteral("help"))) {
        WriteStdout(parser_.helpText().toStdString());
        return false;
    }
    const qsizetype count = Arguments().size();
    if (count < minArguments)
        throw TCliError(QStringLiteral("missing arguments; usage: %1").arg(usage_));
    if (count > maxArguments)
        throw TCliError(QStringLiteral("unexpected argument \"%1\"").arg(Arguments().last()));
    return true;
}

QStringList TCommandLine::Arguments() const
{
    return parser_.positionalArguments().mid(1);
}

std::string FileNameBytes(const QString &fileName)
{
    return QFile::encodeName(fileName).toStdString();
}

std::unique_ptr<THomologationDossier> OpenDossier(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        throw TCliError(QStringLiteral("%1: file not found").arg(fileName));
    auto dossier = std::make_unique<THomologationDossier>(FileNameBytes(fileName));
    for (const std::string &warning : dossier->Warnings())
        PrintWarning(warning);
    return dossier;
}

void RefuseIncompleteOverwrite(const THomologationDossier &dossier, const QString &source,
                               const QString &target, bool force)
{
    if (force || !dossier.WasReadIncompletely())
        return;
    const QFileInfo in(source);
    const QFileInfo out(target);
    if (!out.exists() || in.canonicalFilePath() != out.canonicalFilePath())
        return;
    throw TCliError(QStringLiteral("%1 was not read completely; writing over it would lose what was "
                                   "not read: write to another file, or give --force")
                        .arg(source));
}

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
    dossier->SaveToFile(FileNameBytes(target));
    return 0;
}

int NamedElementIndex(const THomologationDossier &dossier, const QString &source,
                      const QString &name)
{
    const int index = dossier.IndexOfName(TFileText::TryToFile(name).value_or(std::string()));
    if (index < 0)
        throw TCliError(QStringLiteral("%1: no element named \"%2\"").arg(source, name));
    return index;
}

void SortUnique(std::vector<int> &indices)
{
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
}

TSurveyDefaults ProgramSurveyDefaults()
{
    TQtSettingsStore store;
    TIniHomologation settings(store);
    settings.Load();
    return settings.SurveyDefaults();
}

void PrintWarning(std::string_view message)
{
    std::fprintf(stderr, "zandavo-cli: warning: %.*s\n", static_cast<int>(message.size()),
                 message.data());
}

void WriteStdout(std::string_view bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

} // namespace zandavo::cli
