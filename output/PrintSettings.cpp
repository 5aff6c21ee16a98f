#include "PrintSettings.h"

#include <QPrinter>

namespace zandavo {

TPrintSettings::TPrintSettings() = default;

TPrintSettings::~TPrintSettings() = default;

QPrinter &TPrintSettings::Printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

} // namespace zandavo
