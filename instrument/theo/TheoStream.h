#pragma once

#include <string_view>
#include <vector>

#include "TheoConfiguration.h"
#include "TheoReading.h"

namespace zandavo {

// The readings a profile delivers from a whole byte stream, as the serial driver delivers them
// when the stream arrives in one chunk.
std::vector<TTheoReading> DecodeStream(const TTheoConfiguration &configuration,
                                       std::string_view bytes);

} // namespace zandavo
