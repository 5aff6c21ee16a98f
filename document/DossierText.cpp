/*
 * Writes values into fixed-width spans of a form's text lines and reads them back, and parses and
 * formats the dates, numbers and ratios those spans hold. The three Put functions all go through
 * PutSpan, which rebuilds a line from the part before the span, the aligned value and any rest
 * after it; ReadSpan and the Find functions give readers the matching 1-based lookup.
 * ReadTextValue, MatchChoice, ReadDossierDate and DossierNumber interpret what was read;
 * FormatRatio renders computed ratios through RoundedHalfAway.
 */
#include "DossierText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "AsciiText.h"
#include "NumberText.h"

namespace zandavo {

namespace {

std::string_view TrimLeft(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

std::string_view TrimRight(std::string_view s)
{
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// A whole number of digits only; nothing for anything else.
std::optional<int> Digits(std::string_view s)
{
    // At most four digits, so n cannot overflow: "2026" gives 2026, "12a" or "" nothing.
    if (s.empty() || s.size() > 4)
        return std::nullopt;
    int n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace

bool BeginsNoCase(std::string_view text, std::string_view prefix)
{
    // An empty prefix matches every text.
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

namespace {

enum class TSpanAlign { saByLine, saLeft, saRight };

bool PutSpan(TTextLines &text, int line, int column, int width, std::string_view value,
             TSpanAlign align)
{
    // Width 0 is accepted: it pads a short line up to the column and writes nothing.
    if (line < 1 || line > int(text.size()) || column < 1 || width < 0)
        return false;
    std::string &old = text[std::size_t(line - 1)];
    const std::size_t start = std::size_t(column - 1);
    const std::size_t w = std::size_t(width);
    // followed means a character of the line lies after the span; saByLine then right-aligns so
    // the value ends where the template's next text begins. In "Name: xxxxx  |", column 7 and
    // width 5, "Ab" becomes "   Ab".
    const bool followed = start + w < old.size();
    std::string aligned;
    if (align == TSpanAlign::saRight || (followed && align == TSpanAlign::saByLine)) {
        const std::string_view v = TrimRight(value);
        // A longer value keeps its first w characters, so "12345678" in width 5 gives "12345"; a
        // shorter one is padded on the left.
        aligned = v.size() >= w ? std::string(v.substr(0, w))
                                : std::string(w - v.size(), ' ') + std::string(v);
    } else {
        const std::string_view v = TrimLeft(value);
        // Left alignment cuts to w, then pads with blanks on the right to exactly w.
        aligned = std::string(v.substr(0, std::min(w, v.size())));
        aligned.resize(w, ' ');
    }
    // The line up to the span, padded when it ends before the column; the rest after the span is
    // kept only when followed, so a span reaching the line's end replaces everything to the end.
    std::string result = old.substr(0, std::min(start, old.size()));
    result.resize(start, ' ');
    result += aligned;
    if (followed)
        result.append(old, start + w, std::string::npos);
    old = std::move(result);
    return true;
}

} // namespace

bool PutField(TTextLines &text, int line, int column, int width, std::string_view value)
{
    return PutSpan(text, line, column, width, value, TSpanAlign::saByLine);
}

bool PutFieldLeft(TTextLines &text, int line, int column, int width, std::string_view value)
{
    return PutSpan(text, line, column, width, value, TSpanAlign::saLeft);
}

bool PutFieldRight(TTextLines &text, int line, int column, int width, std::string_view value)
{
    return PutSpan(text, line, column, width, value, TSpanAlign::saRight);
}

std::optional<std::string> NormaliseTypedDate(std::string_view text, int currentYear)
{
    const std::string_view t = Trimmed(text);
    int parts[3] = {0, 0, 0};
    int part = 0;
    int digits = 0;
    // Digits are counted per part: a fifth digit in one part, any other character, an empty part
    // before a slash, or a third slash refuses the text.
    for (const char c : t) {
        if (c == '/') {
            if (digits == 0 || ++part > 2)
                return std::nullopt;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < 4) {
            parts[part] = parts[part] * 10 + (c - '0');
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    // Exactly two slashes, and here digits counts only the year's part, which must have 1, 2 or 4
    // digits.
    if (part != 2 || digits == 0 || digits == 3)
        return std::nullopt;
    // "5/3/26" with currentYear 2025 gives year 2000 + 26 = 2026, written "05/03/2026".
    if (digits <= 2)
        parts[2] += currentYear / 100 * 100;
    const TDossierDate date{parts[2], parts[1], parts[0]};
    if (!IsValidDate(date))
        return std::nullopt;
    char out[40];
    std::snprintf(out, sizeof out, "%02d/%02d/%04d", date.day, date.month, date.year);
    return std::string(out);
}

std::string ReadSpan(const TTextLines &text, int line, int column, int width)
{
    if (line < 1 || line > int(text.size()) || column < 1 || width <= 0)
        return {};
    const std::string &l = text[std::size_t(line - 1)];
    const std::size_t start = std::size_t(column - 1);
    // A line ending before the column reads as empty; one ending inside the span gives what is
    // there.
    if (start >= l.size())
        return {};
    return std::string(Trimmed(std::string_view(l).substr(start, std::size_t(width))));
}

std::string ReadTextValue(std::string_view span, int width)
{
    const auto xs =
        std::count_if(span.begin(), span.end(), [](char c) { return c == 'x' || c == 'X'; });
    // X's are counted anywhere in the span: width 10 needs 8, width 3 or less needs 1, so a lone
    // "x" in a width-2 field reads empty; a span without any X is kept whatever the width.
    if (xs > 0 && xs >= std::max(1, width - 2))
        return {};
    return std::string(span);
}

int MatchChoice(TDossierChoices choices, std::string_view value)
{
    // An exact match wins over a name-value one, even when another choice begins with the value
    // and "=".
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (EqualsNoCase(choices[i], value))
            return int(i);
    // Without this an empty value would select a choice beginning "=".
    if (value.empty())
        return -1;
    const std::string named = std::string(value) + "=";
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (BeginsNoCase(choices[i], named))
            return int(i);
    return -1;
}

bool IsValidDate(const TDossierDate &d)
{
    if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1)
        return false;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 1900 is no leap year and 2000 is, so 29/02/1900 is refused.
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    return d.day <= kDays[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
}

std::optional<TDossierDate> ReadDossierDate(std::string_view span, int currentYear)
{
    const std::string_view v = Trimmed(span);
    if (v.empty())
        return std::nullopt;
    TDossierDate date;
    // No separator from the list: the "yyyy-mm-dd" form, read by position, so "2026-03-05" gives
    // 2026, 3, 5 and the characters at indexes 4 and 7 are not checked.
    if (v.find_first_of("./\\") == std::string_view::npos) {
        if (v.size() < 10)
            return std::nullopt;
        const auto y = Digits(v.substr(0, 4));
        const auto m = Digits(v.substr(5, 2));
        const auto d = Digits(v.substr(8, 2));
        if (!y || !m || !d)
            return std::nullopt;
        date = {*y, *m, *d};
    } else {
        std::string s(v);
        // A separator is present, so all listed ones become slashes: "5.3.26" splits into "5",
        // "3", "26".
        std::replace_if(
            s.begin(), s.end(),
            [](char c) { return c == ',' || c == '.' || c == '-' || c == '_' || c == '\\'; }, '/');
        std::vector<std::string_view> parts;
        std::string_view rest = s;
        for (;;) {
            const std::size_t slash = rest.find('/');
            parts.push_back(Trimmed(rest.substr(0, slash)));
            if (slash == std::string_view::npos)
                break;
            rest.remove_prefix(slash + 1);
        }
        // Exactly three parts; an empty or non-digit part then fails in Digits.
        if (parts.size() != 3)
            return std::nullopt;
        const auto d = Digits(parts[0]);
        const auto m = Digits(parts[1]);
        auto y = Digits(parts[2]);
        if (!d || !m || !y)
            return std::nullopt;
        // The typed length decides: only a year of one or two characters moves into currentYear's
        // century, so "26" with 2025 gives 2026.
        if (parts[2].size() <= 2)
            *y += currentYear / 100 * 100;
        date = {*y, *m, *d};
    }
    if (!IsValidDate(date))
        return std::nullopt;
    return date;
}

std::string FormatDossierDate(const TDossierDate &date)
{
    char buffer[16];
    // The remainders limit each field's digits, keeping the text within the 16-byte buffer.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year % 10000, date.month % 100,
                  date.day % 100);
    return buffer;
}

namespace {

// The value with the given decimals, rounded half away from zero on its 18 significant digits.
std::string RoundedHalfAway(long double value, int decimals)
{
    char buffer[64];
    // 17 digits after the point give 18 significant digits: the first digit, then the 17 after the
    // point.
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value)); // d.ddd...de+XX
    std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 17);
    // The exponent plus 1: 123.45 prints as 1.2345...e+02, so point is 3.
    int point = std::atoi(std::strchr(buffer, 'e') + 1) + 1; // digits before the decimal point
    // Below 0.1 point is negative; zeros are prepended so digits begins at the tenths: 0.005 is
    // 5e-03, point -2, giving "00500..." with point 0.
    if (point < 0) {
        digits.insert(0, std::size_t(-point), '0');
        point = 0;
    }
    // keep counts digits up to the last wanted decimal, and the next digit decides: 2.5 with 0
    // decimals keeps "2", sees '5' and rounds to "3".
    const std::size_t keep = std::size_t(point + decimals);
    if (digits.size() > keep) {
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        // The carry runs left through 9s; when all kept digits were 9 a leading 1 is inserted:
        // 9.96 with 1 decimal turns "99" into "100", point 2, text "10.0".
        for (std::size_t i = keep; up; --i) {
            if (i == 0) {
                digits.insert(0, 1, '1');
                ++point;
                break;
            }
            if (digits[i - 1] != '9') {
                ++digits[i - 1];
                break;
            }
            digits[i - 1] = '0';
        }
    }
    // Zeros pad decimals beyond the 18 digits; the whole part then drops leading zeros but keeps a
    // single "0".
    digits.resize(std::size_t(point + decimals), '0');
    std::string whole = digits.substr(0, std::size_t(point));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    std::string text = (whole.empty() ? "0" : whole);
    if (decimals > 0) {
        text += '.';
        text.append(digits, std::size_t(point), std::string::npos);
    }
    // No sign for a value that rounds to all zeros: -0.004 with 2 decimals gives "0.00", not
    // "-0.00".
    if (value < 0 && text.find_first_of("123456789") != std::string::npos)
        text.insert(0, 1, '-');
    return text;
}

} // namespace

std::string FormatRatio(long double value, int decimals, int width)
{
    // NaN and infinities give empty text, like a blank field.
    if (!std::isfinite(value))
        return {};
    std::string text = RoundedHalfAway(value, decimals);
    // Rounded to the decimals that fit, never cut.
    for (int d = decimals - 1; d >= 0 && width > 0 && int(text.size()) > width; --d)
        text = RoundedHalfAway(value, d);
    // The zero pattern: nothing for a value that shows as zero.
    if (text.find_first_of("123456789") == std::string::npos)
        return {};
    return text;
}

long double DossierNumber(std::string_view text)
{
    const TNumberText n = ParseNumberText(text);
    return n.outOfRange ? 0.0L : n.value;
}

namespace {

template <class Matches>
int FindLine(const TTextLines &text, int first, int last, Matches &&matches)
{
    if (last < 0 || last > int(text.size()))
        last = int(text.size());
    for (int i = std::max(1, first); i <= last; ++i)
        if (matches(Trimmed(text[std::size_t(i - 1)])))
            return i;
    return 0;
}

} // namespace

int FindWholeLine(const TTextLines &text, std::string_view wanted, int first, int last)
{
    return FindLine(text, first, last, [&](std::string_view t) { return EqualsNoCase(t, wanted); });
}

int FindLineBeginning(const TTextLines &text, std::string_view wanted, int first, int last)
{
    return FindLine(text, first, last, [&](std::string_view t) { return BeginsNoCase(t, wanted); });
}

} // namespace zandavo
