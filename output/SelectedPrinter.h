#pragma once

#include <QPageSize>

class QPrinter;

namespace zandavo {

// The printer the print commands use: the system's default printer until the user chooses another
// in a print dialog; the choice and its settings last until the program ends.
QPrinter &SelectedPrinter();

// Whether the printer stands for a real printer of the system (not a PDF fallback without one).
bool IsRealPrinter(const QPrinter &printer);

// The paper of the user's locale: Letter where that is the custom (LC_PAPER, else the system
// locale's territory), A4 everywhere else.
QPageSize LocaleDefaultPageSize();

} // namespace zandavo
