#pragma once

#include <string_view>

namespace zandavo::fuzz {

// The format-file reader, whatever bytes it gets (byte 0 sets the width of "g", 1 to 16 pixels):
// every control stands on its rows (top 25 pixels a row, height 21 for one row and 25 more for
// each further one), has a width, and a mask only when masked; the name taken from a stored
// "FormatFile" value never leads to another folder.
// Calls Fail when a property is broken.
void CheckFormatFileInput(std::string_view input);

} // namespace zandavo::fuzz
