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
class THomologationElement;
class TSurveyElement;
struct TSurveyDefaults;
} // namespace zandavo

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

    // -e/--element NAME, repeatable: the elements the command works on.
    void AddElementOption(const QString &description);
    QStringList ElementNames() const { return parser_.values(element_); }

private:
    QCommandLineParser parser_;
    QString command_;
    QString usage_;
    QCommandLineOption output_{QStringLiteral("output")};
    QCommandLineOption force_{QStringLiteral("force")};
    QCommandLineOption element_{QStringLiteral("element")};
};

// The name standing for the standard input (an input file) or output (-o).
inline const QString kStandardStream = QStringLiteral("-");

// The command line with the command moved to the front, so that options may come before it.
// Options that take a value are skipped with their value.
QStringList CommandFirst(const QStringList &arguments);

// A file name as the operating system takes it.
std::string FileNameBytes(const QString &fileName);

// Reads an existing .hom file, or the standard input for "-"; its warnings go to stderr. Throws
// when it is missing or unreadable.
std::unique_ptr<THomologationDossier> OpenDossier(const QString &fileName);

// Writes the document to the file (atomically), or to the standard output for "-".
void SaveDossier(THomologationDossier &dossier, const QString &target);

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

// The positions of the elements a command works on, in the file's order, each once: the named ones
// (letter case ignored), or every element that fits when no name is given. A name of no element,
// or of one that does not fit, throws TCliError naming the source ("... is not <what>").
std::vector<int> SelectElements(const THomologationDossier &dossier, const QString &source,
                                const QStringList &names,
                                const std::function<bool(const THomologationElement &)> &fits,
                                const QString &what);

// The survey defaults of the user's program settings, which a survey element takes for the keys its
// lines lack, as in the editor.
TSurveyDefaults ProgramSurveyDefaults();

// The one course survey named, read as the editor reads it with the program's survey defaults,
// for a command that changes it and writes the file. Throws TCliError when the name is no course
// survey, or when the element was not read whole: writing it back would lose what was not
// understood.
struct TSurveyToChange {
    THomologationElement *element = nullptr;
    std::unique_ptr<TSurveyElement> survey;
};
TSurveyToChange ReadSurveyToChange(THomologationDossier &dossier, const QString &source,
                                   const QString &name);
// Stores the survey's lines into its element, marking it modified when they changed.
void StoreSurvey(const TSurveyToChange &change);

void PrintWarning(std::string_view message);
// Writes to the standard output; throws TCliError when the bytes cannot be written.
void WriteStdout(std::string_view bytes);
// Hands what is buffered to the standard output; throws TCliError when that fails.
void FlushStdout();

} // namespace zandavo::cli
