/*
 * Checks that survey results are recomputed after any edit and nowhere else, and how the results
 * table is laid out, captioned, coloured and explained. Each test builds an element at a course
 * layout with ElementAtLayout, moves a reading or setting, then reads results through Results() or
 * UpdateResults() before formatting them with BuildResultsTable. In that table rowMesure runs
 * parallel to rows, so RowOfMeasure finds a measure's row by scanning it. Row 0 is the header,
 * whose first cell counts the measures within their limits.
 */
#include <gtest/gtest.h>

#include "CourseLayouts.h"
#include "MesuresHomo.h"
#include "MesuresHomoNames.h"
#include "PointsHomoNames.h"
#include "SurveyEditing.h"
#include "SurveyEvaluation.h"
#include "SurveyResults.h"

namespace zandavo {
namespace {

using test::ElementAtLayout;

// Scans rowMesure linearly and returns the row at the same index. An absent measure adds a
// non-fatal failure and returns an empty row, so the caller's comparison fails without crashing.
const TResultsTable::TRow &RowOfMeasure(const TResultsTable &table, int number)
{
    for (std::size_t row = 0; row < table.rowMesure.size(); ++row)
        if (table.rowMesure[row] == number)
            return table.rows[row];
    // Static, so the returned reference stays valid after the function returns.
    static const TResultsTable::TRow none{};
    ADD_FAILURE() << "no row for measure " << number;
    return none;
}

// Collects each cell's text in column order, so a whole row can be compared in one EXPECT_EQ.
std::vector<std::string> Texts(const TResultsTable::TRow &row)
{
    std::vector<std::string> out;
    for (const TResultsCell &cell : row)
        out.push_back(cell.text);
    return out;
}

// An edit followed by a read gives fresh results, with no flag kept by the caller; a read without
// an edit recalculates nothing. Guards against an edit path that forgets to make results stale.
TEST(SurveyResults, EveryEditIsReadFresh)
{
    TSurveyElement e = ElementAtLayout(ctAudioSlalom, 0, hlNormal);
    EXPECT_EQ(e.Results().mesureResults[kMeasureAudioG1G2].value, 259);
    // False here means nothing was stale: the Results() call above has already computed.
    EXPECT_FALSE(e.UpdateResults());
    e.SetReading(kPointAudioG2, 0, 260); // G2 a metre further along
    // Results() picks up the edit by itself, with no UpdateResults call before it.
    EXPECT_EQ(e.Results().mesureResults[kMeasureAudioG1G2].value, 260);
    EXPECT_FALSE(e.UpdateResults());

    using TEdit = void (*)(TSurveyElement &);
    // Each edit is applied to its own copy of e, so every row starts from the same fresh, unedited
    // results.
    const std::pair<const char *, TEdit> edits[] = {
        {"level", [](TSurveyElement &s) { s.SetLevel(hlRanking); }},
        {"calculation mode", [](TSurveyElement &s) { s.SetCalcMode(cmBarefoot); }},
        {"mode", [](TSurveyElement &s) { s.SetMode(hmPolar); }},
        {"unit", [](TSurveyElement &s) { s.SetUnit(auDecimalDegrees); }},
        {"x axis", [](TSurveyElement &s) { s.SetXAxisChoice(1); }},
        {"variant", [](TSurveyElement &s) { s.SetSlalomVariant(1); }},
        {"buoy radius", [](TSurveyElement &s) { s.SetUseBuoyRadius(true); }},
        {"station distance", [](TSurveyElement &s) { s.SetStationDistance(2, 250); }},
        {"instrument position", [](TSurveyElement &s) { s.SetInstrumentPosition(1, 5); }},
        {"buoy diameter", [](TSurveyElement &s) { s.SetBuoyDiameter(kPointAudioG2, 0.3L); }},
        {"sight height", [](TSurveyElement &s) { s.SetSightHeight(kPointAudioG2, 0.1L); }},
        {"stations",
         [](TSurveyElement &s) { s.SetStations(kPointAudioG2, TStationSet::Stations12); }},
        {"typed cell", [](TSurveyElement &s) { EditPointCell(s, kPointAudioG2, 2, "7"); }},
        {"buoy buttons", [](TSurveyElement &s) { SetBuoyValues(s, pkGateBuoy, 0.2L, 0.05L); }},
        {"any other change",
         [](TSurveyElement &s) {
             s.Edit([](TSurveyElement &t) { t.points[kPointAudioG2].x = 0; });
         }},
        {"stored lines read", [](TSurveyElement &s) { s.LoadFromLines(s.SaveToLines()); }},
    };
    for (const auto &[name, edit] : edits) {
        SCOPED_TRACE(name);
        // Because e is fresh at this point, a true return from UpdateResults can only come from
        // the edit making the results stale.
        TSurveyElement edited = e;
        edit(edited);
        EXPECT_TRUE(edited.UpdateResults());
    }

    // A typed text that leaves the value as it was is no edit; nor is an instrument reading in
    // X,Y, which takes none. In Polar the reading is an edit.
    EditPointCell(e, kPointAudioG2, 1, "260");
    // The element is still in X,Y mode, so this instrument reading is expected to leave the
    // results fresh.
    ApplyInstrumentReading(e, kPointAudioG2, 1, 'V', 10, 100, NoValue, 50);
    EXPECT_FALSE(e.UpdateResults());
    e.SetMode(hmPolar);
    // Clears the staleness caused by the mode change, so that the true return below comes from the
    // reading alone.
    e.UpdateResults();
    ApplyInstrumentReading(e, kPointAudioG2, 1, 'V', 10, 100, NoValue, 50);
    EXPECT_TRUE(e.UpdateResults());
}

TEST(SurveyResults, RowCaptions)
{
    // Measure captions start with a space. The group caption at 1 does not.
    const std::pair<int, std::string> cases[] = {
        {1, "Lengthes"},
        {11, " S1 - S2"},
        {57, " Average S1 - S6"},
        {70, " Average B1 - B11"},
        {77, " Axe - Gate cam 1"},
        {262, " 210m - Y-Axis"},
        {422, " R"}, // the same point twice
        {436, " Ramp"},
        {500, " R"}, // the error circle names one point
        {308, " Ro-Outer - Ri-Inner"},
    };
    for (const auto &[number, caption] : cases)
        EXPECT_EQ(MeasureRowCaption(number), caption) << number;
}

TEST(SurveyResults, TableOfACourseWithinItsLimits)
{
    TSurveyElement e = ElementAtLayout(ctClassicSlalom, 0, hlNormal);
    e.UpdateResults();
    const TResultsTable table = BuildResultsTable(e);
    // The corner cell counts passed and checked measures. On an exact layout both are the same
    // number.
    EXPECT_EQ(Texts(table.rows[0]),
              (std::vector<std::string>{std::to_string(e.checkedCount) + " / "
                                            + std::to_string(e.checkedCount),
                                        "Mesures", "Exact", "Tol Min", "Tol Max"}));
    EXPECT_EQ(e.checkedCount, 74);
    int applicable = 0;
    // MeasureApplies is summed as 0 or 1 over every measure number. The table holds one row per
    // applicable measure plus the header row.
    for (int n = 1; n <= kMesureCount; ++n)
        applicable += MeasureApplies(e, n);
    EXPECT_EQ(table.rows.size(), std::size_t(applicable + 1));
    // On the exact layout every measure is within its limits, so no cell is coloured.
    for (const auto &row : table.rows)
        for (const TResultsCell &cell : row)
            EXPECT_EQ(cell.colour, 0);

    // Lengths are right-aligned to three decimals with a trailing space. Angles carry \xB0 in that
    // place.
    EXPECT_EQ(Texts(RowOfMeasure(table, kMeasureAxeAxe)),
              (std::vector<std::string>{" Axe - Axe", "  259.000 ", "  259.000 ", "  257.705 ",
                                        "  260.295 "}));
    EXPECT_EQ(Texts(RowOfMeasure(table, kMeasureAxeTr1AxisAngle)),
              (std::vector<std::string>{" Axe - Gate cam 1", "   44.000\xB0", "   44.000\xB0",
                                        "   38.000\xB0", "   50.000\xB0"}));
    EXPECT_EQ(Texts(RowOfMeasure(table, 79)),
              (std::vector<std::string>{"Gate cam. positions", "Distance", "Height", "Vert.angle",
                                        ""}));
    // Passing ',' swaps the decimal separator in every number of the row.
    EXPECT_EQ(Texts(RowOfMeasure(BuildResultsTable(e, ','), 99)),
              (std::vector<std::string>{" Axe - End cam 1", "    0,000 ", "    0,000 ",
                                        "   -0,250 ", "    0,250 "}));
}

TEST(SurveyResults, FailuresColourTheValueAndTheCorner)
{
    TSurveyElement e = ElementAtLayout(ctClassicSlalom, 0, hlNormal);
    // Shifting S3 by 0.5 m puts two lengths out of their limits, so 72 of 74 measures pass and the
    // corner cell takes colour 2.
    e.points[kPointS3].reading[0] += 0.5L; // S3: two lengths out of their limits
    e.UpdateResults();
    const TResultsTable table = BuildResultsTable(e);
    EXPECT_EQ(table.rows[0][0].text, "72 / 74");
    EXPECT_EQ(table.rows[0][0].colour, 2);
    // Only the measured value is coloured. The exact value beside it is not.
    EXPECT_EQ(RowOfMeasure(table, kMeasureS2S3Length)[1].colour, 2);
    EXPECT_EQ(RowOfMeasure(table, kMeasureS2S3Length)[1].text, "   41.500 ");
    EXPECT_EQ(RowOfMeasure(table, kMeasureS2S3Length)[2].colour, 0);
    EXPECT_EQ(RowOfMeasure(table, kMeasureS1S2Length)[1].colour, 0);
    EXPECT_EQ(StatusColour(1), (TRgb{255, 214, 89}));
    EXPECT_EQ(StatusColour(2), (TRgb{255, 255, 0}));
}

TEST(SurveyResults, ExplanationsSayWhatWasComparedWithWhichLimits)
{
    // A length out of its Normal limits: value, side, limits and exact value.
    TSurveyElement e = ElementAtLayout(ctClassicSlalom, 0, hlNormal);
    e.points[18].reading[0] += 0.5L; // S3
    e.UpdateResults();
    const TResultsTable table = BuildResultsTable(e);
    // 41.500 exceeds the upper limit 41.410, so the text says "above" and gives both limits and
    // the exact value.
    EXPECT_EQ(MeasureExplanation(e, 12),
              "41.500 m is above the limits of level Normal: 40.590 to 41.410 m (exact 41.000 m)");
    // The value cell's hint carries the same explanation that the table shows on hover.
    EXPECT_EQ(RowOfMeasure(table, 12)[1].hint, MeasureExplanationTexts(e, 12));
    EXPECT_EQ(MeasureExplanation(e, 77, ','), "44,000\xB0 is within the limits of level Normal: "
                                              "38,000 to 50,000\xB0 (exact 44,000\xB0)");
    // A group caption has no value, so its explanation and its hint are empty.
    EXPECT_EQ(MeasureExplanation(e, 1), ""); // a group caption
    EXPECT_TRUE(RowOfMeasure(table, 1)[1].hint.empty());

    // Ranking: buoy 1 is 6 cm out, within its own limits but 5 cm off the line of the odd buoys
    // (its own 6 cm count in the line's average).
    e = ElementAtLayout(ctClassicSlalom, 0, hlRanking);
    e.points[32].reading[1] += 0.06L; // B1
    e.UpdateResults();
    // B1 is one of six odd buoys, so the line's average moves 0.06 / 6 = 0.01 m and B1 sits 0.05 m
    // off it. That exceeds the allowed 0.04 m even though 1.210 m is within its own limits.
    EXPECT_EQ(e.mesureResults[58].status, 1);
    EXPECT_EQ(MeasureExplanation(e, 58),
              "Ranking: 0.050 m from the line B1-B11 of the guide buoys, allowed 0.040 m; 1.210 m "
              "is within the limits of level Ranking List & record: 1.035 to 1.265 m "
              "(exact 1.150 m)");
    EXPECT_EQ(e.mesureResults[70].status, 0);

    // Every odd buoy 5 cm out: no buoy is off its line, but the two lines are not symmetric.
    e = ElementAtLayout(ctClassicSlalom, 0, hlRanking);
    // Indices 32, 34, …, 42 are the six odd buoys B1 to B11.
    for (int b = 32; b <= 42; b += 2)
        e.points[b].reading[1] += 0.05L;
    e.UpdateResults();
    // With all six shifted alike, the line moves with them and no buoy is off it. Measure 70 flags
    // instead the 0.05 m loss of symmetry about Axe.
    EXPECT_EQ(e.mesureResults[58].status, 0);
    EXPECT_EQ(e.mesureResults[70].status, 1);
    const std::string asymmetry = "Ranking: the lines B1-B11 and B2-B12 of the guide buoys lie "
                                  "0.050 m out of symmetry about Axe, allowed 0.040 m; ";
    // Only the ranking part of the explanation is compared. The limits text that follows it is not
    // checked.
    EXPECT_EQ(MeasureExplanation(e, 70).substr(0, asymmetry.size()), asymmetry);
}

TEST(SurveyResults, ListingsOfTheRampTypesHaveNoExactValues)
{
    TSurveyElement e = ElementAtLayout(ctVideoJump, 0, hlNormal);
    e.UpdateResults();
    const TResultsTable table = BuildResultsTable(e);
    // Ramp listings replace the Exact and Tol columns with distance, X and Y, and leave the last
    // column empty.
    EXPECT_EQ(Texts(table.rows[0]),
              (std::vector<std::string>{"2 / 2", "Dist ramp", "  X", "  Y", ""}));
    // B at (-10, -4) before the half turn: 10 m ahead of the ramp, 4 m to its side.
    EXPECT_EQ(Texts(RowOfMeasure(table, kMeasureVideoJumpRampB)),
              (std::vector<std::string>{" Ramp - Vi1", "   10.770 ", "   10.000 ", "    4.000 ",
                                        ""}));
    EXPECT_EQ(RowOfMeasure(table, kMeasureVideoJumpRampB)[1].colour, 0);
    EXPECT_EQ(Texts(RowOfMeasure(table, kMeasureVideoJumpR1R2))[2], "    4.300 ");
}

TEST(SurveyResults, CalculatedStationDistancesDisagreeingWithTheTypedOnes)
{
    struct Case {
        long double typed, calculated;
        std::string text;
        int colour;
    };
    // A difference of 0.150 m from the typed distance colours the cell and 0.100 m does not. A
    // missing typed distance never colours it, and a missing calculated distance leaves the cell
    // empty.
    const Case cases[] = {
        {50.000L, 50.150L, "   50.150", 2}, {50.000L, 50.100L, "   50.100", 0},
        {50.000L, 49.850L, "   49.850", 2}, {NoValue, 50.150L, "   50.150", 0}, // nothing typed
        {50.000L, NoValue, "", 0},
    };
    for (const Case &c : cases) {
        TSurveyElement e(ctClassicSlalom);
        e.stationDistances[0] = c.typed;
        e.calculatedDistances[0] = c.calculated;
        // Calculated station distances are formatted as cells of their own, apart from the measure
        // rows.
        const TResultsCell cell = BuildResultsTable(e).calculatedDistances[0];
        EXPECT_EQ(cell.text, c.text);
        EXPECT_EQ(cell.colour, c.colour) << c.text;
    }
}

TEST(SurveyResults, CircleColumnInStationModesOnly)
{
    TSurveyElement e(ctClassicSlalom);
    e.points[kPointG1].circle = 0.08L;
    e.points[kPointSt1].circle = 0;
    e.mode = hm3Stations;
    // Circles are printed to three decimals in a nine-character field.
    EXPECT_EQ(CircleText(e, 4), "    0.080");
    EXPECT_EQ(CircleText(e, 5), ""); // no circle
    // The station's circle of 0 is still printed as an empty text.
    EXPECT_EQ(CircleText(e, 1), ""); // a station
    e.mode = hmXY;
    // Outside station modes the circle column is empty even when a circle is stored.
    EXPECT_EQ(CircleText(e, 4), "");
}

} // namespace
} // namespace zandavo
