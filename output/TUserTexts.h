#pragma once

#include <QString>

#include <exception>
#include <string_view>

#include "UserText.h"

namespace zandavo {

// The texts the core and the document make for the user, translated by key: on screen and on
// paper. The English texts of the core are the source texts, so a missing translation (the
// command-line tool installs none) shows them as they are.
class TUserTexts
{
public:
    static QString Text(TTextKey key);
    // The arguments written by the core are Windows-1252 (survey texts); a file name the document
    // puts in a warning is UTF-8, so the caller says how to read them.
    using TDecode = QString (*)(std::string_view bytes);
    static QString Text(const TText &text, TDecode decode);
    static QString Text(const TText &text);     // Windows-1252 arguments
    static QString Utf8Text(const TText &text); // UTF-8 arguments (file names, system reasons)

    // What an error says: a file error by its key, any other by its what() (UTF-8).
    static QString ErrorText(const std::exception &error);

    // The source text the translation is looked up by (the core's English text).
    static QString SourceText(TTextKey key);
};

} // namespace zandavo
