#include "TKeyLockState.h"

#include <QGuiApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QLibrary>
#endif

namespace zandavo {

namespace {

#ifdef Q_OS_WIN

std::optional<bool> KeyToggled(int virtualKey) { return (GetKeyState(virtualKey) & 1) != 0; }

#else

// On X11 the keyboard's indicator lights tell the lock states. The X library is looked up when
// needed, so the program does not depend on it elsewhere.
std::optional<unsigned> X11Indicators()
{
#if QT_CONFIG(xcb)
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return std::nullopt;
    using TGetIndicatorState = int (*)(void *display, unsigned deviceSpec, unsigned *state);
    static const auto getState = reinterpret_cast<TGetIndicatorState>(
        QLibrary::resolve(QStringLiteral("X11"), 6, "XkbGetIndicatorState"));
    if (!getState)
        return std::nullopt;
    constexpr unsigned kUseCoreKeyboard = 0x0100;
    unsigned state = 0;
    if (getState(x11->display(), kUseCoreKeyboard, &state) != 0)
        return std::nullopt;
    return state;
#else
    return std::nullopt;
#endif
}

#endif

} // namespace

std::optional<bool> TKeyLockState::CapsLock()
{
#ifdef Q_OS_WIN
    return KeyToggled(VK_CAPITAL);
#else
    const auto state = X11Indicators();
    return state ? std::optional<bool>((*state & 1u) != 0) : std::nullopt;
#endif
}

std::optional<bool> TKeyLockState::NumLock()
{
#ifdef Q_OS_WIN
    return KeyToggled(VK_NUMLOCK);
#else
    const auto state = X11Indicators();
    return state ? std::optional<bool>((*state & 2u) != 0) : std::nullopt;
#endif
}

} // namespace zandavo
