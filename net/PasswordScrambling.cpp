/*
 * Turns a password into a settings text and back using a 16-character key. ScramblePassword maps
 * each byte to two key characters, one per nibble, looked up in a copy of the key that turns one
 * place after each character. It then surrounds them with random filler taken from the set's
 * characters outside the key. UnscramblePassword keeps only key characters, so the filler drops
 * out, and replays the same turning to recover each nibble; both sides must turn in the same
 * order, low nibble first.
 */
#include "PasswordScrambling.h"

#include <algorithm>
#include <random>

namespace zandavo {

const std::string_view kScramblingCharacters =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";

namespace {

constexpr std::size_t kKeyLength = 16;
const std::string kUnusable(1, '\x01');

// The key turning right by one place: its last character moves to the front.
void RotateRight(std::string &key) { std::rotate(key.rbegin(), key.rbegin() + 1, key.rend()); }

} // namespace

bool IsScramblingKey(std::string_view key)
{
    if (key.size() != kKeyLength)
        return false;
    // Each character must be in the set and must not appear again later in the key; checking only
    // the later part finds every repeat.
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (kScramblingCharacters.find(key[i]) == std::string_view::npos
            || key.find(key[i], i + 1) != std::string_view::npos)
            return false;
    }
    return true;
}

std::string ScramblePassword(std::string_view password, std::string_view key,
                             const std::function<std::uint32_t(std::uint32_t)> &random)
{
    if (!IsScramblingKey(key))
        return {};
    std::string rotating(key);
    std::string carried;
    for (const char c : password) {
        const auto byte = static_cast<unsigned char>(c);
        // Worked number: byte 200 gives 200 % 16 = 8, read at index 8 of the current key, then 200
        // / 16 = 12, read from the key turned one more place. Two turns per byte, so byte n is
        // carried with the key turned 2n places.
        carried += rotating[byte % 16];
        RotateRight(rotating);
        carried += rotating[byte / 16];
        RotateRight(rotating);
    }

    // With 16 key characters out of 64, the filler holds the other 48, so no filler character can
    // be taken for a carried one.
    std::string filler;
    for (const char c : kScramblingCharacters) {
        if (key.find(c) == std::string_view::npos)
            filler += c;
    }
    // A group of n filler characters drawn without repetition.
    auto fillerGroup = [&](std::uint32_t n) {
        std::string pool = filler;
        std::string group;
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint32_t at = random(std::uint32_t(pool.size()));
            group += pool[at];
            pool.erase(at, 1);
        }
        return group;
    };
    // One to five leading filler characters, then zero to four after each carried character; a
    // group never exceeds five, well under the 48 in the pool.
    std::string stored = fillerGroup(1 + random(5));
    for (const char c : carried) {
        stored += c;
        stored += fillerGroup(random(5));
    }
    return stored;
}

std::string ScramblePassword(std::string_view password, std::string_view key)
{
    std::random_device device;
    std::mt19937 engine(device());
    return ScramblePassword(password, key, [&engine](std::uint32_t n) {
        return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(engine);
    });
}

std::string UnscramblePassword(std::string_view stored, std::string_view key)
{
    if (!IsScramblingKey(key))
        return kUnusable;
    std::string carried;
    for (const char c : stored) {
        if (key.find(c) != std::string_view::npos)
            carried += c;
    }
    // Each byte left two key characters, so an odd count cannot be paired.
    if (carried.size() % 2 != 0)
        return kUnusable;
    std::string rotating(key);
    std::string password;
    for (std::size_t i = 0; i < carried.size(); i += 2) {
        const std::size_t low = rotating.find(carried[i]);
        RotateRight(rotating);
        const std::size_t high = rotating.find(carried[i + 1]);
        RotateRight(rotating);
        // low and high are each 0 to 15, so the value stays within 0 to 255.
        password += char(low + 16 * high);
    }
    return password;
}

} // namespace zandavo
