#pragma once

#include <string_view>

namespace zandavo::fuzz {

// The .hom reader and writer on any bytes: reading gives a document (ReadText and ReadLines
// agree), writing it gives a file without NUL (WriteText and WriteLines agree), and reading that
// file gives the same elements, kinds, names, lines, view style and active element again, and
// writes the same bytes. Calls Fail when a property is broken.
void CheckDossierBytes(std::string_view bytes);

} // namespace zandavo::fuzz
