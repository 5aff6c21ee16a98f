/*
 * Hands out the product name and version constants as strings.
 */
#include "ProductInfo.h"

#include "ZandavoVersion.h"

namespace zandavo {

std::string ProductName() { return kProductName; }
std::string ProductVersion() { return kProductVersion; }

} // namespace zandavo
