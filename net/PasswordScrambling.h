#pragma once

// The stored form of the proxy password: the password's bytes carried by the characters of a
// 16-character key taken from a 64-character set, interleaved with the set's other characters as
// filler. It keeps the password out of plain sight in the settings; it is not encryption.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zandavo {

// The 64 characters: digits, upper-case and lower-case ASCII letters, "+" and "/".
extern const std::string_view kScramblingCharacters;

// Whether the key has 16 different characters of the set.
bool IsScramblingKey(std::string_view key);

// random(n) gives a number in [0, n). An unusable key gives an empty text.
std::string ScramblePassword(std::string_view password, std::string_view key,
                             const std::function<std::uint32_t(std::uint32_t)> &random);
// With the system's random source.
std::string ScramblePassword(std::string_view password, std::string_view key);

// The password back. An odd number of key characters, or an unusable key, gives the single
// character with code 1 (a password no proxy accepts); no key character gives an empty text.
std::string UnscramblePassword(std::string_view stored, std::string_view key);

} // namespace zandavo
