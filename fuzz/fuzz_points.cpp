// libFuzzer target: point files dropped on a survey element (see PointFileProperties.h).

#include <cstddef>
#include <cstdint>

#include "PointFileProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zandavo::fuzz::CheckPointFileInput({reinterpret_cast<const char *>(data), size});
    return 0;
}
