#pragma once

#include <string_view>

namespace zandavo {

// The grammar of an element's section in a .hom file, and what the file reserves for itself. Every
// reader, writer and paste check asks here, so that they read a line the same way.

// A line "[...]": a section header (a content line that looks like one must be mended on writing).
bool IsSectionHeader(std::string_view line);

// A line whose trimmed text before its first "=" is "Element" (ASCII case ignored): it sets the
// kind of the section it opens.
bool IsKindLine(std::string_view line);

// "Options" and "Software" (ASCII case ignored): the sections of the file's own settings, never an
// element's name.
bool IsReservedSectionName(std::string_view name);

// Whether text (from the clipboard) begins with an element that may be pasted: a header line
// "[name]" with a name, then "Element=" and a copyable kind, compared without trimming (blanks
// around "=" are refused here although the file reader takes them).
bool IsElementSectionText(std::string_view text);

} // namespace zandavo
