#include <gtest/gtest.h>

#include <string>

#include "NumberText.h"
#include "UnitHomo.h"

using namespace zandavo;

TEST(NumberText, TolerantReading)
{
    struct Case {
        const char *text;
        TNumberSeparators separators;
        long double value;
        bool hasDigit;
    };
    const TNumberSeparators plain{};
    const TNumberSeparators german{',', '.'};
    const TNumberSeparators french{',', '\xA0'};
    const Case kCases[] = {
        {"1,5", plain, 1.5L, true},
        {"1 234.5", plain, 1234.5L, true},
        {"1,234.5", plain, 1.234L, true}, // a second decimal separator ends the number
        {"12 m", plain, 12, true},
        {"abc", plain, 0, false},
        {"", plain, 0, false},
        {"-", plain, 0, false},
        {".5", plain, 0.5L, true},
        {"x = -3.25 m", plain, -3.25L, true},
        {"--4", plain, 0, false},
        {"1e5", plain, 1, true},
        {"1.234,5", german, 1.234L, true}, // the locale's group separator is a decimal one
        {"1\xA0"
         "234,5",
         french, 1234.5L, true},
        {"7;8", plain, 7, true},
    };
    for (const Case &c : kCases) {
        const TNumberText n = ParseNumberText(c.text, c.separators);
        EXPECT_EQ(n.value, c.value) << c.text;
        EXPECT_EQ(n.hasDigit, c.hasDigit) << c.text;
    }
}

// Damaged files and typing slips: nothing reads as NaN or infinity, and a number too large for a
// survey reads as no value instead of overflowing the computation or the stored pattern.
TEST(NumberText, NeverNonFiniteAndOutOfRangeIsNoValue)
{
    struct Case {
        std::string text;
        long double value;
        bool outOfRange;
    };
    const Case kCases[] = {
        {"1e308", 1, false},
        {"nan", 0, false},
        {"-inf", 0, false},
        {"999999999999999.9", 999999999999999.9L, false},
        {"-999999999999999", -999999999999999.0L, false},
        {"1000000000000000", NoValue, true},
        {"-00001000000000000000.5", NoValue, true},
        {"999999999999999.99999999", NoValue, true}, // rounds to the limit
        {std::string(5000, '9'), NoValue, true},
        {"0." + std::string(6000, '0') + "1", 0, false}, // too small to hold
    };
    for (const Case &c : kCases) {
        const TNumberText n = ParseNumberText(c.text);
        EXPECT_EQ(n.value, c.value) << c.text.substr(0, 30);
        EXPECT_EQ(n.outOfRange, c.outOfRange) << c.text.substr(0, 30);
        EXPECT_TRUE(n.hasDigit || c.value == 0) << c.text;
        EXPECT_EQ(ReadNumberField(c.text), c.value) << c.text.substr(0, 30);
    }
}

// What is typed, pasted or imported: a minus written as U+2212, as an en dash or after the
// number, and hemisphere letters of a GPS coordinate, read as the sign the user meant.
TEST(NumberText, TypedSignsAsMeant)
{
    struct Case {
        const char *text;
        bool hemisphere;
        const char *plain;
        long double value;
    };
    const Case kCases[] = {
        {"\xE2\x88\x92"
         "12.5",
         false, "-12.5", -12.5L}, // U+2212 in UTF-8
        {"\xE2\x80\x93"
         "12.5",
         false, "-12.5", -12.5L}, // en dash in UTF-8
        {"\x96"
         "12.5",
         false, "-12.5", -12.5L}, // en dash in Windows-1252
        {"12.5-", false, "-12.5", -12.5L},
        {" 12.5 - ", false, "-12.5", -12.5L},
        {"-12.5-", false, "-12.5-", -12.5L}, // two signs: left for the mark
        {"-", false, "-", 0},
        {"33.45S", true, "-33.45", -33.45L},
        {"70.66W", true, "-70.66", -70.66L},
        {"70.66 w", true, "-70.66", -70.66L},
        {"S 33.45", true, "-33.45", -33.45L},
        {"-33.45S", true, "-33.45", -33.45L},
        {"46.5N", true, "46.5", 46.5L},
        {"6.6E", true, "6.6", 6.6L},
        {"33.45S", false, "33.45S", 33.45L}, // no hemisphere outside a GPS coordinate
        {"West", true, "West", 0},
        {"\xE2\x80\x96"
         "5",
         false,
         "\xE2\x80\x96"
         "5",
         5}, // a UTF-8 character that merely holds the en dash's byte
    };
    for (const Case &c : kCases) {
        const std::string plain = TypedNumberText(c.text, c.hemisphere);
        EXPECT_EQ(plain, c.plain) << c.text;
        EXPECT_EQ(ParseNumberText(plain).value, c.value) << c.text;
    }
}

TEST(NumberText, StoredFieldsAndBooleans)
{
    EXPECT_EQ(ReadNumberField(""), NoValue);
    EXPECT_EQ(ReadNumberField(" \t "), NoValue);
    EXPECT_EQ(ReadNumberField(" 45.2000 "), 45.2L);
    EXPECT_EQ(ReadNumberField("n/a"), 0);            // not a number, but not empty either
    EXPECT_EQ(ReadNumberField("-0.00001"), NoValue); // the marker typed is an empty cell

    for (const char *yes : {"1", " 1 ", "ja", "WAHR", "Yes", "true", "oui", "Vrai"})
        EXPECT_TRUE(ReadBooleanField(yes)) << yes;
    for (const char *no : {"0", "", "2", "11", "y", "non", "truex"})
        EXPECT_FALSE(ReadBooleanField(no)) << no;
}
