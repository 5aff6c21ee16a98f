#pragma once

#include <QFont>

namespace zandavo {

// The program's captions and values are Latin-script text (its files are Windows-1252): the
// windows lay them out without the OpenType shaping step (kerning pairs and ligatures), as classic
// desktop dialogs draw them. Shaping was the largest single cost of laying out and drawing a form;
// text in a script that needs shaping is still shaped. Printouts keep their own fonts.
class TUiFont
{
public:
    // The application's font, which every widget inherits unless it sets a strategy of its own.
    static void ApplyToApplication();
    // `font` laid out the same way, for a font made whole (a family and a style hint set it all).
    static QFont Unshaped(QFont font);
};

} // namespace zandavo
