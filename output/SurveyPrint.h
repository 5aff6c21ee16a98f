#pragma once

#include <QString>

#include "SurveyPanelTexts.h"
#include "SurveyPointsTable.h"
#include "SurveyResults.h"

namespace zandavo {

class THomologationPrint;

// What the print of a survey element shows: the texts of the editor as the user sees them and the
// element for the edit counters, circles, statuses, rope table and sketch.
struct TSurveyPrintContent {
    QString caption;        // the element caption, "file - element"
    QString surveyDateTime; // as shown; empty when not set
    TSurveyPanelTexts panel;
    TSurveyPointsTable points;
    TResultsTable measures;
    const TSurveyElement *element = nullptr;
    char decimalSeparator = '.';
};

// The content of a survey element as the editor shows it after loading and recalculating.
TSurveyPrintContent MakeSurveyPrintContent(const TSurveyElement &e, const QString &caption,
                                           char decimalSeparator = '.');

// The survey element on paper: a portrait page with the settings, the points table and the
// measures table as ruled tables, and the sketch below them (for the 8-buoy slalom courses and the
// cableski course on a landscape page of its own). A table too long for the page continues on
// the next page under the page header with its header row again; the sketch then follows.
// Every page it starts is ended before it returns.
void PrintSurvey(THomologationPrint &page, const TSurveyPrintContent &content);

} // namespace zandavo
