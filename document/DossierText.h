#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DossierFieldDef.h"

// The rules by which a dossier form writes values into its texts and reads them back. Texts are
// lists of Windows-1252 lines; lines and columns count from 1.

namespace zandavo {

using TTextLines = std::vector<std::string>;

// Puts the value into the span of the line: right-aligned (trailing blanks removed, padded on the
// left, cut to width) when at least one character of the line follows the span, else left-aligned
// (leading blanks removed, padded on the right, cut to width); a short line is padded with blanks
// up to the span. False, and nothing changed, when the line does not exist.
bool PutField(TTextLines &text, int line, int column, int width, std::string_view value);

// The same, always left-aligned whatever follows the span.
bool PutFieldLeft(TTextLines &text, int line, int column, int width, std::string_view value);
// The same, always right-aligned, also where the line ends within or before the span.
bool PutFieldRight(TTextLines &text, int line, int column, int width, std::string_view value);

// A typed date, day/month/year separated by "/", as "dd/mm/yyyy"; nothing when it is no date. A
// year of one or two digits lies in the century of currentYear, as the 2026 form reads it; a year
// of three digits is no date.
std::optional<std::string> NormaliseTypedDate(std::string_view text, int currentYear);

// The span of the line, trimmed; empty when the line does not exist or ends before the span.
std::string ReadSpan(const TTextLines &text, int line, int column, int width);

// A text field's value from its span: empty when, in upper case, it holds at least width - 2
// letters "X" (a template's placeholder; at least one for the narrowest fields).
std::string ReadTextValue(std::string_view span, int width);

// The choice a read value selects: the one equal to it, letter case ignored, else the name-value
// choice "V=..." named by it ("R" selects "R= Record Capability"); -1 when none.
int MatchChoice(TDossierChoices choices, std::string_view value);

struct TDossierDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// A date span: "yyyy-mm-dd" when it holds none of ".", "/" and "\", else day/month/year with any
// of ",", ".", "-", "_", "\" as separator and two-digit years in the current century. Nothing for
// an empty or invalid date.
std::optional<TDossierDate> ReadDossierDate(std::string_view span, int currentYear);
// "yyyy-mm-dd".
std::string FormatDossierDate(const TDossierDate &date);
bool IsValidDate(const TDossierDate &date);

// A computed value with the given decimals and a full stop, fewer decimals when it would be wider
// than width characters (0: any width); half-way values round away from zero, as the number
// pattern rounds the value's 18 significant digits. Nothing for a value that shows as 0.
std::string FormatRatio(long double value, int decimals, int width = 0);

// A field's number: the tolerant reading, 0 for an empty, unreadable or out-of-range text.
long double DossierNumber(std::string_view text);

// Whether the text begins with the prefix, ASCII letters compared without case.
bool BeginsNoCase(std::string_view text, std::string_view prefix);

// The first line (1-based) in [first, last] whose trimmed text equals the text, letter case
// ignored; 0 when none.
int FindWholeLine(const TTextLines &text, std::string_view wanted, int first = 1, int last = -1);
// The same for a trimmed text that begins with the text.
int FindLineBeginning(const TTextLines &text, std::string_view wanted, int first = 1,
                      int last = -1);

} // namespace zandavo
