// libFuzzer target: a survey element's stored lines, recalculation and best-station search (see
// SurveyProperties.h).

#include <cstddef>
#include <cstdint>

#include "SurveyProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zandavo::fuzz::CheckSurveyInput({reinterpret_cast<const char *>(data), size});
    return 0;
}
