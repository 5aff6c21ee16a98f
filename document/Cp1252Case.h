#pragma once

#include <string>
#include <string_view>

namespace zandavo {

// Letter case of Windows-1252 text: the ASCII letters, the accented Latin-1 letters and the few
// letters of 0x80..0x9F with a pair (Š, Œ, Ž, Ÿ).
char Cp1252Lower(char c);
char Cp1252Upper(char c);
// Whether the byte is a letter with an upper and a lower form.
bool HasCaseCp1252(char c);
std::string LowerCp1252(std::string_view text);
std::string UpperCp1252(std::string_view text);
bool EqualsNoCaseCp1252(std::string_view a, std::string_view b);
// Names as people write them: every letter lower case, except the first and each one that follows
// a character without case (blank, hyphen, apostrophe, digit): "jean-PIERRE" gives "Jean-Pierre".
std::string NameCase(std::string_view text);

} // namespace zandavo
