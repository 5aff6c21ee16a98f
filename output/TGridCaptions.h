#pragma once

#include <QString>

#include <string_view>

namespace zandavo {

struct TResultsTable;

// The captions the core gives the survey grids and their printout (column titles, measure groups,
// the wording of a measure's row, the cableski tables' titles, the sketch's prefixes) in the
// user's language. They are looked up by the core's English text in the context "SurveyGrid"
// (app/grid/SurveyGridCaptions.h lists them for the translation files); a text without a
// translation, such as a point's name, shows as the core wrote it, and so does every text where
// no translation is installed (the command-line tool).
class TGridCaptions
{
public:
    // A Windows-1252 caption of the core.
    static QString Text(std::string_view caption);
    // A measure's row caption: its wording translated, its points' names as they are.
    static QString MeasureCaption(int number);
    // A cell of the measures table as shown: the captions (the title row, each row's caption, a
    // group's column captions) translated, the values as the core wrote them.
    static QString MeasureCell(const TResultsTable &table, int row, int column);
};

} // namespace zandavo
