#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "SurveyElement.h"

// Recalculation of a survey element and the content of its results table. The table is a plain
// model of text cells with a status colour each; the editor, the print and the command-line tool
// all read it.

namespace zandavo {

// Calculates the element's results whatever they were: positions and measures, then the
// statuses and counters of FillResults. Readers ask the element (Results(), UpdateResults()),
// which calls this only when an edit made its results stale.
void CalculateResults(TSurveyElement &element);

// Statuses of the applicable measures and the checked and failed counters, including the
// additional guide-buoy check of level Ranking for the slalom types.
void FillResults(TSurveyElement &element);

// Whether FillResults compares the measure with its limits: it has an exact value and a value,
// and is not a coordinate listing.
bool MeasureIsChecked(const TSurveyElement &element, int number);

// What FillResults compared for a checked measure, in words: the value, the limits of the
// element's level and the exact value, and for a failed Ranking guide-buoy check the line of guide
// buoys and the distance from it ("Ranking: 0.051 m from the line B1-B11 of the guide buoys,
// allowed 0.040 m; ..."). Empty for a measure that is not checked. Windows-1252.
std::string MeasureExplanation(const TSurveyElement &element, int number,
                               char decimalSeparator = '.');
// The same as its parts (the guide-buoy check first, then the limits), joined by "; " in words.
std::vector<TText> MeasureExplanationTexts(const TSurveyElement &element, int number,
                                           char decimalSeparator = '.');

// The caption of a measure's row: the catalogue caption (or a blank) followed by the labels of its
// points, or the caption as a format whose %0:s %1:s %2:s are the labels of P1, P2, P3.
std::string MeasureRowCaption(int number);

// " " for most kinds, the degree sign for the angles, "m" for the error circle (Windows-1252).
std::string_view MeasureUnitText(int number);

// Colours of the status values: 0 none, 1 light orange, 2 yellow.
struct TRgb {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    bool operator==(const TRgb &) const = default;
};
TRgb StatusColour(int status);

struct TResultsCell {
    std::string text;
    std::uint8_t colour = 0; // status colour index, 0 for the normal background
    std::vector<TText> hint; // why the cell has its colour (value cells of checked measures)
};

struct TResultsTable {
    static constexpr int kColumnCount = 5;
    using TRow = std::array<TResultsCell, kColumnCount>;

    std::vector<TRow> rows;     // row 0 holds the titles and the "%d / %d" corner
    std::vector<int> rowMesure; // measure number of each row; 0 for row 0
    // Texts beside the typed station distances St1-St2, St1-St3, St2-St3: the calculated ones,
    // yellow (2) when they differ from the typed ones by more than 0.1.
    std::array<TResultsCell, 3> calculatedDistances;
};

// The whole results table of the element as the last recalculation left it. Numbers are written
// with decimalSeparator.
TResultsTable BuildResultsTable(const TSurveyElement &element, char decimalSeparator = '.');

// The "Circle" cell of a point in the points table: only in the station modes and not for the
// stations themselves; empty when there is no circle.
std::string CircleText(const TSurveyElement &element, int index, char decimalSeparator = '.');

} // namespace zandavo
