/*
 * Tells a real system printer apart from a PDF fallback, and gives the system's default paper when
 * no printer names one.
 */
#include "SelectedPrinter.h"

#include <QPrinter>

#include "SystemPaper.h"

namespace zandavo {

bool IsRealPrinter(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
}

QPageSize LocaleDefaultPageSize() { return ChoosePaper(SystemPaperSources()); }

} // namespace zandavo
