#include <QCoreApplication>
#include <QGuiApplication>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "CliSupport.h"
#include "Commands.h"
#include "ProductInfo.h"
#include "TFileName.h"

namespace {

using namespace zandavo::cli;

struct TCommand {
    const char *name;
    const char *summary;
    int (*run)(const QStringList &arguments);
    bool drawing = false; // needs a GUI application object (on the offscreen platform)
};

// Every command of the tool. A new command: a file Command<Name>.cpp, a line in Commands.h, a row
// here.
const TCommand kCommands[] = {
    {"list", "list the elements of a file (kind name, TAB, element name)", CommandList},
    {"check", "recompute the survey elements of a file and print their results", CommandCheck},
    {"roundtrip", "read a file and write it back with the document writer", CommandRoundtrip},
    {"resave", "read every survey element and store it back as the editor does", CommandResave},
    {"best-stations", "choose the best station pairs of a three-station survey",
     CommandBestStations},
    {"dossier", "print the fields and memos of the dossier form elements", CommandDossier},
    {"pdf", "print the elements of a file (or their sketches) into a PDF file", CommandPdf, true},
    {"decode", "decode bytes received from a theodolite with a theodolite profile", CommandDecode},
    {"setting-out", "angles and distances from each station to the exact places of a course",
     CommandSettingOut, true},
    {"compare", "drift of the points and changed verdicts between two surveys of a course",
     CommandCompare, true},
    {"import-readings", "import the sightings of a recorded instrument job into a survey element",
     CommandImportReadings},
    {"import-points", "import a point file into a survey element", CommandImportPoints},
};

std::string Usage()
{
    std::string text = "Usage: zandavo-cli COMMAND [ARGUMENTS...]\n"
                       "Works on homologation files (.hom) without a display.\n"
                       "Every command has --help; options may come before or after the command.\n"
                       "\"-\" is the standard input for FILE.hom and the standard output for -o.\n"
                       "Exit code 0 on success, 2 on an error (a failed write included).\n\n"
                       "Commands:\n";
    for (const TCommand &command : kCommands) {
        std::string name = command.name;
        name.resize(16, ' ');
        text += "  " + name + command.summary + "\n";
    }
    return text;
}

// An error is one line on stderr.
int Fail(std::string message)
{
    for (char &c : message) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    std::fprintf(stderr, "zandavo-cli: %s\n", message.c_str());
    return 2;
}

const TCommand *FindCommand(const char *name)
{
    for (const TCommand &command : kCommands) {
        if (std::strcmp(command.name, name) == 0)
            return &command;
    }
    return nullptr;
}

// The offscreen platform's remark about a missing runtime folder is no news to a command-line user.
void QuietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg
        || message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "zandavo-cli: %s\n", message.toLocal8Bit().constData());
}

// Hands the rest of the standard output over and closes it: a failed write (a full disk, a closed
// pipe) is an error, never a silent success. An error already reported is not reported twice.
int FinishStdout(int exitCode)
{
    if (exitCode == 2) {
        std::fclose(stdout);
        return exitCode;
    }
    try {
        FlushStdout();
    } catch (const std::exception &e) {
        return Fail(e.what());
    }
    if (std::fclose(stdout) != 0)
        return Fail(std::string("cannot write to the standard output: ") + std::strerror(errno));
    return exitCode;
}

int Run(int argc, char *argv[])
{
    // Options may come before the command.
    QStringList given;
    for (int i = 0; i < argc; ++i)
        given.append(zandavo::TFileName::FromBytes(argv[i])); // names keep their bytes
    const QStringList arguments = CommandFirst(given);

    // Only commands that draw (PDF) get a GUI application object, and never a display.
    const TCommand *chosen =
        arguments.size() >= 2 ? FindCommand(arguments.at(1).toLocal8Bit().constData()) : nullptr;
    std::unique_ptr<QCoreApplication> app;
    if (chosen && chosen->drawing) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(QuietMessages);
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Qt applies the user's locale to the C library, where a German one would write "0,5" in the
    // numbers the core formats with printf: they stay machine-readable (Qt's own locale, read
    // from the environment, is not touched).
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setApplicationName(QStringLiteral("zandavo-cli"));
    QCoreApplication::setApplicationVersion(QString::fromStdString(zandavo::ProductVersion()));

    if (arguments.size() < 2)
        return Fail("no command given; see zandavo-cli --help");
    const QString name = arguments.at(1);
    try {
        if (name == QLatin1String("--help") || name == QLatin1String("-h")
            || name == QLatin1String("--help-all") || name == QLatin1String("help")) {
            WriteStdout(Usage());
            return 0;
        }
        if (name == QLatin1String("--version")) {
            WriteStdout("zandavo-cli " + zandavo::ProductVersion() + "\n");
            return 0;
        }
        if (chosen)
            return chosen->run(arguments);
    } catch (const std::exception &e) {
        return Fail(e.what());
    }
    return Fail("unknown command \"" + name.toStdString() + "\"; see zandavo-cli --help");
}

} // namespace

int main(int argc, char *argv[]) { return FinishStdout(Run(argc, argv)); }
