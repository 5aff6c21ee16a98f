#pragma once

#include <QPageSize>

class QPrinter;

namespace zandavo {

// Whether the printer stands for a real printer of the system (not a PDF fallback without one).
bool IsRealPrinter(const QPrinter &printer);

// The paper of the user's system when no printer says (PAPERSIZE, the locale's paper from the
// C library, /etc/papersize, else the locale's territory); a printer prints on its own default.
QPageSize LocaleDefaultPageSize();

} // namespace zandavo
