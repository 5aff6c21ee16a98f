/*
 * Prints each element of a .hom file as its kind name, a tab and its UTF-8 name, one per line, in
 * dossier order.
 */
#include "CliSupport.h"
#include "Commands.h"
#include "HomoDossier.h"
#include "TFileText.h"

namespace zandavo::cli {

int CommandList(const QStringList &arguments)
{
    TCommandLine commandLine(
        QStringLiteral("list"),
        QStringLiteral(
            "Lists the elements of a file, one line each: kind name, TAB, element name."),
        QStringLiteral("FILE.hom"));
    if (!commandLine.Parse(arguments, 1, 1))
        return 0;
    const auto dossier = OpenDossier(commandLine.Arguments().at(0));
    // The whole listing is built in one string and written with a single WriteStdout call.
    std::string out;
    for (int i = 0; i < dossier->Count(); ++i) {
        const THomologationElement &element = dossier->Element(i);
        out += KindName(element.Kind());
        out += '\t';
        out += TFileText::ToUtf8(element.Name());
        out += '\n';
    }
    WriteStdout(out);
    return 0;
}

} // namespace zandavo::cli
