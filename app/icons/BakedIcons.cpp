/*
 * Finds a picture drawn at build time in the generated table by key and size, where a size of 0
 * matches any size, and wraps its pixels in a QPixmap.
 */
#include "BakedIcons.h"

#include <QImage>

namespace zandavo {

namespace {

const TBakedIcon *Find(const QString &key, int size)
{
    for (int i = 0; i < kBakedIconCount; ++i) {
        const TBakedIcon &icon = kBakedIcons[i];
        if ((size == 0 || icon.size == size) && key == QLatin1String(icon.key))
            return &icon;
    }
    return nullptr;
}

} // namespace

QPixmap BakedIcon(const QString &key, int size)
{
    const TBakedIcon *icon = Find(key, size);
    if (!icon)
        return {};
    // Each row holds size * 4 bytes, one 32-bit pixel per column, the same layout the baker wrote.
    const QImage image(reinterpret_cast<const uchar *>(icon->pixels), size, size, size * 4,
                       QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image);
}

bool HasBakedIcon(const QString &key) { return Find(key, 0) != nullptr; }

} // namespace zandavo
