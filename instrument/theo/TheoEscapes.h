#pragma once

#include <string>
#include <string_view>

namespace zandavo {

// The escape notation of the texts of a theodolite profile: "{13}", "{$0D}" and "{CR}" (any
// letter case, blanks around the content ignored) each stand for one byte. A group that is not
// one of these stays as written; a "{" followed by another "{" before its "}" ends the decoding
// and the rest stays as written.
std::string DecodeEscapes(std::string_view text);

// Received bytes for display: a byte below 32 becomes its name in braces ("{CR}"), and a line
// break follows "{LF}"; every other byte stands for itself.
std::string PrintableForm(std::string_view bytes);

} // namespace zandavo
