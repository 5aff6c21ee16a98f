// libFuzzer target: a theodolite profile and the bytes received with it (see TheoProperties.h).

#include <cstddef>
#include <cstdint>

#include "TheoProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zandavo::fuzz::CheckTheoInput({reinterpret_cast<const char *>(data), size});
    return 0;
}
