/*
 * Converts file names between system bytes and QString without losing a byte. FromBytes copies
 * each run of well-formed UTF-8 through Qt's decoder and turns every byte that starts no valid
 * sequence into one lone low surrogate. ToBytes writes such a surrogate back as its byte, and
 * IsPlain reports whether any is present. All three share the escape range and the rule that a low
 * surrogate right after a high one belongs to a real pair, not to an escape.
 */
#include "TFileName.h"

namespace zandavo {

namespace {

constexpr char16_t kEscapeBase = 0xDC00; // + the byte (0x80 to 0xFF)

bool IsEscape(char16_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

// The length of the well-formed UTF-8 sequence at text[at], or 0.
int SequenceLength(QByteArrayView text, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    unsigned min = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    // The lead keeps 7 - length payload bits: for the 3-byte lead 0xE2, 0x7F >> 3 = 0x0F leaves
    // 0x02.
    unsigned code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond Unicode are no UTF-8.
    if (code < min || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

} // namespace

QString TFileName::FromBytes(QByteArrayView bytes)
{
    QString name;
    qsizetype runStart = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = SequenceLength(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        name += QString::fromUtf8(bytes.sliced(runStart, at - runStart));
        // Example: the lone byte 0xE9 becomes U+DCE9 (0xDC00 + 0xE9), after the valid run before
        // it is flushed.
        name += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[at])));
        runStart = ++at;
    }
    name += QString::fromUtf8(bytes.sliced(runStart));
    return name;
}

std::string TFileName::ToBytes(const QString &name)
{
    std::string bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        // A lone escape: not the low half of a surrogate pair.
        if (!IsEscape(c) || (i > 0 && name.at(i - 1).isHighSurrogate()))
            continue;
        bytes += name.sliced(runStart, i - runStart).toUtf8().toStdString();
        // Subtracting the base gives back the byte: 0xDCE9 - 0xDC00 = 0xE9.
        bytes += static_cast<char>(c - kEscapeBase);
        runStart = i + 1;
    }
    bytes += name.sliced(runStart).toUtf8().toStdString();
    return bytes;
}

bool TFileName::IsPlain(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (IsEscape(name.at(i).unicode()) && !(i > 0 && name.at(i - 1).isHighSurrogate()))
            return false;
    }
    return true;
}

} // namespace zandavo
