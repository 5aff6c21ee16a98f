/*
 * Provides helpers shared by the survey commands. One selects one named survey element, reads it
 * with the program's defaults and reports read warnings to stderr without stopping. Another turns
 * a possibly missing number into JSON. The last draws one titled PDF through a callback and, for a
 * stdout target, passes it through a temporary file.
 */
#include "SurveyCommandSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "CliSupport.h"
#include "HomologationPrint.h"
#include "SurveyLoading.h"
#include "TFileText.h"

namespace zandavo::cli {

TNamedSurvey LoadNamedSurvey(const THomologationDossier &dossier, const QString &source,
                             const QString &name)
{
    // Any kind with a course type is accepted; with one name, front() takes that element's index.
    const int index =
        SelectElements(
            dossier, source, QStringList{name},
            [](const THomologationElement &e) { return CourseTypeOf(e.Kind()).has_value(); },
            QStringLiteral("a survey element"))
            .front();
    const THomologationElement &element = dossier.Element(index);
    std::vector<std::string> warnings;
    // The display name is kept with the survey so that callers can quote the element in messages.
    TNamedSurvey out{TFileText::ToDisplay(element.Name()),
                     ReadSurveyElement(element, ProgramSurveyDefaults(), &warnings)};
    for (const std::string &warning : warnings)
        PrintWarning(TFileText::ToUtf8(element.Name() + ": " + warning));
    return out;
}

QJsonValue JsonNumber(long double x)
{
    return HasValue(x) ? QJsonValue(static_cast<double>(x)) : QJsonValue(QJsonValue::Null);
}

void WritePdf(const QString &target, const QString &title,
              const std::function<void(THomologationPrint &)> &draw)
{
    QTemporaryDir pipeFolder;
    const bool toStdout = target == kStandardStream;
    if (toStdout && !pipeFolder.isValid())
        throw TCliError(
            QStringLiteral("cannot make a temporary folder: %1").arg(pipeFolder.errorString()));
    const QString file = toStdout ? pipeFolder.filePath(QStringLiteral("out.pdf"))
                                  : QFileInfo(target).absoluteFilePath();
    {
        THomologationPrint page(TPrintTarget::Pdf, file, nullptr);
        page.SetTitle(title);
        PrintDocument(page, draw);
    }
    if (toStdout) {
        QFile pdf(file);
        if (!pdf.open(QIODevice::ReadOnly))
            throw TCliError(QStringLiteral("%1: %2").arg(pdf.fileName(), pdf.errorString()));
        WriteStdout(pdf.readAll().toStdString());
    }
}

} // namespace zandavo::cli
