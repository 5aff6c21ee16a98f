#include "NumberText.h"

#include <array>
#include <charconv>

#include "UnitHomo.h"

namespace zandavo {

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

} // namespace

TNumberText ParseNumberText(std::string_view text, TNumberSeparators separators)
{
    const auto isDecimal = [&](char ch) {
        return ch == '.' || ch == ',' || ch == separators.decimal;
    };
    const bool extraGroup = separators.group != '\0' && !isDecimal(separators.group);
    const auto isGroup = [&](char ch) {
        return ch == ' ' || (extraGroup && ch == separators.group);
    };

    std::size_t i = 0;
    while (i < text.size() && !IsDigit(text[i]) && text[i] != '-' && !isDecimal(text[i]))
        ++i;
    const std::size_t start = i;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    std::string kept = "0";
    bool hasDigit = false;
    bool seenDecimal = false;
    std::size_t integerDigits = 0; // without leading zeros
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (IsDigit(ch)) {
            if (!seenDecimal && (integerDigits > 0 || ch != '0'))
                ++integerDigits;
            // Digits beyond the limit change nothing but the length of the text to convert.
            if (integerDigits <= 16)
                kept += ch;
            hasDigit = true;
        } else if (isDecimal(ch)) {
            if (seenDecimal)
                break;
            seenDecimal = true;
            kept += '.';
        } else if (!isGroup(ch)) {
            break;
        }
    }

    TNumberText result;
    result.hasDigit = hasDigit;
    if (hasDigit) {
        result.readFrom = start;
        result.readTo = i;
        // Group separators after the last digit belong to the text that was not read.
        while (result.readTo > start && isGroup(text[result.readTo - 1]))
            --result.readTo;
    }
    long double value = 0;
    const auto [end, ec] =
        std::from_chars(kept.data(), kept.data() + kept.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || end != kept.data() + kept.size())
        value = 0; // what is left to fail is a number too small to hold: 0 is its value
    if (integerDigits > 15 || value >= kNumberLimit) {
        result.outOfRange = true;
        result.value = NoValue;
        return result;
    }
    result.value = negative ? -value : value;
    return result;
}

std::optional<TUnreadText> UnreadNumberText(std::string_view text, TNumberSeparators separators)
{
    const std::string_view trimmed = Trimmed(text);
    const TNumberText number = ParseNumberText(trimmed, separators);
    if (!number.hasDigit)
        return std::nullopt;
    TUnreadText unread;
    unread.read = std::string(trimmed.substr(number.readFrom, number.readTo - number.readFrom));
    unread.value = number.value;
    unread.before = number.readFrom > 0;
    unread.after = number.readTo < trimmed.size();
    unread.outOfRange = number.outOfRange;
    if (!unread.before && !unread.after && !unread.outOfRange)
        return std::nullopt;
    return unread;
}

long double ReadNumberField(std::string_view field)
{
    const std::string_view trimmed = Trimmed(field);
    if (trimmed.empty())
        return NoValue;
    // The stored form never depends on the user's locale: full stop, no further group separator.
    return ParseNumberText(trimmed, TNumberSeparators{'.', ' '}).value;
}

bool ReadBooleanField(std::string_view field)
{
    static constexpr std::array<std::string_view, 6> kTrue = {"Ja",   "Wahr", "Yes",
                                                              "True", "Oui",  "Vrai"};
    const std::string_view trimmed = Trimmed(field);
    if (trimmed == "1")
        return true;
    for (std::string_view word : kTrue) {
        if (EqualsNoCase(trimmed, word))
            return true;
    }
    return false;
}

std::string UpperAscii(std::string_view text)
{
    std::string upper(text);
    for (char &ch : upper) {
        if (ch >= 'a' && ch <= 'z')
            ch = char(ch - 'a' + 'A');
    }
    return upper;
}

} // namespace zandavo
