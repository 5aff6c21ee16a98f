#pragma once

#include <string_view>
#include <vector>

#include "TheoConfiguration.h"
#include "TheoDecoder.h"
#include "TheoReading.h"

namespace zandavo {

// The records a profile cuts from a whole byte stream, as the serial driver cuts them when the
// stream arrives in one chunk.
std::vector<TTheoRecord> DecodeRecords(const TTheoConfiguration &configuration,
                                       std::string_view bytes, TTheoNeeds needs = {});

// The readings of those records.
std::vector<TTheoReading> DecodeStream(const TTheoConfiguration &configuration,
                                       std::string_view bytes, TTheoNeeds needs = {});

} // namespace zandavo
