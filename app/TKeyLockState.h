#pragma once

#include <optional>

namespace zandavo {

// Caps Lock and Num Lock as the windowing system reports them; nothing where it does not.
class TKeyLockState
{
public:
    static std::optional<bool> CapsLock();
    static std::optional<bool> NumLock();
};

} // namespace zandavo
