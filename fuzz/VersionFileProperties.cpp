/*
 * Fuzz properties of the update check's version file and of a proxy password's stored form, both
 * driven by the same bytes. ParseVersionFile must return trimmed single-line values, read nothing
 * without its section, and read the same values back from a file rebuilt from them.
 * CompareVersionText must behave as an order on these values. IsPlainInstallerName may accept only
 * names without path parts or control characters. The password checks scramble and unscramble a
 * prefix of the input, then unscramble the raw input as if it were a stored form.
 */
#include "VersionFileProperties.h"

#include "FuzzCheck.h"
#include "PasswordScrambling.h"
#include "VersionFile.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace zandavo::fuzz {

namespace {

// The one key used for both scrambling and unscrambling in these checks.
constexpr std::string_view kKey = "q7Rk2Xw9Lm4Tz+Bd";

// Maps a comparison result to -1, 0 or 1, so that antisymmetry is checked on signs alone.
int Sign(int value) { return (value > 0) - (value < 0); }

void CheckValue(const std::string &value, const char *what)
{
    Check(value.find_first_of("\r\n") == std::string::npos, "a value holds a line end", what);
    if (!value.empty()) {
        // Comparing both ends with ' ' means a non-empty value may not start or end with a space
        // or a control character.
        Check(static_cast<unsigned char>(value.front()) > ' '
                  && static_cast<unsigned char>(value.back()) > ' ',
              "a value is not trimmed", what);
    }
}

void CheckOrder(std::string_view a, std::string_view b, std::string_view c)
{
    // Checks reflexivity, antisymmetry and, when a <= b <= c holds, transitivity, all on one
    // triple.
    Check(CompareVersionText(a, a) == 0, "a version differs from itself", a);
    Check(Sign(CompareVersionText(a, b)) == -Sign(CompareVersionText(b, a)),
          "the version order is not antisymmetric", a);
    if (CompareVersionText(a, b) <= 0 && CompareVersionText(b, c) <= 0)
        Check(CompareVersionText(a, c) <= 0, "the version order is not transitive", a);
}

} // namespace

void CheckVersionFileInput(std::string_view input)
{
    const TVersionInfo info = ParseVersionFile(input);
    CheckValue(info.lastVersion, "LastVersion");
    CheckValue(info.fileName, "Filename");
    CheckValue(info.sha256, "SHA256");
    if (!info.hasSection)
        Check(info.lastVersion.empty() && info.fileName.empty() && info.sha256.empty(),
              "values read without the section");

    if (info.hasSection) {
        const TVersionInfo again =
            ParseVersionFile("[Pellandor]\r\nLastVersion=" + info.lastVersion + "\r\nFilename="
                             + info.fileName + "\r\nSHA256=" + info.sha256 + "\r\n");
        Check(again.lastVersion == info.lastVersion && again.fileName == info.fileName
                  && again.sha256 == info.sha256,
              "a clean version file does not read back the same values");
    }

    CheckOrder(info.lastVersion, info.fileName, info.sha256);
    // The second triple mixes in the first 16 raw input bytes, so the order is also checked on
    // untrimmed text.
    CheckOrder(info.fileName, input.substr(0, 16), info.lastVersion);

    for (const bool requireExe : {false, true}) {
        if (!IsPlainInstallerName(info.fileName, requireExe))
            continue;
        const std::string &name = info.fileName;
        // Re-checks each accepted name directly, with and without requireExe: it must be
        // non-empty, must not start with '.', and may hold no "..", '/', '\' or ':'.
        Check(!name.empty() && name.front() != '.' && name.find("..") == std::string::npos
                  && name.find_first_of("/\\:") == std::string::npos,
              "an installer name that is not plain was accepted", name);
        for (const char c : name)
            Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f,
                  "an installer name with a control character was accepted", name);
    }

    // At most the first 256 bytes serve as the password.
    const std::string_view password = input.substr(0, 256);
    // The random source is seeded from a hash of the password bytes (xor each byte, then
    // multiply). The same input therefore always scrambles the same way, and a failure reproduces.
    std::uint32_t state = 2166136261u;
    for (const char c : password)
        state = (state ^ static_cast<unsigned char>(c)) * 16777619u;
    // A linear congruential step: the state advances, and its bits above the low 8 give a value
    // below n.
    auto random = [&state](std::uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    };
    const std::string stored = ScramblePassword(password, kKey, random);
    Check(UnscramblePassword(stored, kKey) == password,
          "a password does not survive its stored form");
    // Read as a stored form, every pair of key characters gives one byte; an odd number of them
    // gives the unusable password, the one byte of code 1, however short the text.
    const std::string read = UnscramblePassword(input, kKey);
    // Counts the input characters that occur in the key. For example, 5 such characters must give
    // the one byte "\x01", and 6 must give a three-byte password.
    const auto carried = std::size_t(std::count_if(input.begin(), input.end(), [](char c) {
        return kKey.find(c) != std::string_view::npos;
    }));
    if (carried % 2 != 0)
        Check(read == "\x01", "an odd stored password does not read as the unusable one", read);
    else
        Check(read.size() == carried / 2, "a stored password does not read one byte per key pair",
              read);
}

} // namespace zandavo::fuzz
