/*
 * Prints chosen elements of a .hom file into one PDF, either whole or, with --sketch, only as
 * sketches. After the options are parsed and a UTF-8 name is required of the target, the print
 * settings are built and the elements are selected. Elements that cannot be printed are filtered
 * out, and an empty result is an error. Each printable element is loaded to report its warnings,
 * then PrintFileDocument writes the PDF. A stdout target is first written to a file in a temporary
 * folder and then copied out whole.
 */
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include "CliSupport.h"
#include "Commands.h"
#include "DossierPrint.h"
#include "HomoDossier.h"
#include "IniHomologation.h"
#include "PlatformFolders.h"
#include "PrintCommands.h"
#include "QtSettingsStore.h"
#include "SurveyElement.h"
#include "TFileName.h"
#include "TFileText.h"

namespace zandavo::cli {

int CommandPdf(const QStringList &arguments)
{
    TCommandLine commandLine(
        QStringLiteral("pdf"),
        QStringLiteral("Prints the elements of a file into one PDF file, each on its own pages, as "
                       "the program's \"Print file to PDF...\" does: every element, or the named "
                       "ones in the file's order; with --sketch only their sketches. Pages take "
                       "the paper of the user's locale (A4 or Letter); dossier forms print their "
                       "dossier text (an empty one the templates of the data folder). Elements "
                       "this tool cannot print are left out with a warning. An existing OUT.pdf "
                       "is replaced only once the new one is "
                       "complete."),
        QStringLiteral("FILE.hom -o OUT.pdf [--element NAME]... [--sketch]"));
    const QCommandLineOption sketch(QStringLiteral("sketch"),
                                    QStringLiteral(
                                        "Print the sketches of the course surveys only."));
    commandLine.AddOutputOption(QStringLiteral("The PDF file to write."),
                                QStringLiteral("OUT.pdf"));
    commandLine.AddElementOption(
        QStringLiteral("An element to print (repeat for several; letter case ignored)."));
    commandLine.AddOption(sketch);
    if (!commandLine.Parse(arguments, 1, 1))
        return 0;
    const QString target = commandLine.Output();
    // The PDF writer takes names Qt can spell; another one would be written under a wrong name.
    if (!TFileName::IsPlain(target))
        throw TCliError(QStringLiteral("%1: a PDF cannot be written under a name that is not UTF-8")
                            .arg(target));

    const QString source = commandLine.Arguments().at(0);
    const auto dossier = OpenDossier(source);
    // The print settings carry the program's survey defaults and the dossier printers of the data
    // folders. The settings store and the ini object exist only in this block, long enough to
    // register the printers.
    TPrintSettings settings;
    settings.surveyDefaults = ProgramSurveyDefaults();
    {
        TQtSettingsStore store;
        const TIniHomologation ini(store, PlatformDataFolderCandidates());
        RegisterDossierPrinters(settings, ini.DataFolders());
    }

    // In the file's order, each once, as the program prints a selection.
    const QStringList names = commandLine.ElementNames();
    // The predicate accepts every kind, so here the selection only resolves the names against the
    // dossier.
    const std::vector<int> indices = SelectElements(
        *dossier, source, names, [](const THomologationElement &) { return true; },
        QStringLiteral("an element"));

    const bool sketches = commandLine.Parser().isSet(sketch);
    std::vector<int> printable;
    for (const int index : indices) {
        const THomologationElement &e = dossier->Element(index);
        // In sketch mode an element needs a sketch; otherwise it needs a printer for its kind in
        // the settings.
        const bool can = sketches ? HasSketch(e.Kind()) : CanPrintElement(e.Kind(), settings);
        if (can)
            printable.push_back(index);
        else if (!names.isEmpty() || !sketches)
            PrintWarning(TFileText::ToUtf8(e.Name()) + ": "
                         + (sketches ? "has no sketch" : "cannot be printed by this tool")
                         + "; left out");
    }
    // Nothing printable is an error, and it comes before any file is created.
    if (printable.empty())
        throw TCliError(QStringLiteral("%1: nothing to print; %2 not written").arg(source, target));

    // The standard output gets the PDF once it is complete.
    QTemporaryDir pipeFolder;
    const bool toStdout = target == kStandardStream;
    if (toStdout && !pipeFolder.isValid())
        throw TCliError(
            QStringLiteral("cannot make a temporary folder: %1").arg(pipeFolder.errorString()));
    TPrintDestination destination;
    destination.target = TPrintTarget::Pdf;
    // A file target is made absolute; a stdout target writes "out.pdf" in the temporary folder.
    destination.pdfFileName = toStdout ? pipeFolder.filePath(QStringLiteral("out.pdf"))
                                       : QFileInfo(target).absoluteFilePath();
    // Each printable element is loaded with the survey defaults. Its warnings go to stderr only
    // when LoadSurveyElement returns true.
    for (const int index : printable) {
        std::vector<std::string> warnings;
        if (LoadSurveyElement(dossier->Element(index), settings.surveyDefaults, &warnings))
            for (const std::string &warning : warnings)
                PrintWarning(TFileText::ToUtf8(dossier->Element(index).Name() + ": " + warning));
    }
    PrintFileDocument(destination, *dossier, printable, settings, sketches);
    // The finished file is read back and written to stdout in one piece. QTemporaryDir removes the
    // folder when pipeFolder goes out of scope.
    if (toStdout) {
        QFile pdf(destination.pdfFileName);
        if (!pdf.open(QIODevice::ReadOnly))
            throw TCliError(QStringLiteral("%1: %2").arg(pdf.fileName(), pdf.errorString()));
        WriteStdout(pdf.readAll().toStdString());
    }
    return 0;
}

} // namespace zandavo::cli
