/*
 * Holds a printer that is made on first request, plus a per-kind table of registered element
 * printers.
 */
#include "PrintSettings.h"

#include <QPrinter>

namespace zandavo {

TPrintSettings::TPrintSettings() = default;

TPrintSettings::~TPrintSettings() = default;

QPrinter &TPrintSettings::Printer()
{
    // The printer is made in high-resolution mode on the first call only.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void TPrintSettings::RegisterPrinter(TElementType kind, TElementPrinter printer)
{
    // Kinds past the table are ignored.
    if (int(kind) < kElementTypeCount)
        m_printers[kind] = std::move(printer);
}

const TElementPrinter &TPrintSettings::PrinterOf(TElementType kind) const
{
    // A static empty function lets a reference be returned for out-of-range kinds too.
    static const TElementPrinter kNone;
    return int(kind) < kElementTypeCount ? m_printers[kind] : kNone;
}

} // namespace zandavo
