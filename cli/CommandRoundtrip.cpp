/*
 * Reads a .hom file and writes it back through RunWriteBack with an empty callback, so the dossier
 * is saved exactly as loaded.
 */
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
    return RunWriteBack(commandLine, arguments, [](THomologationDossier &, const QString &) {});
}

} // namespace zandavo::cli
