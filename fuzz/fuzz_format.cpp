// libFuzzer target: the format-file reader of the formatted dossier (see FormatFileProperties.h).

#include <cstddef>
#include <cstdint>

#include "FormatFileProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zandavo::fuzz::CheckFormatFileInput({reinterpret_cast<const char *>(data), size});
    return 0;
}
