// libFuzzer target: answers of the update server read as its version file, and proxy passwords
// in their stored form (see VersionFileProperties.h).

#include <cstddef>
#include <cstdint>

#include "VersionFileProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zandavo::fuzz::CheckVersionFileInput({reinterpret_cast<const char *>(data), size});
    return 0;
}
