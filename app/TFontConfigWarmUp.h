#pragma once

#include <thread>

namespace zandavo {

// Loads the system's font configuration on a thread of its own while the main thread connects to
// the display and reads the settings: reading the configuration files is the largest single cost
// of a start, and the window's first text needs it. Where fonts are not configured this way the
// object does nothing.
class TFontConfigWarmUp
{
public:
    TFontConfigWarmUp();
    ~TFontConfigWarmUp();
    TFontConfigWarmUp(const TFontConfigWarmUp &) = delete;
    TFontConfigWarmUp &operator=(const TFontConfigWarmUp &) = delete;

    // Waits until the configuration is loaded; call before the first font is used, so that the
    // main thread does not load a second copy of it at the same time.
    void Wait();

private:
    std::thread m_thread;
};

} // namespace zandavo
