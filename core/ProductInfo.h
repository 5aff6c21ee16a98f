#pragma once

#include <string>

namespace zandavo {

// The product's name and version, as written into every saved file and shown in captions.
std::string ProductName();
std::string ProductVersion();

} // namespace zandavo
