#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zandavo {

// Text crossing between the user interface (Unicode) and the homologation file (Windows-1252
// bytes). A character the file cannot hold is refused with a message rather than silently
// becoming "?".
class TFileText
{
    Q_DECLARE_TR_FUNCTIONS(TFileText)

public:
    static QString ToDisplay(std::string_view bytes);
    static QStringList ToDisplay(const std::vector<std::string> &lines);
    // A number the core wrote with a full stop, shown with the user's decimal separator (or the
    // one given); a text that is no number ("Exact", "Jump C1-C2") is shown as it is.
    static QString NumberToDisplay(std::string_view text);
    static QString NumberToDisplay(std::string_view text, char decimalSeparator);

    // Throws TUnstorableText naming the character; `what` says which text it is in the message
    // ("The name", "The note").
    static std::string ToFile(const QString &text, const QString &what);

    // The first character the file cannot hold, or an empty text.
    static QString FirstUnstorable(const QString &text);
};

// A typed text holds a character a homologation file cannot store.
class TUnstorableText : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace zandavo
