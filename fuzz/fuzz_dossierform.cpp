// libFuzzer target: the dossier forms' template, site code and binding readers (see
// DossierFormProperties.h).

#include <cstddef>
#include <cstdint>

#include "DossierFormProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zandavo::fuzz::CheckDossierFormInput({reinterpret_cast<const char *>(data), size});
    return 0;
}
