#include "TFontConfigWarmUp.h"

#ifdef ZANDAVO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace zandavo {

TFontConfigWarmUp::TFontConfigWarmUp()
{
#ifdef ZANDAVO_HAVE_FONTCONFIG
    // FcInit loads the configuration once per process and publishes it atomically; the toolkit's
    // own later call finds it loaded.
    m_thread = std::thread([] { FcInit(); });
#endif
}

TFontConfigWarmUp::~TFontConfigWarmUp() { Wait(); }

void TFontConfigWarmUp::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace zandavo
