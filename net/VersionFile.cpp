/*
 * Parses the update server's version file into TVersionInfo and checks the values taken from it,
 * using only the standard library. ParseVersionFile walks the text line by line with Trim and
 * SameNoCase. CompareVersionText, IsPlainInstallerName and IsSha256Hex each judge one value on its
 * own and share only Lower.
 */
#include "VersionFile.h"

#include <algorithm>
#include <optional>

namespace zandavo {

namespace {

constexpr std::string_view kSection = "Pellandor";
constexpr std::size_t kMaxFileName = 255;

std::string_view Trim(std::string_view text)
{
    // As the stored texts are trimmed: blanks and every control character.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool SameNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Lower(x) == Lower(y);
           });
}

} // namespace

TVersionInfo ParseVersionFile(std::string_view text)
{
    TVersionInfo info;
    std::optional<std::string> lastVersion, fileName, sha256;
    bool inSection = false;
    std::size_t start = 0;
    // The test is <= so that a last line without a line break is still read: at its end start
    // becomes size + 1 and the loop stops. A CRLF pair yields an empty line between CR and LF,
    // which the empty-line check drops.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty())
            continue;
        // A header switches inSection on or off for the lines after it, so keys in a later section
        // of another name are ignored; "[ pellandor ]" matches too.
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            inSection = SameNoCase(Trim(line.substr(1, line.size() - 2)), kSection);
            info.hasSection = info.hasSection || inSection;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos)
            continue;
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string value(Trim(line.substr(equals + 1)));
        // A slot already filled is kept, so the first of repeated keys wins; value is a copy
        // because key and line only view the text.
        auto take = [&](std::string_view name, std::optional<std::string> &slot) {
            if (!slot && SameNoCase(key, name))
                slot = value;
        };
        take("LastVersion", lastVersion);
        take("Filename", fileName);
        take("SHA256", sha256);
    }
    info.lastVersion = lastVersion.value_or(std::string());
    info.fileName = fileName.value_or(std::string());
    info.sha256 = sha256.value_or(std::string());
    return info;
}

int CompareVersionText(std::string_view a, std::string_view b)
{
    // Example: "1.10" against "1.9" gives -1, since '1' < '9' at the third character; "2.0"
    // against "2.0.1" gives -1 by length.
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(Lower(a[i]));
        const auto y = static_cast<unsigned char>(Lower(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool IsPlainInstallerName(std::string_view name, bool requireExe)
{
    if (name.empty() || name.size() > kMaxFileName || name.front() == '.')
        return false;
    if (name.find("..") != std::string_view::npos)
        return false;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Only ASCII control bytes and DEL are refused here; bytes above 127 pass.
        if (u < 0x20 || u == 0x7f || c == '/' || c == '\\' || c == ':')
            return false;
    }
    if (requireExe)
        return name.size() > 4 && SameNoCase(name.substr(name.size() - 4), ".exe");
    return true;
}

bool IsSha256Hex(std::string_view text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

} // namespace zandavo
