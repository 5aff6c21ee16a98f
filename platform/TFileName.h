#pragma once

#include <QByteArrayView>
#include <QString>

#include <string>

namespace zandavo {

// File names as the system keeps them. On Linux a name is bytes that need not be UTF-8: such a
// byte travels in a QString as the code point U+DC80 + (byte - 0x80), a lone surrogate that no
// real text holds, and goes back to the same byte, so a name is never turned into another one.
// (Qt's own decoding puts U+FFFD in their place, which names a different file.)
class TFileName
{
public:
    static QString FromBytes(QByteArrayView bytes);
    // The bytes to give the system; the document layer takes them as they are.
    static std::string ToBytes(const QString &name);
    // Whether Qt's file classes reach the file by this name (no byte kept as a code point).
    static bool IsPlain(const QString &name);
};

} // namespace zandavo
