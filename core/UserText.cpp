/*
 * Holds the English text of each text key and writes a text by putting its arguments into the
 * key's %1 to %9 places. A string argument goes in as it is, while a key argument goes in as that
 * key's bare English text.
 */
#include "UserText.h"

#include <array>

namespace zandavo {

namespace {

// One line per key, in the key's order.
constexpr std::array<std::string_view, std::size_t(TTextKey::Count)> kEnglish = {
    "Normal",
    "Ranking List & record",
    "Classic",
    "Barefoot",
    "Polar",
    "3 stations",
    "Stations 1,2",
    "Stations 1,3",
    "Stations 2,3",
    "X,Y coordinates",
    "GPS coordinates",
    "Grades",
    "Decimal degrees",
    "Min sec degrees",
    "Radians",
    "<---- Right to left",
    "----> Left to right",
    "Counterclockwise",
    "Clockwise",
    "Cam1 - Cam2",
    "Cam1 - Cam3",
    "Cam2 - Cam3",
    "15st - 15mt",
    "jcB - jcE",
    "Ramp perpendicular",
    "8 buoys outer center line",
    "6 buoys Left to Right -->",
    "6 buoys Right to Left <--",
    "Axis reading missing",
    "Axis reading ok",
    "%1 is below the limits of level %2: %3 to %4 (exact %5)",
    "%1 is within the limits of level %2: %3 to %4 (exact %5)",
    "%1 is above the limits of level %2: %3 to %4 (exact %5)",
    "Ranking: the lines %1 and %2 of the guide buoys lie %3 out of symmetry about %4, allowed %5",
    "Ranking: %1 from the line %2 of the guide buoys, allowed %3",
    "'%1' is not a valid date and time",
    "The text",
    "%1 holds a NUL byte at offset %2; the %3 bytes from there on were ignored.",
    "%1 does not end with a line end: it may have been cut short.",
    "Ramp",
    "Cameras",
    "Towers",
    "Guide buoys",
    "Gate buoys",
    "Skier buoys",
    "Jump box buoys",
    "Cannot open file \"%1\": it is a folder",
    "Cannot open file \"%1\": it is not a regular file",
    "Cannot open file \"%1\": it cannot be opened",
    "Cannot open file \"%1\": %2",
    "Cannot open file \"%1\": read error",
    "Cannot save file \"%1\": no file name given",
    "Cannot save file \"%1\": the folder \"%2\" does not exist",
    "Cannot save file \"%1\": \"%2\" is not a folder",
    "Cannot save file \"%1\": it is a folder",
    "Cannot save file \"%1\": it is not a regular file",
    "Cannot save file \"%1\": the file is read-only",
    "Cannot save file \"%1\": cannot create a temporary file in \"%2\": %3",
    "Cannot save file \"%1\": %2",
    "Cannot save file \"%1\": the disk takes no more data",
    "No free name for a copy of \"%1\" in its folder.",
    "Cannot save file \"%1\": it is a link to \"%2\", which does not exist",
    "Cannot save file \"%1\": %2. The file as it was is kept in \"%3\"",
    "The file holds no text.",
    "Its first line is no header of at least four column names separated by \";\" or \",\".",
    "Its header has no \"Name\" or \"Buoy\" column.",
    "Its header names no readings: \"Station1\" to \"Station3\", \"Distance\", \"X\" and \"Y\", "
    "or \"Latitude\" and \"Longitude\".",
    "None of its lines names a point of this course.",
    "Read as %1: the text after '%2' was ignored",
    "Read as %1: the text before '%2' was ignored",
    "Read as %1: the text around '%2' was ignored",
    "'%1' is too large for a survey value: read as no value",
    "Buoy diameter %1 cm: expected from %2 to %3 cm",
    "Sight height %1 cm: expected from %2 to %3 cm",
    "Height %1 m: expected from %2 to %3 m",
    "Height of the camera or tower above the water, in metres",
    "Every point lies more than 1 km from the instrument's position (%1; %2): the buoy radius is "
    "added away from it. Is the instrument's position missing?",
    "%1 points imported: %2",
    "Readings cleared, taken in another survey mode: %1",
    "Not in the file, left unchanged: %1",
    "%1 is named on lines %2: line %3 was imported",
    "Line %1 skipped: no point of this course is named '%2'",
    "Line %1 skipped: %2 fields where the header has %3",
    "The date must have the format dd/mm/yyyy.",
    "This dossier has %1 lines, fewer than the %2 of a complete form: it is shown as stored and "
    "cannot be edited.",
    "Homologation level",
    "Calcul mode",
    "Homologation mode",
    "Angle unit",
    "X-Axis:",
    "Checks not met",
    "All checks met.",
    "(empty)",
    "outside its limits",
    "allowed %1 to %2",
    "allowed %1 to %2 (nominal %3)",
    "at least %1",
    "at most %1",
    "at most %1, right and left heights at most %2 apart",
    "allowed %1 to %2, the two sides at most %3 apart",
    "within 0.5 m of half the length to the 7.00 m line",
    "Ramp %1, right side, height",
    "Ramp %1, right side, length",
    "Ramp %1, right side, ratio",
    "Ramp %1, left side, height",
    "Ramp %1, left side, length",
    "Ramp %1, left side, ratio",
};
// Fewer initialisers than Count leave the trailing entries as empty views, so a text left out
// anywhere makes the last entry empty and stops the build here; too many initialisers do not
// compile at all.
static_assert(!kEnglish.back().empty(), "a key without its English text");

} // namespace

std::string_view EnglishText(TTextKey key)
{
    // Count and any value past it give an empty text instead of reading past the array; a default
    // TText has key Count, so it writes as an empty string.
    return key < TTextKey::Count ? kEnglish[std::size_t(key)] : std::string_view();
}

std::string EnglishText(const TText &text)
{
    // %1 to %9, as the texts use them; a % before anything else stays as it is.
    const std::string_view pattern = EnglishText(text.key);
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Only a % followed by a digit 1 to 9 starts a place. A lone % at the end, %0 or a %
        // before a letter is copied unchanged. %% is no escape: the first % is copied, and the
        // second % can still start a place.
        if (c != '%' || next < '1' || next > '9') {
            result += c;
            continue;
        }
        // Places count from 1 and arguments from 0, so "Buoy diameter %1 cm" with args {"25"}
        // takes args[0] and gives "Buoy diameter 25 cm".
        const std::size_t n = std::size_t(next - '1');
        // A place with no argument writes nothing, so a missing argument leaves a gap rather than
        // the %n marker.
        if (n < text.args.size()) {
            // A key argument is written from EnglishText(TTextKey), so any places in its own text
            // stay as they are.
            if (const auto *written = std::get_if<std::string>(&text.args[n]))
                result += *written;
            else
                result += EnglishText(std::get<TTextKey>(text.args[n]));
        }
        // Skips the digit as well, so each place takes two characters; %10 reads as %1 followed by
        // a plain 0.
        ++i;
    }
    return result;
}

} // namespace zandavo
