// libFuzzer target: the officials file reader and the stored rows of officials lists (see
// OfficialsProperties.h).

#include <cstddef>
#include <cstdint>

#include "OfficialsProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zandavo::fuzz::CheckOfficialsInput({reinterpret_cast<const char *>(data), size});
    return 0;
}
