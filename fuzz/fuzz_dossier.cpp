// libFuzzer target: the .hom reader and writer (see DossierProperties.h).

#include <cstddef>
#include <cstdint>

#include "DossierProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zandavo::fuzz::CheckDossierBytes({reinterpret_cast<const char *>(data), size});
    return 0;
}
