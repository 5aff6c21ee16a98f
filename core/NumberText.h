#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "AsciiText.h"

// Tolerant reading of typed and stored numbers. The separators are parameters: nothing here reads
// or changes global locale state.

namespace zandavo {

// Numbers of this magnitude or more are no survey value (a typing slip, a damaged file): they are
// read as no value, so that they never reach the computation, where they would overflow, nor a
// saved file, whose number pattern could not write them back.
inline constexpr long double kNumberLimit = 1e15L;

struct TNumberText {
    long double value = 0;   // 0 when the text held no number; NoValue when out of range
    bool hasDigit = false;   // whether the text held any digit; "abc" reads as 0 without one
    bool outOfRange = false; // the number's magnitude is kNumberLimit or more
    // The characters the number was read from: text[readFrom, readTo). Both 0 without a digit.
    std::size_t readFrom = 0;
    std::size_t readTo = 0;
};

// Separators beyond the fixed ones: the full stop and the comma are always decimal separators and
// the blank always groups digits. A group separator that is also a decimal separator is ignored.
struct TNumberSeparators {
    char decimal = '.';
    char group = ' ';
};

// Reads the first number in text: characters before the first digit, minus sign or decimal
// separator are skipped; digits and group separators are taken up to any other character or a
// second decimal separator. "1,5" is 1.5, "1 234.5" is 1234.5, "1,234.5" is 1.234, "12 m" is 12.
// Never gives NaN or an infinity: "nan" and "-inf" hold no digit and read as 0, "1e308" reads as 1,
// and a number too small to be held reads as 0.
TNumberText ParseNumberText(std::string_view text, TNumberSeparators separators = {});

// A number text that was not read whole: characters were skipped before the number, or the
// reading stopped before the end (a letter, a second decimal separator, an exponent), or the
// number is too large for a survey value. The value read stays what ParseNumberText gives (files
// and peers rely on it); this only says so. Blanks around the text never count.
struct TUnreadText {
    std::string read;      // the characters the number was read from ("71.32" of "71.32O3")
    long double value = 0; // what was read (NoValue when out of range)
    bool before = false;   // text before the number was ignored
    bool after = false;    // text after the number was ignored
    bool outOfRange = false;
};
// Nothing when the trimmed text is empty, holds no digit (refused elsewhere) or was read whole.
std::optional<TUnreadText> UnreadNumberText(std::string_view text,
                                            TNumberSeparators separators = {});

// What the user types or pastes, or a point file holds, written as the plain text the tolerant
// reading takes: a minus written as U+2212 or as an en dash (UTF-8, or the Windows-1252 byte) is
// "-", and so is a minus after the number ("12.5-" is "-12.5"). With `hemisphere` (a GPS latitude
// or longitude) a letter N, E, S or W before or after the number gives its sign: S and W are
// negative ("33.45S" is "-33.45"). The text comes back trimmed; anything else in it is left for
// the reading to take or to mark.
std::string TypedNumberText(std::string_view text, bool hemisphere = false);

// A field of the stored form: empty after trimming gives NoValue, else the tolerant number read
// with the stored form's full stop (a field that is not a number reads as 0, one out of range as
// NoValue).
long double ReadNumberField(std::string_view field);

// The stored Boolean: true for "1" and, in any letter case, "Ja", "Wahr", "Yes", "True", "Oui",
// "Vrai"; anything else is false.
bool ReadBooleanField(std::string_view field);

// ASCII-only upper case for keys and names (Trimmed and EqualsNoCase are in AsciiText.h).
std::string UpperAscii(std::string_view text);

} // namespace zandavo
