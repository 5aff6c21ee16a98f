#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace zandavo {

// Readies the fonts on a thread of its own while the main thread starts: first the system's font
// configuration (reading its files is the largest single cost of a start), then, once the
// application object exists, the toolkit's font database and the substitutes of the program's
// font. The window's first text needs all of them; the toolkit's font database is shared by all
// threads and guarded, so the main thread finds them ready or waits for them, never makes them
// twice.
class TFontConfigWarmUp
{
public:
    TFontConfigWarmUp();
    ~TFontConfigWarmUp();
    TFontConfigWarmUp(const TFontConfigWarmUp &) = delete;
    TFontConfigWarmUp &operator=(const TFontConfigWarmUp &) = delete;

    // The application object exists: the font database may be readied.
    void ApplicationReady();
    // Waits until the font configuration is loaded; call before the first font is used, so that
    // the main thread does not load a second copy of it at the same time.
    void WaitForConfiguration();
    // Waits until the thread is done; call before the application object goes.
    void Finish();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_configured = false;
    bool m_applicationReady = false;
    bool m_cancelled = false;
    std::thread m_thread;
};

} // namespace zandavo
