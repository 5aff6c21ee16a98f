#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zandavo {

// Byte-text helpers for Windows-1252 data: only ASCII letters fold, every other byte is compared as
// is.

inline bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }

// Without leading and trailing bytes of codes 0 to 32.
std::string_view Trimmed(std::string_view text);

char ToLowerAscii(char c);
bool EqualsNoCase(std::string_view a, std::string_view b);

// A decimal integer with optional sign, surrounded by optional blanks; nothing when the text is
// anything else or does not fit.
std::optional<long long> ParseDecimal(std::string_view text);

} // namespace zandavo
