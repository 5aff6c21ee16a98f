#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zandavo {

// The one text edge: texts cross here between the program (Unicode) and the homologation file
// and its data files (Windows-1252 bytes), in every layer. A character the file cannot hold is
// refused with a message naming it rather than silently becoming "?".
class TFileText
{
    Q_DECLARE_TR_FUNCTIONS(TFileText)

public:
    static QString ToDisplay(std::string_view bytes);
    static QStringList ToDisplay(const std::vector<std::string> &lines);
    // The same as UTF-8 bytes, for the command line's output.
    static std::string ToUtf8(std::string_view bytes);
    // A number the core wrote with a full stop, shown with the user's decimal separator (or the
    // one given); a text that is no number ("Exact", "Jump C1-C2") is shown as it is.
    static QString NumberToDisplay(std::string_view text);
    static QString NumberToDisplay(std::string_view text, char decimalSeparator);
    // The decimal separator of the user's locale: ',' or '.'.
    static char DecimalSeparator();

    // Throws TUnstorableText naming the character; `what` says which text it is in the message
    // ("The name", "The note").
    static std::string ToFile(const QString &text, const QString &what);
    // The bytes, or nothing when the text holds a character the file cannot store (a name given
    // on the command line then names no element).
    static std::optional<std::string> TryToFile(const QString &text);

    // The first character the file cannot hold, or an empty text.
    static QString FirstUnstorable(const QString &text);
    // The text without the characters the file cannot hold; position (an index into the text)
    // moves with what is taken out before it.
    static QString WithoutUnstorable(const QString &text, int *position = nullptr);
    // The one message that refuses a character; `what` as for ToFile, or empty.
    static QString RefusalMessage(const QString &what, const QString &character);
};

// A typed text holds a character a homologation file cannot store.
class TUnstorableText : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace zandavo
