#include "NumberText.h"

#include <array>
#include <charconv>

#include "UnitHomo.h"

namespace zandavo {

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool IsAsciiLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

// Other ways of writing a minus: U+2212 and the en dash in UTF-8, the en dash in Windows-1252.
constexpr std::string_view kUtf8Minus = "\xE2\x88\x92";
constexpr std::string_view kUtf8EnDash = "\xE2\x80\x93";
constexpr char kCp1252EnDash = '\x96';

// The number of bytes of the UTF-8 sequence that begins at text[i], 1 when none does.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || i + length > text.size())
        return 1;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

// The sign of a hemisphere letter: -1 for S and W, +1 for N and E, 0 for any other character.
int HemisphereSign(char ch)
{
    switch (ch) {
    case 'S':
    case 's':
    case 'W':
    case 'w':
        return -1;
    case 'N':
    case 'n':
    case 'E':
    case 'e':
        return 1;
    default:
        return 0;
    }
}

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

std::string TypedNumberText(std::string_view text, bool hemisphere)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kUtf8Minus) || rest.starts_with(kUtf8EnDash)) {
            plain += '-';
            i += 3;
        } else if (text[i] == kCp1252EnDash) {
            plain += '-';
            ++i;
        } else {
            const std::size_t length = Utf8SequenceLength(text, i);
            plain.append(text.substr(i, length));
            i += length;
        }
    }
    std::string_view t = Trimmed(plain);
    bool negative = false;
    if (hemisphere && t.size() > 1) {
        // The letter stands apart from the digits, with or without blanks: "33.45 S", "S33.45".
        if (const int sign = HemisphereSign(t.back());
            sign != 0 && !IsAsciiLetter(t[t.size() - 2])) {
            negative = sign < 0;
            t = Trimmed(t.substr(0, t.size() - 1));
        } else if (const int first = HemisphereSign(t.front());
                   first != 0 && !IsAsciiLetter(t[1])) {
            negative = first < 0;
            t = Trimmed(t.substr(1));
        }
    }
    // A minus after the number, as some instruments and accounting programs write it.
    if (t.size() > 1 && t.back() == '-') {
        const std::string_view number = Trimmed(t.substr(0, t.size() - 1));
        if (!number.empty() && IsDigit(number.back()) && number.front() != '-') {
            negative = !negative;
            t = number;
        }
    }
    std::string result;
    if (negative && !t.empty() && t.front() != '-')
        result += '-';
    result.append(t.data(), t.size());
    return result;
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
