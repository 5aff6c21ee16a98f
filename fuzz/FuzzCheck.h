#pragma once

// What the fuzz targets check besides the sanitizers. A broken property stops a fuzz run with a
// message that says which one, so that libFuzzer keeps the input as a finding; the regression
// tests replace the stop by an exception.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zandavo::fuzz {

// Called with the description of a broken property; must not return. By default it prints the
// description and aborts.
using TFailureHandler = void (*)(const std::string &description);
void SetFailureHandler(TFailureHandler handler);

[[noreturn]] void Fail(const char *what, std::string_view detail = {});

inline void Check(bool holds, const char *what, std::string_view detail = {})
{
    if (!holds)
        Fail(what, detail);
}

// A number text that a non-finite value left behind ("nan", "-inf", "inf"), in any letter case.
inline bool HasNonFiniteText(std::string_view text)
{
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        const auto lower = [&](std::size_t k) { return char(text[i + k] | 0x20); };
        if ((lower(0) == 'n' && lower(1) == 'a' && lower(2) == 'n')
            || (lower(0) == 'i' && lower(1) == 'n' && lower(2) == 'f'))
            return true;
    }
    return false;
}

inline void CheckFinite(long double x, const char *what)
{
    if (!std::isfinite(x))
        Fail(what, std::to_string(double(x)));
}

} // namespace zandavo::fuzz
