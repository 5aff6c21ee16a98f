/*
 * Tests course evaluation from start to finish. Each test builds a survey element from a test
 * layout and may move, clear or re-type point readings. It then runs Evaluate and checks the
 * per-measure values, failure statuses, counters and the texts of the results table. Evaluate
 * takes one of two paths: for direct-method tables it only evaluates measures and fills results,
 * and for every other course type it calls Recalculate. When a test changes an element that was
 * already evaluated, it sets recalcNeeded before evaluating again. Failures gathers the statuses
 * of failed measures, so a whole expected failure set is compared in one EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "AngleUnits.h"
#include "CourseLayouts.h"
#include "CourseTypeTable.h"
#include "MesuresHomo.h"
#include "MesuresHomoNames.h"
#include "PointsHomo.h"
#include "PointsHomoNames.h"
#include "SurveyEvaluation.h"
#include "SurveyResults.h"

namespace zandavo {
namespace {

using test::ElementAtLayout;
using test::EveryCourseCase;

// The catalogue rounds exact values of diagonals to the millimetre or better.
constexpr long double kExactRounding = 0.0005L;

// Single entry point the tests use to evaluate an element. Only the direct-method tables course
// skips Recalculate, because its positions need no computing.
void Evaluate(TSurveyElement &e)
{
    if (e.courseType == ctDirectMethodTables) {
        // Positions were given directly: only the measure step.
        EvaluateMeasures(e);
        FillResults(e);
        // Marks the element as evaluated on this path. Tests that change readings afterwards set
        // it back to true before calling Evaluate again.
        e.recalcNeeded = false;
        return;
    }
    Recalculate(e);
}

// Label for SCOPED_TRACE. The course type is printed as its number, for example "course type 3
// variant 1".
std::string CaseName(const test::TCourseCase &c)
{
    return "course type " + std::to_string(c.courseType) + " variant " + std::to_string(c.variant);
}

// Finds a measure's row by linear search. If no row shows the measure, it records a non-fatal
// failure and returns 0 so the test can go on.
int RowOf(const TResultsTable &table, int number)
{
    for (std::size_t row = 0; row < table.rowMesure.size(); ++row)
        if (table.rowMesure[row] == number)
            return static_cast<int>(row);
    ADD_FAILURE() << "no row for measure " << number;
    return 0;
}

// Measure number -> status of every measure that failed.
std::map<int, int> Failures(const TSurveyElement &e)
{
    std::map<int, int> out;
    // Measures are numbered 1 to kMesureCount inclusive. A nonzero status on a measure that does
    // not apply to this element's course, variant and level is ignored.
    for (int n = 1; n <= kMesureCount; ++n)
        if (MeasureApplies(e, n) && e.mesureResults[n].status != 0)
            out[n] = e.mesureResults[n].status;
    return out;
}

// Every test layout, at both Normal and Ranking level, must give a value for each applicable
// non-caption measure. The value must match the catalogue's exact value within kExactRounding, and
// no measure may fail.
TEST(CourseEvaluation, TheoreticalCourseOfEveryTypeMeetsTheRuleBook)
{
    for (const test::TCourseCase &c : EveryCourseCase()) {
        for (THomoLevel level : {hlNormal, hlRanking}) {
            SCOPED_TRACE(CaseName(c) + (level == hlNormal ? " Normal" : " Ranking"));
            TSurveyElement e = ElementAtLayout(c.courseType, c.variant, level);
            Evaluate(e);
            // Measures whose exact value this layout cannot reach are skipped in the closeness
            // check only. They still count towards the empty failure set.
            const std::set<int> unreachable = test::UnreachableExactValues(c.courseType);
            int applicable = 0;
            for (int n = 1; n <= kMesureCount; ++n) {
                // Captions carry no value, so they are neither checked nor counted.
                if (!MeasureApplies(e, n) || MesuresHomo[n].kind == mkCaption)
                    continue;
                ++applicable;
                const TMesureResult &r = e.mesureResults[n];
                ASSERT_TRUE(HasValue(r.value)) << "measure " << n;
                const long double exact = MesureExact(e, n);
                // A measure with no exact value in the catalogue is judged only by its status.
                if (HasValue(exact) && !unreachable.count(n)) {
                    EXPECT_NEAR(r.value, exact, kExactRounding) << "measure " << n;
                }
            }
            // Guards against a case where nothing applied and the loop passed vacuously.
            EXPECT_GT(applicable, 0);
            EXPECT_EQ(Failures(e), (std::map<int, int>{}));
            EXPECT_EQ(e.failedCount, 0);
            EXPECT_FALSE(e.axisMissing);
        }
    }
}

// Evaluates each layout once as the reference. It is then rotated by angles on both sides of zero,
// up to pi, and shifted by (1234.5, -987.25). Every applicable value must match the reference
// within 1e-9, so the measures depend only on relative positions.
TEST(CourseEvaluation, RotatedAndTranslatedCourseGivesTheSameMeasures)
{
    const long double rotations[] = {0.3L, 2.0L, -2.5L, kPi / 2, kPi};
    for (const test::TCourseCase &c : EveryCourseCase()) {
        if (c.courseType == ctDirectMethodTables)
            continue; // its frame is the theodolites' line
        TSurveyElement reference = ElementAtLayout(c.courseType, c.variant, hlNormal);
        Evaluate(reference);
        for (long double rotation : rotations) {
            SCOPED_TRACE(CaseName(c) + " rotated " + std::to_string(double(rotation)));
            TSurveyElement e =
                ElementAtLayout(c.courseType, c.variant, hlNormal, rotation, {1234.5L, -987.25L});
            Evaluate(e);
            for (int n = 1; n <= kMesureCount; ++n) {
                if (!MeasureApplies(e, n) || MesuresHomo[n].kind == mkCaption)
                    continue;
                EXPECT_NEAR(e.mesureResults[n].value, reference.mesureResults[n].value, 1e-9L)
                    << "measure " << n;
                // The video jump frames turn the buoys ahead of the ramp, so their coordinate
                // listings keep their signs too.
                if (FamilyOf(c.courseType) == TCourseFamily::VideoJump) {
                    // value2 and value3 are compared only for the video jump family; for the other
                    // families only value is checked here.
                    EXPECT_NEAR(e.mesureResults[n].value2, reference.mesureResults[n].value2, 1e-9L)
                        << "measure " << n;
                    EXPECT_NEAR(e.mesureResults[n].value3, reference.mesureResults[n].value3, 1e-9L)
                        << "measure " << n;
                }
            }
        }
    }
}

// One perturbation: the point is shifted by (dx, dy) in the unrotated layout. The failures field
// lists every measure expected to fail with its status.
struct MovedPointCase {
    const char *name;
    TCourseType courseType;
    int variant;
    THomoLevel level;
    int point;
    long double dx, dy;
    std::map<int, int> failures; // measure -> severity
};

TEST(CourseEvaluation, MovingOnePointFailsExactlyTheMeasuresThatDependOnIt)
{
    // Each case lists every measure that must fail. Because Failures is compared as a whole map,
    // any other failing measure also breaks the test, so each case also asserts that nothing else
    // depends on the moved point.
    const MovedPointCase cases[] = {
        {"skier buoy 0.5 m along the course",
         ctClassicSlalom,
         0,
         hlNormal,
         18,
         0.5L,
         0,
         {{12, 2}, {13, 2}}},
        {"skier buoy 0.3 m wide", ctClassicSlalom, 0, hlNormal, 18, 0, 0.3L, {{53, 2}}},
        {"guide buoy 0.3 m along, the kind 6 buoy",
         ctClassicSlalom,
         0,
         hlNormal,
         36,
         0.3L,
         0,
         {{5, 2}}},
        // The gate takes the axis end with it: its partner leaves the axis line too.
        {"gate 0.3 m wide", ctClassicSlalom, 0, hlNormal, 7, 0, -0.3L, {{49, 2}, {50, 2}}},
        {"end gate 0.7 m long, ranking",
         ctClassicSlalom,
         0,
         hlRanking,
         7,
         0.7L,
         0,
         {{4, 2}, {16, 2}, {33, 2}, {35, 2}, {37, 1}, {45, 2}}},
        {"8-buoy guide buoy, variant 1", ctClassicSlalom8, 1, hlNormal, 46, 0, 0.3L, {{207, 2}}},
        {"jump 19 m buoy 0.3 m off", ctClassicJump, 0, hlNormal, 89, 0, -0.3L, {{298, 2}}},
        {"audio gate", ctAudioSlalom, 0, hlNormal, 69, 1.5L, 0, {{251, 2}, {258, 2}, {260, 2}}},
    };
    for (const MovedPointCase &c : cases) {
        SCOPED_TRACE(c.name);
        TSurveyElement e = ElementAtLayout(c.courseType, c.variant, c.level);
        // The layouts here are unrotated, so dx moves along the course and dy across it.
        e.points[c.point].reading[0] += c.dx;
        e.points[c.point].reading[1] += c.dy;
        Evaluate(e);
        EXPECT_EQ(Failures(e), c.failures);
        // Tallies the expected statuses: status 1 counts as severity 1 and any other status as
        // severity 2. For example, the ranking end gate case gives one of severity 1 and five of
        // severity 2.
        int severity1 = 0, severity2 = 0;
        for (const auto &[n, s] : c.failures)
            (s == 1 ? severity1 : severity2)++;
        EXPECT_EQ(e.failedSeverity1, severity1);
        EXPECT_EQ(e.failedSeverity2, severity2);
    }
}

} // namespace
} // namespace zandavo

namespace zandavo {
namespace {

TEST(CourseEvaluation, GateBuoyExpectationFollowsTheGatesAndBelongsToTheElement)
{
    // Gates 262 m apart: the buoy is expected 262 * 109 / 259 m after its gate.
    TSurveyElement wide = ElementAtLayout(ctClassicSlalom, 0, hlNormal);
    // Both points of the far gate pair get X = 262, so the gates stand 262 m apart instead of 259.
    for (int gate : {6, 7})
        wide.points[gate].reading[0] = 262;
    wide.points[kPointB5].reading[0] = 110.26L; // B 5, 2.5 mm short of its moved place
    Evaluate(wide);
    // 262 * 109 / 259 ≈ 110.26255: the catalogue's 109 is scaled by the actual gate spacing.
    const long double expected = 262.0L * 109 / 259;
    EXPECT_NEAR(expected, 110.2625L, 0.0001L);
    EXPECT_NEAR(MesureExact(wide, kMeasureG1B5), expected, 1e-15L);
    // The ±0.23 m tolerance moves with the expectation, giving limits of about 110.0325 to
    // 110.4925.
    EXPECT_NEAR(MesureMin(wide, kMeasureG1B5), expected - 0.23L, 1e-15L);
    EXPECT_NEAR(MesureMax(wide, kMeasureG1B5), expected + 0.23L, 1e-15L);
    EXPECT_EQ(wide.mesureResults[kMeasureG1B5].status, 0);
    EXPECT_EQ(wide.mesureResults[kMeasureG3B7].status,
              2); // G3 - B 7 stays 109 while 110.26 is expected
    const TResultsTable table = BuildResultsTable(wide);
    // The expected-value column prints the scaled expectation rounded to three decimals and
    // padded.
    EXPECT_EQ(table.rows[RowOf(table, kMeasureG1B5)][2].text, "  110.263 ");

    // Another element with gates at the rule's distance keeps the catalogue's expectation.
    TSurveyElement regular = ElementAtLayout(ctClassicSlalom, 0, hlNormal);
    Evaluate(regular);
    EXPECT_EQ(MesureExact(regular, kMeasureG1B5), 109);
    // 108.77 is 109 - 0.23, the catalogue's own lower limit.
    EXPECT_EQ(MesureMin(regular, kMeasureG1B5), 108.77L);

    // Without its buoy the row shows the catalogue's own values again.
    wide.points[kPointB5].reading = {NoValue, NoValue, NoValue};
    // Set before re-evaluating after a reading changes, as every test here does.
    wide.recalcNeeded = true;
    Evaluate(wide);
    EXPECT_FALSE(HasValue(wide.mesureResults[kMeasureG1B5].value));
    EXPECT_EQ(MesureExact(wide, kMeasureG1B5), 109);
    EXPECT_EQ(MesureMax(wide, kMeasureG1B5), 109.23L);
    // G2-B6 still has its buoy, so its expectation keeps following the wide gate spacing.
    EXPECT_NE(MesureExact(wide, kMeasureG2B6), 109); // the other gate pair still moves its buoy
}

// At Ranking level the 8-buoy course hides measures 5, 114, 116, 118 and 121. At Normal the last
// four apply again, and kMeasureSlalom8G1B5 also depends on the slalom variant.
TEST(CourseEvaluation, RankingHidesGateBuoyMeasures)
{
    TSurveyElement e = ElementAtLayout(ctClassicSlalom8, 0, hlRanking);
    for (int n : {5, 114, 116, 118, 121})
        EXPECT_FALSE(MeasureApplies(e, n)) << n;
    // No evaluation is needed in between: MeasureApplies reads level and slalomVariant straight
    // from the element.
    e.level = hlNormal;
    for (int n : {114, 116, 118, 121})
        EXPECT_TRUE(MeasureApplies(e, n)) << n;
    e.slalomVariant = 1;
    EXPECT_FALSE(MeasureApplies(e, kMeasureSlalom8G1B5)); // variants 0 and 2 only
}

// A guide buoy pushed 5 cm outwards at Ranking level, and the single width measure expected to
// fail.
struct GuideLineCase {
    const char *name;
    TCourseType courseType;
    int variant;
    int buoy;          // moved 5 cm away from the axis, within its own limits
    int offsetMeasure; // its width measure, to be marked with status 1
};

TEST(CourseEvaluation, RankingMarksAGuideBuoyOffItsLineAverage)
{
    const GuideLineCase cases[] = {
        {"6 buoys", ctClassicSlalom, 0, 36, 62},
        {"disabled 6 buoys", ctDisabledSlalom, 0, 37, 63},
        {"8 buoys outer center line", ctClassicSlalom8, 0, 46, 207},
        {"6 buoys left to right", ctClassicSlalom8, 1, 36, 197},
        {"6 buoys right to left", ctDisabledSlalom8, 2, 33, 194},
    };
    for (const GuideLineCase &c : cases) {
        SCOPED_TRACE(c.name);
        TSurveyElement e = ElementAtLayout(c.courseType, c.variant, hlRanking);
        auto &y = e.points[c.buoy].reading[1];
        // The sign of Y picks the outward side, so the buoy always moves away from the axis
        // whichever side it is on.
        y += y > 0 ? 0.05L : -0.05L;
        Evaluate(e);
        EXPECT_EQ(Failures(e), (std::map<int, int>{{c.offsetMeasure, 1}}));
        EXPECT_EQ(e.failedSeverity1, 1);
        const TResultsTable table = BuildResultsTable(e);
        // With only a severity 1 failure, the corner cell reads "checkedCount-1 / checkedCount",
        // for example "41 / 42".
        EXPECT_EQ(table.rows[0][0].colour, 1); // only a severity 1 failure: light orange corner
        EXPECT_EQ(table.rows[0][0].text,
                  std::to_string(e.checkedCount - 1) + " / " + std::to_string(e.checkedCount));

        // At level Normal the same course passes.
        e.level = hlNormal;
        e.recalcNeeded = true;
        Evaluate(e);
        EXPECT_EQ(Failures(e), (std::map<int, int>{}));
    }
}

TEST(CourseEvaluation, RankingMarksLinesLyingAsymmetricallyAboutTheAxis)
{
    // Every odd guide buoy 3 cm and every even one 2 cm towards +Y: each buoy sits on its line,
    // but the two lines are 5 cm off symmetric.
    TSurveyElement e = ElementAtLayout(ctClassicSlalom, 0, hlRanking);
    for (int b = 32; b <= 43; ++b)
        e.points[b].reading[1] += b % 2 == 0 ? 0.03L : 0.02L;
    Evaluate(e);
    // Only the two symmetry measures, 70 and 71, fail, and only with status 1.
    EXPECT_EQ(Failures(e), (std::map<int, int>{{70, 1}, {71, 1}}));
}

TEST(CourseEvaluation, EightBuoyVariantChoosesTheAxisOfThisElementOnly)
{
    TSurveyElement outer = ElementAtLayout(ctClassicSlalom8, 0, hlNormal);
    TSurveyElement leftToRight = ElementAtLayout(ctClassicSlalom8, 1, hlNormal);
    // The variant 1 element is evaluated first, so an axis choice carried through shared state
    // would show up in outer's axis.
    Evaluate(leftToRight);
    Evaluate(outer);
    EXPECT_EQ(AxisText(outer), "MG1G2-MG7G8");
    EXPECT_EQ(AxisText(leftToRight), "MG3G4-MG7G8");
    // Variant 1's axis starts at point 65 rather than at the catalogue's flagged axis start.
    EXPECT_EQ(leftToRight.axisStart, 65);
    EXPECT_EQ(AxisHint(leftToRight), "Axis reading ok");
    // The shared catalogue keeps its own roles.
    EXPECT_TRUE(PointsHomo[kPointSlalom8Axe1].flags & kPointAxisStart);
    EXPECT_FALSE(PointsHomo[kPointSlalom8Axe2].flags & kPointAxisStart);
    // Variant 1 measures apply, those of variant 0 only do not.
    EXPECT_TRUE(MeasureApplies(leftToRight, kMeasureSlalom8Axe1S3AverageOffset));
    EXPECT_FALSE(MeasureApplies(leftToRight, kMeasureSlalom8Axe1Axe4));
    EXPECT_FALSE(MeasureApplies(leftToRight, kMeasureSlalom8Axe1S1S8AverageOffset));
    EXPECT_TRUE(MeasureApplies(outer, kMeasureSlalom8Axe1S1S8AverageOffset));
    // A measure that does not apply to the element keeps no value.
    EXPECT_FALSE(HasValue(leftToRight.mesureResults[kMeasureSlalom8Axe1S1S8AverageOffset].value));
}

TEST(CourseEvaluation, MissingAxisLeavesEveryMeasureWithoutValue)
{
    TSurveyElement e = ElementAtLayout(ctClassicSlalom, 0, hlNormal);
    // The first evaluation gives full results, so the later checks show that the values were
    // cleared, not merely never set.
    Evaluate(e);
    e.points[kPointG1].reading = {NoValue, NoValue, NoValue}; // G1: no start of the axis
    e.recalcNeeded = true;
    Evaluate(e);
    EXPECT_TRUE(e.axisMissing);
    EXPECT_TRUE(AxisPanelShown(e));
    // The axis text still names the expected axis when its start reading is missing.
    EXPECT_EQ(AxisText(e), "MG1G2-MG3G4");
    EXPECT_EQ(AxisHint(e), "Axis reading missing");
    for (int n = 1; n <= kMesureCount; ++n) {
        const TMesureResult &r = e.mesureResults[n];
        EXPECT_FALSE(HasValue(r.value) || HasValue(r.value2) || HasValue(r.value3)) << n;
    }
    // With nothing checked, the corner cell of the results table is empty.
    EXPECT_EQ(e.checkedCount, 0);
    EXPECT_EQ(BuildResultsTable(e).rows[0][0].text, "");

    TSurveyElement audio(ctAudioSlalom); // an axis made of two gate buoys
    // Asked of a freshly constructed, unevaluated element, so the answer depends on the course
    // type alone.
    EXPECT_FALSE(AxisPanelShown(audio));
}

// For both video jump types and X-axis choices 0 to 4, a layout rotated by 0.7 rad and shifted by
// (50, 50) must give every listed buoy a positive value2.
TEST(CourseEvaluation, VideoJumpFrameTurnsTheBuoysAheadOfTheRamp)
{
    for (TCourseType type : {ctVideoJump, ctBarefootVideoJump}) {
        for (int choice = 0; choice < 5; ++choice) {
            SCOPED_TRACE(std::string(XAxisCaptions(type)[choice]));
            TSurveyElement e = ElementAtLayout(type, 0, hlNormal, 0.7L, {50, 50});
            e.xAxisChoice = choice;
            Evaluate(e);
            EXPECT_FALSE(e.axisMissing);
            // Every listed buoy lies ahead of the ramp.
            const int first = type == ctVideoJump ? 439 : 474;
            const int last = type == ctVideoJump ? 461 : 484;
            for (int n = first; n <= last; ++n)
                EXPECT_GT(e.mesureResults[n].value2, 0) << n;
        }
    }
    TSurveyElement e = ElementAtLayout(ctBarefootVideoJump, 0, hlNormal);
    e.xAxisChoice = 3;
    Evaluate(e);
    EXPECT_EQ(AxisText(e), "jcB-jcE");
    // Changing xAxisChoice after an evaluation needs recalcNeeded before the axis text changes.
    e.xAxisChoice = 4;
    e.recalcNeeded = true;
    Evaluate(e);
    EXPECT_EQ(AxisText(e), "R1-R2");
}

// A point shift given in the unrotated frame, and the signed value one measure must then read.
struct JumpSignCase {
    const char *name;
    int point;
    long double dx, dy;
    int measure;
    long double value;
};

TEST(CourseEvaluation, JumpOffsetsAreSignedTowardsTheRamp)
{
    // 15mt is at (0, 0), the ramp at (10, 15): a buoy further from the ramp than 15mt counts
    // positive, one nearer negative.
    const JumpSignCase cases[] = {
        {"19mt nearer the ramp", 89, 0.3L, 0, 283, -0.3L},
        {"19mt further from the ramp", 89, -0.3L, 0, 283, 0.3L},
        {"15pg nearer the ramp's side", 78, 0, 0.1L, 293, -0.1L},
        {"15pg further from the ramp's side", 78, 0, -0.1L, 293, 0.1L},
        {"unsigned offset of 19pg", 79, 0, -0.1L, 296, 4.1L},
    };
    for (const JumpSignCase &c : cases) {
        SCOPED_TRACE(c.name);
        for (long double rotation : {0.0L, 2.5L}) {
            TSurveyElement e = ElementAtLayout(ctClassicJump, 0, hlNormal, rotation);
            // Rotates (dx, dy) by the layout's angle so the shift keeps the same meaning along and
            // across the course at 2.5 rad as at 0.
            const long double cs = std::cos(rotation), sn = std::sin(rotation);
            e.points[c.point].reading[0] += c.dx * cs - c.dy * sn;
            e.points[c.point].reading[1] += c.dx * sn + c.dy * cs;
            Evaluate(e);
            EXPECT_NEAR(e.mesureResults[c.measure].value, c.value, 1e-9L);
        }
    }
    // Without the ramp the sign is unknown: no value rather than one from a missing position.
    TSurveyElement e = ElementAtLayout(ctClassicJump, 0, hlNormal);
    // With points 98 to 100 cleared, the signed length and offset get no value. The unsigned 19pg
    // measure still has one.
    for (int i : {98, 99, 100})
        e.points[i].reading = {NoValue, NoValue, NoValue};
    Evaluate(e);
    EXPECT_FALSE(HasValue(e.mesureResults[kMeasureJump15mt19mtLength].value));
    EXPECT_FALSE(HasValue(e.mesureResults[kMeasureJump15mt15pgOffset].value));
    EXPECT_TRUE(HasValue(e.mesureResults[kMeasureJump15mt19pg].value));
}

TEST(CourseEvaluation, CameraPositionNeedsAHeight)
{
    TSurveyElement e = ElementAtLayout(ctClassicSlalom, 0, hlNormal);
    Evaluate(e);
    // No typed height: the distance only.
    EXPECT_NEAR(e.mesureResults[kMeasureAxeTr1Camera].value, 60, 1e-12L);
    EXPECT_FALSE(HasValue(e.mesureResults[kMeasureAxeTr1Camera].value2));
    EXPECT_FALSE(HasValue(e.mesureResults[kMeasureAxeTr1Camera].value3));
    const TResultsTable table = BuildResultsTable(e);
    const int row = RowOf(table, kMeasureAxeTr1Camera);
    // With no height, the height and angle cells show only their unit texts, with no number.
    EXPECT_EQ(table.rows[row][1].text, "   60.000m");
    EXPECT_EQ(table.rows[row][2].text, "m");
    EXPECT_EQ(table.rows[row][3].text, "\xB0");

    TSurveyElement typed = ElementAtLayout(ctClassicSlalom, 0, hlNormal);
    // A height of 6 m over 60 m gives an angle of atan(6 / 60) = atan(0.1) ≈ 5.71 degrees.
    typed.points[kPointTr1].sightHeight = 6;
    Evaluate(typed);
    EXPECT_EQ(typed.mesureResults[kMeasureAxeTr1Camera].value2, 6);
    EXPECT_NEAR(typed.mesureResults[kMeasureAxeTr1Camera].value3, std::atan(0.1L) * 180 / kPi,
                1e-12L);

    // GPS: below 0.1 m the typed height gives way to the altitude above the survey's origin.
    TSurveyElement gps = e;
    gps.mode = hmGPS;
    gps.gpsOrigin.valid = true;
    gps.gpsOrigin.altitude = 100;
    // 0.05 m is below the 0.1 m threshold, so the height becomes 112 - 100 = 12 m. Tr2 has no
    // altitude, so it gets no height.
    gps.points[kPointTr1].sightHeight = 0.05L;
    gps.points[kPointTr1].reading[2] = 112;
    gps.points[kPointTr2].reading[2] = NoValue;
    EvaluateCourse(gps);
    EXPECT_NEAR(gps.mesureResults[kMeasureAxeTr1Camera].value2, 12, 1e-12L);
    EXPECT_FALSE(HasValue(gps.mesureResults[kMeasureAxeTr2Camera].value2));
}

TEST(CourseEvaluation, CountersOfTheBestStationSearch)
{
    TSurveyElement e = ElementAtLayout(ctAudioSlalom, 0, hlNormal);
    TSurveyElement moved = e;
    moved.points[kPointAudioB2].reading[0] += 0.5L; // B2: two lengths 0.5 m off, outside
    for (TSurveyElement *el : {&e, &moved}) {
        Evaluate(*el);
        el->courseRotation = 0;
    }
    const TEvaluationSummary perfect = EvaluateCourse(e);
    // Ten measures are computed in both elements. Moving B2 by 0.5 m puts two lengths 0.5 m out
    // each, giving outsideCount 2 and deviationSum 0.5 + 0.5 = 1.0.
    EXPECT_EQ(perfect.computedCount, 10);
    EXPECT_EQ(perfect.outsideCount, 0);
    EXPECT_NEAR(perfect.deviationSum, 0, 1e-9L);
    const TEvaluationSummary off = EvaluateCourse(moved);
    EXPECT_EQ(off.computedCount, 10);
    EXPECT_EQ(off.outsideCount, 2);
    EXPECT_NEAR(off.deviationSum, 1.0L, 1e-9L);

    // Listings take part with their limits 0 to 0.
    TSurveyElement tables = ElementAtLayout(ctIndirectMethodTables, 0, hlNormal);
    Evaluate(tables);
    const TEvaluationSummary listing = EvaluateCourse(tables);
    // Listings have limits of 0 to 0, so any nonzero listing falls outside: 10 of the 11 computed
    // measures, all but entry 422.
    EXPECT_EQ(listing.computedCount, 11);
    EXPECT_EQ(listing.outsideCount, 10); // all but the ramp's own coordinates (entry 422)
}

} // namespace
} // namespace zandavo
