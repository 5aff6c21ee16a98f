#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "HomoDossier.h"
#include "SurveyElement.h"

namespace zandavo {
class THomologationPrint;
}

namespace zandavo::cli {

// One survey element of a file, read as the editor reads it (the program's survey defaults) and
// recalculated; its reading warnings go to stderr.
struct TNamedSurvey {
    QString name;
    std::unique_ptr<TSurveyElement> survey;
};

// The survey element called name in the file (TCliError when there is none).
TNamedSurvey LoadNamedSurvey(const THomologationDossier &dossier, const QString &source,
                             const QString &name);

// A number of a JSON report at full precision; null for NoValue.
QJsonValue JsonNumber(long double x);

// Writes a PDF of pages drawn by draw to target ("-": the standard output), replacing an existing
// file only once the new one is complete.
void WritePdf(const QString &target, const QString &title,
              const std::function<void(THomologationPrint &)> &draw);

} // namespace zandavo::cli
