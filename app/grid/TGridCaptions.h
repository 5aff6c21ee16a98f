#pragma once

#include <QString>

#include <string_view>

namespace zandavo {

// The captions the core gives the survey grids (column titles, measure groups, the wording of a
// measure's row, the cableski tables' titles) in the user's language. They are looked up by the
// core's English text in the context "SurveyGrid" (SurveyGridCaptions.h lists them for the
// translation files); a text without a translation, such as a point's name, shows as the core
// wrote it.
class TGridCaptions
{
public:
    // A Windows-1252 caption of the core.
    static QString Text(std::string_view caption);
    // A measure's row caption: its wording translated, its points' names as they are.
    static QString MeasureCaption(int number);
};

} // namespace zandavo
