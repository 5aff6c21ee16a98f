#include "TFontConfigWarmUp.h"

#include "TFormElement.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#ifdef ZANDAVO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace zandavo {

TFontConfigWarmUp::TFontConfigWarmUp()
{
#ifdef ZANDAVO_HAVE_FONTCONFIG
    m_thread = std::thread([this] { Run(); });
#else
    m_configured = true;
#endif
}

TFontConfigWarmUp::~TFontConfigWarmUp() { Finish(); }

void TFontConfigWarmUp::Run()
{
#ifdef ZANDAVO_HAVE_FONTCONFIG
    // FcInit loads the configuration once per process and publishes it atomically; the toolkit's
    // own later call finds it loaded.
    FcInit();
#endif
    std::unique_lock lock(m_mutex);
    m_configured = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_applicationReady || m_cancelled; });
    if (m_cancelled)
        return;
    lock.unlock();
    // Fills the shared font database, and its cache of the substitutes of the program's and the
    // editors' font families; the fonts themselves are made again by the thread that draws.
    QFontDatabase::families();
    for (const QFont &font : {QGuiApplication::font(), TFormElement::DesignedFont()})
        QFontMetrics(font).height();
}

void TFontConfigWarmUp::ApplicationReady()
{
    const std::lock_guard lock(m_mutex);
    m_applicationReady = true;
    m_changed.notify_all();
}

void TFontConfigWarmUp::WaitForConfiguration()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_configured; });
}

void TFontConfigWarmUp::Finish()
{
    {
        const std::lock_guard lock(m_mutex);
        m_cancelled = true;
        m_changed.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace zandavo
