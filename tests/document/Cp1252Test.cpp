/*
 * Tests the conversion between Windows-1252 bytes and UTF-8: a round trip over every byte but
 * zero, a table of known characters including two from the C1 range, and the report left when a
 * character has no byte.
 */
#include <gtest/gtest.h>

#include "Cp1252.h"

using namespace zandavo;

TEST(Cp1252, EveryByteSurvivesARoundTrip)
{
    std::string all;
    // Byte 0 is left out; every byte from 1 to 255 must come back unchanged, with lossless set.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const auto back = Utf8ToCp1252(Cp1252ToUtf8(all));
    EXPECT_TRUE(back.lossless);
    EXPECT_EQ(back.bytes, all);
}

TEST(Cp1252, KnownCharacters)
{
    struct Row {
        const char *name;
        std::string bytes;
        std::string utf8;
    };
    const Row rows[] = {
        {"ascii", "Buoy B1", "Buoy B1"},         {"e acute", "\xE9", "\xC3\xA9"},
        {"O stroke is 216", "\xD8", "\xC3\x98"}, {"euro in the C1 range", "\x80", "\xE2\x82\xAC"},
        {"oe ligature", "\x9C", "\xC5\x93"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(Cp1252ToUtf8(r.bytes), r.utf8) << r.name;
        EXPECT_EQ(Utf8ToCp1252(r.utf8).bytes, r.bytes) << r.name;
    }
}

TEST(Cp1252, UnmappableCharactersAreReported)
{
    const auto r = Utf8ToCp1252("a\xE2\x82\xBD"
                                "b\xE4\xB8\xAD"); // ruble sign, then a CJK character
    EXPECT_FALSE(r.lossless);
    EXPECT_EQ(r.bytes, "a?b?");
    // Only the first unmappable character is kept, as its UTF-8 bytes: the ruble sign, not the
    // later CJK one.
    EXPECT_EQ(r.firstUnmappable, "\xE2\x82\xBD");

    // A lead byte with no continuation also becomes one question mark and clears lossless.
    const auto bad = Utf8ToCp1252("x\xC3"); // truncated sequence
    EXPECT_FALSE(bad.lossless);
    EXPECT_EQ(bad.bytes, "x?");
}
