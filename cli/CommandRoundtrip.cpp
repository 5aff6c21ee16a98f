#include "CliSupport.h"
#include "Commands.h"
#include "HomoDossier.h"

namespace zandavo::cli {

int CommandRoundtrip(const QStringList &arguments)
{
    TCommandLine commandLine(
        QStringLiteral("roundtrip"),
        QStringLiteral(
            "Reads a file into the document and writes it back with the document writer."),
        QStringLiteral("FILE.hom -o OUT.hom [--force]"));
    commandLine.AddOutputOption(QStringLiteral("The file to write."), QStringLiteral("OUT.hom"));
    commandLine.AddForceOption();
    if (!commandLine.Parse(arguments, 1, 1))
        return 0;
    const QString target = commandLine.Output();
    const QString source = commandLine.Arguments().at(0);
    const auto dossier = OpenDossier(source);
    RefuseIncompleteOverwrite(*dossier, source, target, commandLine.Force());
    dossier->SaveToFile(FileNameBytes(target));
    return 0;
}

} // namespace zandavo::cli
