#pragma once

#include <array>
#include <functional>
#include <memory>

#include "ElementType.h"
#include "UnitHomo.h"

class QPrinter;

namespace zandavo {

class THomologationElement;
class THomologationPrint;

// Draws an element's pages into the open document; each starts its own page(s).
using TElementPrinter =
    std::function<void(THomologationPrint &page, const THomologationElement &element)>;

// What printing keeps from one command to the next during a run: the printer the print commands
// use (the system's default printer until the user chooses another in a print dialog), the survey
// defaults that keys an element's stored lines lack take when it is printed from them, and the
// printers registered for element kinds that print from their lines with data of their own (the
// dossier forms and their templates). The main window owns one, a command-line command its own;
// they hand it to whatever prints.
class TPrintSettings
{
public:
    TPrintSettings();
    ~TPrintSettings();
    TPrintSettings(const TPrintSettings &) = delete;
    TPrintSettings &operator=(const TPrintSettings &) = delete;

    // Made on first use, so that a run that never prints never asks the system for printers.
    QPrinter &Printer();

    TSurveyDefaults surveyDefaults;

    void RegisterPrinter(TElementType kind, TElementPrinter printer);
    // Empty when none is registered for the kind.
    const TElementPrinter &PrinterOf(TElementType kind) const;

private:
    std::unique_ptr<QPrinter> m_printer;
    std::array<TElementPrinter, kElementTypeCount> m_printers;
};

} // namespace zandavo
