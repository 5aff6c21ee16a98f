/*
 * Holds the line tests by which a .hom file's element sections are recognised: section headers,
 * kind lines, the reserved section names, and whether clipboard text starts with an element that
 * can be pasted.
 */
#include "ElementSection.h"

#include "AsciiText.h"
#include "ElementType.h"
#include "LineText.h"

#include <string>
#include <vector>

namespace zandavo {

bool IsSectionHeader(std::string_view line)
{
    // "[]" passes here; the paste check asks for at least three characters so that a name is
    // present.
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

bool IsKindLine(std::string_view line)
{
    const std::size_t equals = line.find('=');
    return equals != std::string_view::npos
           && EqualsNoCase(Trimmed(line.substr(0, equals)), "Element");
}

bool IsReservedSectionName(std::string_view name)
{
    return EqualsNoCase(name, "Options") || EqualsNoCase(name, "Software");
}

bool IsElementSectionText(std::string_view text)
{
    // The first two lines decide; a clipboard may hold megabytes.
    constexpr std::size_t kHeadChars = 1024;
    // Only the first 1024 characters are split, so the header and kind line must lie within them.
    const std::vector<std::string> lines = SplitLines(text.substr(0, kHeadChars));
    if (lines.size() < 2)
        return false;
    const std::string &header = lines[0];
    if (header.size() < 3 || !IsSectionHeader(header))
        return false;
    const std::string &kindLine = lines[1];
    const std::size_t equals = kindLine.find('=');
    // The key is compared untrimmed, unlike IsKindLine, and the text after "=" goes untrimmed to
    // KindFromName.
    if (equals == std::string::npos || !EqualsNoCase(kindLine.substr(0, equals), "Element"))
        return false;
    return IsCopyable(KindFromName(kindLine.substr(equals + 1)));
}

} // namespace zandavo
