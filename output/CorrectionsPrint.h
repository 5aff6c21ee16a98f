#pragma once

#include <QString>

namespace zandavo {

class THomologationPrint;
class TSurveyElement;
struct TSettingOut;
struct TSurveyComparison;

// The pages that tell a site how to fix its course.

// "Corrections": one row per point the rules place (the ones needed for a failing measure first)
// with its move along and across the course, distance, direction and the failing measures it
// fixes; under the table the sketch with the moves drawn as arrows.
void PrintCorrectionsPage(THomologationPrint &page, const TSurveyElement &element,
                          const QString &caption, char decimalSeparator = '.');

// The setting-out sheet: one row per point, for each station the angle to read and the
// horizontal distance; above the table each station's zero direction. Landscape; continues on
// further pages when the points do not fit.
void PrintSettingOutSheet(THomologationPrint &page, const TSettingOut &sheet,
                          const QString &caption, char decimalSeparator = '.');

// "Comparison": the drift of every point between two surveys and the verdicts that changed.
void PrintComparisonPage(THomologationPrint &page, const TSurveyComparison &comparison,
                         const QString &before, const QString &after, char decimalSeparator = '.');

} // namespace zandavo
