/*
 * Reads the Qt Linguist file of a language from the translations folder beside the test fixtures
 * and returns its messages in file order. Each message carries the context name read last before
 * it. One pass over the XML stream picks out the name, message, source and translation start
 * elements, and a nested reader collects each one's text, including any <byte> elements. A file
 * that fails to open or parse records a test failure, but the function still returns whatever
 * messages it read.
 */
#include "TsFile.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace zandavo::test {

std::vector<TTsMessage> ReadTsFile(const QString &language)
{
    QFile file(
        QStringLiteral(ZANDAVO_TEST_FIXTURES "/../../translations/zandavo_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<TTsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        // Only start elements matter here; the reader skips text, end tags and anything else
        // between them.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A source or translation may hold <byte value="xd"/> for a control character.
        const auto text = [&] {
            QString read;
            // Depth starts at 1 for the element just entered, so the loop stops at that element's
            // own end tag and takes in any child element's text.
            for (int depth = 1; depth > 0 && !xml.atEnd();) {
                switch (xml.readNext()) {
                case QXmlStreamReader::Characters:
                    read += xml.text();
                    break;
                case QXmlStreamReader::StartElement:
                    ++depth;
                    // mid(1) drops the first letter of the value and reads the rest as
                    // hexadecimal, giving the character to add.
                    if (xml.name() == QLatin1String("byte"))
                        read += QChar(xml.attributes()
                                          .value(QLatin1String("value"))
                                          .mid(1)
                                          .toInt(nullptr, 16));
                    break;
                case QXmlStreamReader::EndElement:
                    --depth;
                    break;
                default:
                    break;
                }
            }
            return read;
        };
        // A context's <name> comes before its messages, so every message read afterwards takes
        // this context until the next name.
        if (xml.name() == QLatin1String("name")) {
            context = text();
        } else if (xml.name() == QLatin1String("message")) {
            // A new message starts with empty source and translation, which the elements that
            // follow fill in.
            messages.push_back({context, {}, {}, false});
        } else if (xml.name() == QLatin1String("source") && !messages.empty()) {
            messages.back().source = text();
        } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            // Attributes are read before text(), because text() moves past the start element. Any
            // type attribute on the translation, whatever its value, counts as not finished.
            messages.back().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            messages.back().translation = text();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

} // namespace zandavo::test
