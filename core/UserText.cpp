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
};

} // namespace

std::string_view EnglishText(TTextKey key)
{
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
        if (c != '%' || next < '1' || next > '9') {
            result += c;
            continue;
        }
        const std::size_t n = std::size_t(next - '1');
        if (n < text.args.size()) {
            if (const auto *written = std::get_if<std::string>(&text.args[n]))
                result += *written;
            else
                result += EnglishText(std::get<TTextKey>(text.args[n]));
        }
        ++i;
    }
    return result;
}

} // namespace zandavo
