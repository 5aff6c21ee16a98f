#pragma once

#include <QPixmap>
#include <QString>

namespace zandavo {

// One picture drawn when the program was built (see IconBaker.cpp).
struct TBakedIcon {
    const char *key; // "kind/<ordinal>", "tool/<file name>" or "app"
    int size;
    // size x size pixels, premultiplied ARGB in the machine's word order.
    const char *pixels;
};

extern const TBakedIcon kBakedIcons[];
extern const int kBakedIconCount;

// The picture drawn at build time for the key and size; null when there is none.
QPixmap BakedIcon(const QString &key, int size);
// Whether any size of the key was drawn at build time.
bool HasBakedIcon(const QString &key);

} // namespace zandavo
