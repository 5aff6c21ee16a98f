#pragma once

#include <memory>

#include "UnitHomo.h"

class QPrinter;

namespace zandavo {

// What printing keeps from one command to the next during a run: the printer the print commands
// use (the system's default printer until the user chooses another in a print dialog) and the
// survey defaults that keys an element's stored lines lack take when it is printed from them. The
// main window owns one, a command-line command its own; they hand it to whatever prints.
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

private:
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace zandavo
