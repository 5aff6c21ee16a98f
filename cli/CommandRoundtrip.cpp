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
        QStringLiteral("FILE.hom -o OUT.hom"));
    commandLine.AddOutputOption(QStringLiteral("The file to write."), QStringLiteral("OUT.hom"));
    if (!commandLine.Parse(arguments, 1, 1))
        return 0;
    const QString target = commandLine.Output();
    const auto dossier = OpenDossier(commandLine.Arguments().at(0));
    dossier->SaveToFile(FileNameBytes(target));
    return 0;
}

} // namespace zandavo::cli
