/*
 * Converts between the file's Windows-1252 bytes and Qt strings through the Cp1252 helpers.
 * Numbers are shown with the display decimal separator. Writing back either yields the exact bytes
 * or throws TUnstorableText with a message naming the character.
 */
#include "TFileText.h"

#include "Cp1252.h"
#include "PrintCommands.h"

#include <algorithm>

namespace zandavo {

QString TFileText::ToDisplay(std::string_view bytes)
{
    return QString::fromStdString(Cp1252ToUtf8(bytes));
}

QString TFileText::NumberToDisplay(std::string_view text)
{
    return NumberToDisplay(text, DisplayDecimalSeparator());
}

QString TFileText::NumberToDisplay(std::string_view text, char decimalSeparator)
{
    QString shown = ToDisplay(text);
    // Only digits, full stops, minus signs and spaces make a number: "12.5" with ',' shows as
    // "12,5", while "Jump C1-C2" has letters and is left as it is. An empty text passes too but
    // has no stop to replace.
    const bool number = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ' ';
    });
    if (number)
        shown.replace(QLatin1Char('.'), QLatin1Char(decimalSeparator));
    return shown;
}

QStringList TFileText::ToDisplay(const std::vector<std::string> &lines)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string &line : lines)
        list.append(ToDisplay(line));
    return list;
}

QString TFileText::FirstUnstorable(const QString &text)
{
    const Utf8ToCp1252Result result = Utf8ToCp1252(text.toStdString());
    // A lossless conversion gives the empty text, which callers read as "all storable".
    return result.lossless ? QString() : QString::fromStdString(result.firstUnmappable);
}

std::string TFileText::ToFile(const QString &text, const QString &what)
{
    Utf8ToCp1252Result result = Utf8ToCp1252(text.toStdString());
    if (!result.lossless) {
        const QString message =
            tr("%1 contains the character \"%2\", which a homologation file cannot store (its "
               "texts use the Windows-1252 character set).\r\n\r\nPlease replace it.")
                .arg(what, QString::fromStdString(result.firstUnmappable));
        throw TUnstorableText(message.toStdString());
    }
    // The converted bytes are moved out of the result rather than copied.
    return std::move(result.bytes);
}

} // namespace zandavo
