/*
 * Reads the program's arguments, argv order, with QCommandLineParser. --help or --version sets the
 * action and the text to print. The "-1" switch and the file names are gathered, in that order, as
 * the command line for the main window.
 */
#include "TProgramArguments.h"

#include "ProductInfo.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace zandavo {

TProgramArguments TProgramArguments::Parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("TProgramArguments",
                                    "Surveys and homologates water-ski tournament sites."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("TProgramArguments",
                                                              "Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("TProgramArguments",
                                                                 "Shows the version and ends."));
    // The option's single-character name is "1", so the parser matches "-1".
    const QCommandLineOption newest(
        QStringLiteral("1"),
        QCoreApplication::translate("TProgramArguments",
                                    "Opens the newest recent file when no file is named."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(newest);
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("TProgramArguments", "The homologation file to open (.hom)."),
        QStringLiteral("[FILE.hom]"));

    TProgramArguments result;
    // Unknown options do not stop the program: they were always ignored.
    parser.parse(arguments);
    result.ignored = parser.unknownOptionNames();
    // When both switches are given, help wins over version.
    if (parser.isSet(help)) {
        result.action = TAction::Help;
        // Read before the application object exists: the parser cannot name the program.
        result.text = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                QFileInfo(arguments.value(0)).fileName());
    } else if (parser.isSet(version)) {
        result.action = TAction::Version;
        result.text = QStringLiteral("%1 %2\n").arg(QString::fromStdString(ProductName()),
                                                    QString::fromStdString(ProductVersion()));
    }
    // The command line is filled whatever the action; "-1" always comes before the files.
    if (parser.isSet(newest))
        result.commandLine.append(QStringLiteral("-1"));
    result.commandLine.append(parser.positionalArguments());
    return result;
}

} // namespace zandavo
