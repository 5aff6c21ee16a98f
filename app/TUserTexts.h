#pragma once

#include <QString>

#include <string_view>

#include "UserText.h"

namespace zandavo {

// The texts the core and the document make for the user, translated by key. The English texts of
// the core are the source texts, so a missing translation shows them as they are.
class TUserTexts
{
public:
    static QString Text(TTextKey key);
    // The arguments written by the core are Windows-1252 (survey texts); a file name the document
    // puts in a warning is UTF-8, so the caller says how to read them.
    using TDecode = QString (*)(std::string_view bytes);
    static QString Text(const TText &text, TDecode decode);
    static QString Text(const TText &text); // Windows-1252 arguments

    // The source text the translation is looked up by (the core's English text).
    static QString SourceText(TTextKey key);
};

} // namespace zandavo
