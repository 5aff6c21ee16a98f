#pragma once

// The update server's version file and the version comparison. Plain C++ (the fuzz targets build
// it without Qt); the text is the server's bytes, never trusted.

#include <string>
#include <string_view>

namespace zandavo {

// What the "Pellandor" section of the version file says. Values are as the server wrote them.
struct TVersionInfo {
    bool hasSection = false; // the "Pellandor" section exists
    std::string lastVersion; // "LastVersion"
    std::string fileName;    // "Filename": the installer's file name
    std::string sha256;      // "SHA256": the installer's digest in hex, when the server gives one
};

// Reads the version file: every line trimmed, empty lines ignored, "[name]" starts a section,
// "key=value" gives a value (both trimmed, split at the first "="); section and key names match
// without regard to ASCII case, the first of repeated keys wins. Lines end at CR, LF or both.
TVersionInfo ParseVersionFile(std::string_view text);

// Versions compare as texts: character by character, ASCII letters without regard to case, by
// byte value; a longer text that starts with the shorter one is greater. Negative, 0, positive.
int CompareVersionText(std::string_view a, std::string_view b);
inline bool IsNewerVersion(std::string_view latest, std::string_view local)
{
    return CompareVersionText(latest, local) > 0;
}

// Whether the server's installer name may be used as a file name in the download folder: not
// empty, at most 255 bytes, no "/", "\", ":", control character or "..", not starting with "." and,
// when requireExe is set, ending with ".exe" (any letter case).
bool IsPlainInstallerName(std::string_view name, bool requireExe);

// Whether the text is a SHA-256 digest in hex (64 hex digits, either case).
bool IsSha256Hex(std::string_view text);

} // namespace zandavo
