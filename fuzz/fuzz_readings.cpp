// libFuzzer target: a recorded instrument job imported into a survey element (see
// ReadingsImportProperties.h).

#include <cstddef>
#include <cstdint>

#include "ReadingsImportProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zandavo::fuzz::CheckReadingsImportInput({reinterpret_cast<const char *>(data), size});
    return 0;
}
