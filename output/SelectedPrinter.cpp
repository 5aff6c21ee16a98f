#include "SelectedPrinter.h"

#include <QLocale>
#include <QPrinter>

namespace zandavo {

bool IsRealPrinter(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
}

QPageSize LocaleDefaultPageSize()
{
    // LC_PAPER names the paper custom where it differs from the language's.
    QString name = qEnvironmentVariable("LC_ALL");
    if (name.isEmpty())
        name = qEnvironmentVariable("LC_PAPER");
    const QLocale locale = name.isEmpty() || name == QLatin1String("C") ||
                                   name == QLatin1String("POSIX")
                               ? QLocale::system()
                               : QLocale(name.section(QLatin1Char('.'), 0, 0));
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
        return QPageSize(QPageSize::Letter);
    default:
        return QPageSize(QPageSize::A4);
    }
}

} // namespace zandavo
