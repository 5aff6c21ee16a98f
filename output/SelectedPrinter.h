#pragma once

#include <QPageSize>

class QPrinter;

namespace zandavo {

// Whether the printer stands for a real printer of the system (not a PDF fallback without one).
bool IsRealPrinter(const QPrinter &printer);

// The paper of the user's locale: Letter where that is the custom (LC_PAPER, else the system
// locale's territory), A4 everywhere else.
QPageSize LocaleDefaultPageSize();

} // namespace zandavo
