/*
 * Fuzz properties of a survey element. Loading any stored lines, recalculating, running the
 * best-station search and saving must never produce a NaN or infinity, and saving a reloaded
 * element must give the lines it was loaded from. CheckSurveyInput builds the element from the
 * input bytes and hands it to CheckRecalculation, which the import fuzz targets also call.
 * CheckRecalculation checks the element's numbers and its formatted results table after
 * CalculateResults and again after ComputePositions with FillResults. It ends with CheckSettles,
 * which performs the load-and-save round trip.
 */
#include "SurveyProperties.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "LineText.h"
#include "MesuresHomo.h"
#include "PointsHomo.h"
#include "SurveyPositions.h"
#include "SurveyResults.h"

namespace zandavo::fuzz {

namespace {

// NoValue is the marker for an empty value and is let through; anything else must be finite.
void CheckNumber(long double x, const char *what)
{
    if (x != NoValue)
        CheckFinite(x, what);
}

// Every number the element holds, typed or computed, is a number or NoValue.
void CheckElementNumbers(const TSurveyElement &e)
{
    for (long double x : e.stationDistances)
        CheckNumber(x, "station distance");
    for (long double x : e.cableLengths)
        CheckNumber(x, "cable length");
    for (long double x : e.cableHeights)
        CheckNumber(x, "cable height");
    for (const auto &pair : e.audioRopeDeviations)
        for (long double x : pair)
            CheckNumber(x, "rope deviation");
    for (const TPointData &p : e.points) {
        for (long double x : p.reading)
            CheckNumber(x, "reading");
        for (long double x : p.working)
            CheckNumber(x, "working value");
        CheckNumber(p.buoyDiameter, "buoy diameter");
        CheckNumber(p.sightHeight, "sight height");
        CheckNumber(p.x, "position x");
        CheckNumber(p.y, "position y");
        CheckNumber(p.circle, "error circle");
    }
    for (long double x : e.stationOrientations)
        CheckNumber(x, "station orientation");
    for (long double x : e.calculatedDistances)
        CheckNumber(x, "calculated station distance");
    // courseRotation is checked with no NoValue exception, so it must always be finite.
    CheckFinite(e.courseRotation, "course rotation");
    // Results are indexed from 1 to kMesureCount inclusive, so index 0 is never checked.
    for (int n = 1; n <= kMesureCount; ++n) {
        const TMesureResult &r = e.mesureResults[n];
        CheckNumber(r.value, "measure value");
        CheckNumber(r.value2, "measure value 2");
        CheckNumber(r.value3, "measure value 3");
        CheckNumber(r.expected, "measure expected value");
    }
}

void CheckSavedLines(const std::vector<std::string> &lines)
{
    for (const std::string &line : lines) {
        if (line.starts_with("Comments=")) // free text: may well say "information"
            continue;
        // The offending line is passed along as the failure's detail.
        Check(!HasNonFiniteText(line), "a saved line holds a non-finite number", line);
    }
}

void CheckResultsTable(const TSurveyElement &e)
{
    const TResultsTable table = BuildResultsTable(e);
    // Both loops start at 1, so row 0 and column 0 are not checked. Rows whose measure is a
    // caption are skipped by their kind.
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        if (MesuresHomo[table.rowMesure[r]].kind == mkCaption)
            continue;
        for (int c = 1; c < TResultsTable::kColumnCount; ++c)
            Check(!HasNonFiniteText(table.rows[r][c].text), "a results cell shows a non-finite",
                  table.rows[r][c].text);
    }
    for (const TResultsCell &cell : table.calculatedDistances)
        Check(!HasNonFiniteText(cell.text), "a calculated distance shows a non-finite", cell.text);
    // The circle text is checked for each point index from 0 to kPointCount - 1.
    for (int i = 0; i < kPointCount; ++i)
        Check(!HasNonFiniteText(CircleText(e, i)), "a circle cell shows a non-finite");
}

// Load, save, load, save: the second save writes what the first one did.
std::vector<std::string> CheckSettles(const TSurveyElement &e, const TSurveyDefaults &defaults)
{
    const std::vector<std::string> saved = e.SaveToLines();
    CheckSavedLines(saved);
    // The copy gets the same course type and defaults, so that only the saved lines differ from
    // the original's set-up.
    TSurveyElement again(e.courseType, defaults);
    again.LoadFromLines(saved);
    const std::vector<std::string> resaved = again.SaveToLines();
    // On a mismatch, the first differing pair is reported, and a line missing on one side shows as
    // "(none)". Example: 3 saved lines and 4 resaved, with the first 3 equal, give "(none)  ->  "
    // followed by the 4th line.
    if (resaved != saved) {
        std::string detail;
        for (std::size_t i = 0; i < saved.size() || i < resaved.size(); ++i) {
            const std::string a = i < saved.size() ? saved[i] : "(none)";
            const std::string b = i < resaved.size() ? resaved[i] : "(none)";
            if (a != b) {
                detail = a + "  ->  " + b;
                break;
            }
        }
        Fail("saving a loaded element changes its lines", detail);
    }
    // Returns the first save so the caller can load it once more.
    return saved;
}

} // namespace

void CheckRecalculation(TSurveyElement &element, const TSurveyDefaults &defaults)
{
    // Checking before calculating catches non-finite values that came in with loaded or imported
    // data, not only those the calculation makes.
    CheckElementNumbers(element);
    CalculateResults(element);
    CheckElementNumbers(element);
    CheckResultsTable(element);

    // The best-station search (three stations only) may choose station pairs: still no non-finite
    // anywhere, and the chosen pairs are saved and read back like any other data.
    ComputePositions(element, TComputeKind::BestStations);
    FillResults(element);
    CheckElementNumbers(element);
    CheckResultsTable(element);
    // Runs last, so the round trip covers what both calculations left in the element.
    CheckSettles(element, defaults);
}

void CheckSurveyInput(std::string_view input)
{
    if (input.size() < 2)
        return;
    const auto *data = reinterpret_cast<const std::uint8_t *>(input.data());
    const auto courseType = TCourseType(data[0] % kCourseTypeCount);
    TSurveyDefaults defaults;
    // Byte 1 packs the defaults: bits 0-2 the mode, bits 3-4 the unit, bit 5 the level and bit 6
    // the buoy radius; bit 7 is not used. Example: 0x6B (0110 1011) gives mode 3, unit 13 % 4 = 1,
    // level 1 and buoy radius 1.
    defaults.mode = THomoMode(data[1] % 8);
    defaults.unit = TAngleUnit((data[1] >> 3) % 4);
    defaults.level = THomoLevel((data[1] >> 5) & 1);
    defaults.useBuoyRadius = (data[1] >> 6) & 1;
    const std::vector<std::string> lines = SplitLines(input.substr(2));

    TSurveyElement element(courseType, defaults);
    element.LoadFromLines(lines);
    CheckElementNumbers(element);
    const std::vector<std::string> saved = CheckSettles(element, defaults);

    // Reading the saved lines gives the data that was saved.
    {
        TSurveyElement reread(courseType, defaults);
        reread.LoadFromLines(saved);
        // Only the settings must match, and the comments may come back fewer but never more.
        Check(reread.level == element.level && reread.mode == element.mode
                  && reread.unit == element.unit
                  && reread.comments.size() <= element.comments.size(),
              "the saved lines read back as other settings");
    }

    CheckRecalculation(element, defaults);
}

} // namespace zandavo::fuzz
