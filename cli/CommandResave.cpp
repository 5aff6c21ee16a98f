/*
 * Rewrites every survey element of a .hom file through the survey data, using RunWriteBack with a
 * callback run on the opened dossier. Any problem reported by ResaveSurveyElements stops the
 * command before writing.
 */
#include "CliSupport.h"
#include "Commands.h"
#include "HomoDossier.h"
#include "SurveyResave.h"
#include "TFileText.h"
#include "UnitHomo.h"

namespace zandavo::cli {

int CommandResave(const QStringList &arguments)
{
    TCommandLine commandLine(
        QStringLiteral("resave"),
        QStringLiteral("Reads every survey element of a file into its data and writes the file "
                       "back as the survey editor stores it; other elements are copied unchanged. "
                       "Keys an element lacks take the program's survey defaults. A survey date "
                       "that cannot be read is an error and nothing is written."),
        QStringLiteral("FILE.hom -o OUT.hom [--force]"));
    return RunWriteBack(commandLine, arguments,
                        [](THomologationDossier &dossier, const QString &source) {
                            const std::vector<std::string> problems =
                                ResaveSurveyElements(dossier, ProgramSurveyDefaults());
                            if (!problems.empty()) {
                                // The data would be stored without the survey date: the user
                                // decides, not this tool.
                                std::string message = source.toStdString() + ": ";
                                // Problems are joined with "; ". For example, two problems a and b
                                // give "FILE.hom: a; b; nothing written".
                                for (std::size_t i = 0; i < problems.size(); ++i)
                                    message += (i ? "; " : "") + TFileText::ToUtf8(problems[i]);
                                throw TCliError(message + "; nothing written");
                            }
                        });
}

} // namespace zandavo::cli
