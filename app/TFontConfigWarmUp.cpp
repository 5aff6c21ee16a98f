#include "TFontConfigWarmUp.h"

#include "TFormElement.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QScopeGuard>

#ifdef ZANDAVO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <locale.h>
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
    // The configuration files hold numbers read with the C library while the main thread sets the
    // user's locale: this thread reads them in a locale of its own.
    const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (cLocale)
        uselocale(cLocale);
    const auto restore = qScopeGuard([cLocale] {
        if (cLocale) {
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(cLocale);
        }
    });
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
    // The image format plug-ins: the first picture read from a file or from the clipboard loads
    // every one of them (the style's group box frame is such a picture). Plug-ins are shared and
    // belong to the main thread whichever thread loads them.
    QImageReader::supportedImageFormats();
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
