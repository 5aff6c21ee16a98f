#include <QFileInfo>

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
    const QCommandLineOption element(
        {QStringLiteral("e"), QStringLiteral("element")},
        QStringLiteral("An element to print (repeat for several; letter case ignored)."),
        QStringLiteral("NAME"));
    const QCommandLineOption sketch(QStringLiteral("sketch"),
                                    QStringLiteral("Print the sketches of the course surveys only."));
    commandLine.AddOutputOption(QStringLiteral("The PDF file to write."), QStringLiteral("OUT.pdf"));
    commandLine.AddOption(element);
    commandLine.AddOption(sketch);
    if (!commandLine.Parse(arguments, 1, 1))
        return 0;
    const QString target = commandLine.Output();

    const QString source = commandLine.Arguments().at(0);
    const auto dossier = OpenDossier(source);
    TPrintSettings settings;
    settings.surveyDefaults = ProgramSurveyDefaults();
    {
        TQtSettingsStore store;
        const TIniHomologation ini(store, PlatformDataFolderCandidates());
        RegisterDossierPrinters(settings, ini.ClassicFolder(), ini.DisabledFolder(),
                                ini.CableskiFolder());
    }

    std::vector<int> indices;
    const QStringList names = commandLine.Parser().values(element);
    for (const QString &name : names) {
        const int index = NamedElementIndex(*dossier, source, name);
        indices.push_back(index);
    }
    if (names.isEmpty()) {
        for (int i = 0; i < dossier->Count(); ++i)
            indices.push_back(i);
    }
    // In the file's order, each once, as the program prints a selection.
    SortUnique(indices);

    const bool sketches = commandLine.Parser().isSet(sketch);
    std::vector<int> printable;
    for (const int index : indices) {
        const THomologationElement &e = dossier->Element(index);
        const bool can = sketches ? HasSketch(e.Kind()) : CanPrintElement(e.Kind(), settings);
        if (can)
            printable.push_back(index);
        else if (!names.isEmpty() || !sketches)
            PrintWarning(TFileText::ToUtf8(e.Name()) + ": "
                         + (sketches ? "has no sketch" : "cannot be printed by this tool")
                         + "; left out");
    }
    if (printable.empty())
        throw TCliError(QStringLiteral("%1: nothing to print; %2 not written").arg(source, target));

    TPrintDestination destination;
    destination.target = TPrintTarget::Pdf;
    destination.pdfFileName = QFileInfo(target).absoluteFilePath();
    for (const int index : printable) {
        std::vector<std::string> warnings;
        if (LoadSurveyElement(dossier->Element(index), settings.surveyDefaults, &warnings))
            for (const std::string &warning : warnings)
                PrintWarning(TFileText::ToUtf8(dossier->Element(index).Name() + ": " + warning));
    }
    PrintFileDocument(destination, *dossier, printable, settings, sketches);
    return 0;
}

} // namespace zandavo::cli
