/*
 * Moves texts between the program's Unicode QStrings and Windows-1252 bytes through the Cp1252
 * conversions. Bytes read from a file become display text directly. Text going to a file is
 * checked first: ToFile throws TUnstorableText and TryToFile returns nothing. FirstUnstorable and
 * WithoutUnstorable let an editor find or strip such characters beforehand.
 */
#include "TFileText.h"

#include "Cp1252.h"

#include <QLocale>

#include <algorithm>

namespace zandavo {

QString TFileText::ToDisplay(std::string_view bytes)
{
    return QString::fromStdString(Cp1252ToUtf8(bytes));
}

std::string TFileText::ToUtf8(std::string_view bytes) { return Cp1252ToUtf8(bytes); }

char TFileText::DecimalSeparator()
{
    // Any locale whose decimal point is not a comma gets a full stop.
    return QLocale::system().decimalPoint() == QLatin1String(",") ? ',' : '.';
}

QString TFileText::NumberToDisplay(std::string_view text)
{
    return NumberToDisplay(text, DecimalSeparator());
}

QString TFileText::NumberToDisplay(std::string_view text, char decimalSeparator)
{
    QString shown = ToDisplay(text);
    // Only digits, full stops, minus signs and spaces count as a number. With ',' the text "-12.5"
    // becomes "-12,5", while "Jump C1-C2" keeps its full stops because of its letters.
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
    return result.lossless ? QString() : QString::fromStdString(result.firstUnmappable);
}

QString TFileText::WithoutUnstorable(const QString &text, int *position)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate is taken with the unit after it as one character; a lone one at the end
        // is taken alone and then dropped by the surrogate test.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (CodePointToCp1252(character.toUcs4().value(0)) >= 0 && !character.at(0).isSurrogate())
            kept += character;
        else if (position && i < *position)
            *position -= int(std::min<qsizetype>(length, *position - i));
        i += length;
    }
    return kept;
}

QString TFileText::RefusalMessage(const QString &what, const QString &character)
{
    const QString subject = what.isEmpty() ? tr("The text") : what;
    return tr("%1 contains the character \"%2\", which a homologation file cannot store (its "
              "texts use the Windows-1252 character set).\r\n\r\nPlease replace it.")
        .arg(subject, character);
}

std::string TFileText::ToFile(const QString &text, const QString &what)
{
    Utf8ToCp1252Result result = Utf8ToCp1252(text.toStdString());
    if (!result.lossless)
        throw TUnstorableText(
            RefusalMessage(what, QString::fromStdString(result.firstUnmappable)).toStdString());
    return std::move(result.bytes);
}

std::optional<std::string> TFileText::TryToFile(const QString &text)
{
    Utf8ToCp1252Result result = Utf8ToCp1252(text.toStdString());
    if (!result.lossless)
        return std::nullopt;
    return std::move(result.bytes);
}

} // namespace zandavo
