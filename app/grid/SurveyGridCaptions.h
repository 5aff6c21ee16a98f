// Written by SurveyGridCaptions.TheTranslationListIsCurrent from the core's tables
// (ZANDAVO_UPDATE_CAPTIONS=1 build/tests/document/document_tests
// --gtest_filter=SurveyGridCaptions.*). Not compiled: it lists the captions of the survey
// grids for the translation files; the editors translate them in the context "SurveyGrid".
// clang-format off
#pragma once

#include <QtGlobal>

namespace zandavo::survey_grid_captions {

// Each entry is both the English text translators see and the key that the core's caption is
// looked up by, so every letter and space must stay as the core writes it; the leading spaces in "
// X" and " Average %1:s - %2:s" are part of the key. QT_TRANSLATE_NOOP only marks a text for the
// translation tools and yields the literal unchanged. inline lets the header be included in
// several translation units without clashing definitions, and [[maybe_unused]] silences the
// warning for an array nothing reads.
[[maybe_unused]] inline const char *const kCaptions[] = {
    QT_TRANSLATE_NOOP("SurveyGrid", "Station 1"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Distance"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Station 3"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Ø Buoy"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Sight Hght"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Sts"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Circle"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Station 2"),
    QT_TRANSLATE_NOOP("SurveyGrid", "  X"),
    QT_TRANSLATE_NOOP("SurveyGrid", "  Y"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Latitude"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Longitude"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Altitude (m)"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Up"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Down"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Mesures"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Exact"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Tol Min"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Tol Max"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Dist ramp"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Lengthes"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Diagonals"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Widths"),
    QT_TRANSLATE_NOOP("SurveyGrid", " Average %1:s - %2:s"),
    QT_TRANSLATE_NOOP("SurveyGrid", " Average %0:s - %1:s"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Gate camera angles"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Gate cam. positions"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Height"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Vert.angle"),
    QT_TRANSLATE_NOOP("SurveyGrid", "End course cameras"),
    QT_TRANSLATE_NOOP("SurveyGrid", " %1:s - Y-Axis"),
    QT_TRANSLATE_NOOP("SurveyGrid", " %1:s - X-Axis"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Distances"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Ramp angle"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Jump course"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Coordinates"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Tricks course"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Carriers distance"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Angles"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Triangles"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Ropes"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Min"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Max"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Speeds"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Slalom Axe1-Axe2"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Jump C1-C2"),
    QT_TRANSLATE_NOOP("SurveyGrid", "Jump C3-C4"),
};

} // namespace zandavo::survey_grid_captions
