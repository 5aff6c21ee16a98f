#pragma once

#include <QCommandLineParser>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zandavo {
class THomologationDossier;
struct TSurveyDefaults;
}

namespace zandavo::cli {

// A wrong command line or a missing input: reported as one line, exit code 2.
class TCliError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    explicit TCliError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// The command line of one command, with its own --help.
class TCommandLine
{
public:
    // syntax: the arguments as the usage line shows them, for example "FILE.hom -o OUT.hom".
    TCommandLine(const QString &command, const QString &summary, const QString &syntax);

    QCommandLineParser &Parser() { return parser_; }
    void AddOption(const QCommandLineOption &option) { parser_.addOption(option); }

    // Parses the whole command line. Returns false when --help was asked for and printed (the
    // command then ends with exit code 0). Throws TCliError when the options are wrong or the
    // number of arguments after the command is not between min and max.
    bool Parse(const QStringList &arguments, int minArguments, int maxArguments);

    // The arguments after the command name.
    QStringList Arguments() const;

    // The -o/--output option of a command that writes a file, and its value after Parse; the value
    // is required: without it Output throws TCliError naming the command.
    void AddOutputOption(const QString &description, const QString &valueName);
    QString Output() const;

    // --force: write over the input file even when it was not read completely.
    void AddForceOption();
    bool Force() const { return parser_.isSet(force_); }

private:
    QCommandLineParser parser_;
    QString command_;
    QString usage_;
    QCommandLineOption output_{QStringLiteral("output")};
    QCommandLineOption force_{QStringLiteral("force")};
};

// A file name as the operating system takes it.
std::string FileNameBytes(const QString &fileName);

// Reads an existing .hom file; its warnings go to stderr. Throws when it is missing or unreadable.
std::unique_ptr<THomologationDossier> OpenDossier(const QString &fileName);

// Throws TCliError when the target is the source file itself and the document did not read it
// completely (text after a NUL byte, no line end at its end), unless forced: writing would replace
// bytes the document does not hold.
void RefuseIncompleteOverwrite(const THomologationDossier &dossier, const QString &source,
                               const QString &target, bool force);

// Runs a command that reads FILE.hom and writes it to OUT.hom (-o, with --force): parses the command
// line, opens the source, refuses to write over a file read in part, lets `change` work on the
// document (it throws TCliError to write nothing) and saves it atomically.
int RunWriteBack(TCommandLine &commandLine, const QStringList &arguments,
                 const std::function<void(THomologationDossier &, const QString &source)> &change);

// The position of the element of that name in the file (letter case ignored); throws TCliError
// naming the source when there is none.
int NamedElementIndex(const THomologationDossier &dossier, const QString &source,
                      const QString &name);

// Element positions in the file's order, each once, as the program prints a selection.
void SortUnique(std::vector<int> &indices);

// The survey defaults of the user's program settings, which a survey element takes for the keys its
// lines lack, as in the editor.
TSurveyDefaults ProgramSurveyDefaults();

void PrintWarning(std::string_view message);
void WriteStdout(std::string_view bytes);

} // namespace zandavo::cli
