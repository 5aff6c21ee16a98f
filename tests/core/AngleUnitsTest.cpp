#include <gtest/gtest.h>

#include <cmath>

#include "AngleUnits.h"

using namespace zandavo;

namespace {
constexpr long double kEps = 1e-12L;
}

TEST(AngleUnits, ToRadians)
{
    EXPECT_NEAR(ToRadians(auGrades, 100), kPi / 2, kEps);
    EXPECT_NEAR(ToRadians(auDecimalDegrees, 180), kPi, kEps);
    EXPECT_EQ(ToRadians(auRadians, 1.25L), 1.25L);
    // 12 degrees 30 minutes 45 seconds typed as D.MMSS.
    EXPECT_NEAR(ToRadians(auMinSecDegrees, 12.3045L), ToRadians(auDecimalDegrees, 12.5125L),
                1e-10L);
    for (TAngleUnit u : {auGrades, auDecimalDegrees, auMinSecDegrees, auRadians})
        EXPECT_EQ(ToRadians(u, NoValue), NoValue) << int(u);
}

TEST(AngleUnits, DmsToDegrees)
{
    struct Case {
        long double dms;
        long double degrees;
    };
    const Case kCases[] = {
        {12.3045L, 12.5125L},    {12.30455L, 12 + 30 / 60.0L + 45.5L / 3600},
        {0.0030L, 30 / 3600.0L}, {359.5959L, 359 + 59 / 60.0L + 59 / 3600.0L},
        {-12.3045L, -12.5125L},
    };
    for (const Case &c : kCases)
        EXPECT_NEAR(DmsToDegrees(c.dms), c.degrees, 1e-8L) << double(c.dms);
}

TEST(AngleUnits, FromRadians)
{
    EXPECT_NEAR(FromRadians(auGrades, -kPi / 2), 300, kEps);
    EXPECT_NEAR(FromRadians(auDecimalDegrees, 3 * kPi), 180, kEps);
    EXPECT_NEAR(FromRadians(auRadians, -0.5L), 2 * kPi - 0.5L, kEps);
    EXPECT_EQ(FromRadians(auDecimalDegrees, 9 * kPi), 9 * kPi); // beyond 8 pi: unchanged, radians
    EXPECT_EQ(FromRadians(auGrades, -8 * kPi), -8 * kPi);
    EXPECT_EQ(FromRadians(auGrades, NoValue), NoValue);
    EXPECT_NEAR(FromRadians(auMinSecDegrees, ToRadians(auMinSecDegrees, 12.3045L)), 12.3045L,
                1e-8L);
    // Half a degree below zero is 359 degrees 30 minutes, not 360 - 0.30.
    EXPECT_NEAR(FromRadians(auMinSecDegrees, ToRadians(auDecimalDegrees, -0.5L)), 359.30L, 1e-8L);
}

TEST(AngleUnits, NormalizeAngle)
{
    EXPECT_NEAR(NormalizeAngle(3, -0.5L), 2 * kPi - 0.5L, kEps);
    EXPECT_EQ(NormalizeAngle(3, 30), 30); // more than 4 turns: unchanged
    EXPECT_EQ(NormalizeAngle(0, 450), 50);
    EXPECT_EQ(NormalizeAngle(1, -10), 350);
    EXPECT_EQ(NormalizeAngle(2, 360), 0);
    EXPECT_EQ(NormalizeAngle(0, -1600), -1600);
    EXPECT_EQ(NormalizeAngle(0, NoValue), NoValue);
}

TEST(AngleUnits, FormatFixed)
{
    struct Case {
        int width, decimals, trim;
        long double x;
        const char *text;
    };
    const Case kCases[] = {
        {9, 4, 5, 1.5L, "1.5000"}, // nine decimals, then five zeros trimmed
        {9, 3, 0, 1.25L, "    1.250"},
        {9, 4, 5, 123.456789012L, "123.456789012"},
        {9, 4, 5, 0.123456789L, "0.123456789"},
        {9, 3, 0, -2.5L, "   -2.500"},
        {5, 3, 0, 0.1L, "0.100"},
        {5, 3, 0, -0.0001L, "0.000"},    // no minus sign on a rounded zero
        {2, 1, 0, 12345.25L, "12345.2"}, // a longer number is not cut
        {9, 3, 0, NoValue, ""},
    };
    for (const Case &c : kCases)
        EXPECT_EQ(FormatFixed(c.width, c.decimals, c.trim, c.x), c.text) << c.text;
    EXPECT_EQ(FormatFixed(9, 3, 0, 1.25L, ','), "    1,250");
}

TEST(AngleUnits, FormatStored)
{
    EXPECT_EQ(FormatStored(27), "27.0000");
    EXPECT_EQ(FormatStored(1.15L), "1.1500");
    EXPECT_EQ(FormatStored(-3.5L), "-3.5000");
    EXPECT_EQ(FormatStored(0.1234567894L), "0.123456789");
    EXPECT_EQ(FormatStored(NoValue), "");
    // Next to NoValue: written with the digits that keep it a value.
    const long double nearNoValue = -0.000010000000001L;
    EXPECT_EQ(FormatStored(nearNoValue), "-0.000010000000001");
    EXPECT_EQ(ReadNumberField(FormatStored(nearNoValue)), nearNoValue);
    // The largest value in range is written in full and reads back as itself.
    const long double largest = std::nextafter(kNumberLimit, 0.0L);
    EXPECT_EQ(ReadNumberField(FormatStored(largest)), largest);
    EXPECT_EQ(ReadNumberField(FormatStored(-largest)), -largest);
}

TEST(AngleUnits, Centimetres)
{
    EXPECT_EQ(FormatCentimetres(0.2L), "20.0");
    EXPECT_EQ(FormatCentimetres(0), "");
    EXPECT_EQ(FormatCentimetres(NoValue), "");
    EXPECT_EQ(ParseCentimetres("22"), 0.22L);
    EXPECT_EQ(ParseCentimetres("0.22"), 0.22L);
    EXPECT_EQ(ParseCentimetres("1"), 0.01L);
    EXPECT_EQ(ParseCentimetres(" "), NoValue);
    // A value of a metre or more reads back as itself instead of shrinking a hundredfold.
    // A negative value (a damaged file, a slip) shows, and reads back as itself.
    EXPECT_EQ(FormatCentimetres(-0.05L), "-5.0");
    EXPECT_EQ(ParseCentimetres("-5"), -0.05L);
    for (long double metres : {0.05L, 0.2L, 1.0L, 1.5L, 2.25L, -0.05L, -0.2L})
        EXPECT_NEAR(ParseCentimetres(FormatCentimetres(metres)), metres, 1e-12L) << double(metres);
    EXPECT_EQ(FormatCentimetres(1.5L), "150.0");
    EXPECT_EQ(FormatCentimetres(0.05L), " 5.0");
}
