/*
 * Lists the serial ports Qt finds as text entries and orders names naturally. AvailablePortEntries
 * collects name and description pairs, PortEntries sorts them with NaturalLess and builds first
 * the bare names and then "name: = description" entries, and PortNameOfEntry turns any entry back
 * into a port name for opening.
 */
#include "EnumComPorts.h"

#include <QSerialPortInfo>

#include <algorithm>

namespace zandavo {

bool NaturalLess(const QString &a, const QString &b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // A run of digits on both sides is compared as a number, so "COM9" sorts before "COM10".
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype si = i, sj = j;
            while (i < a.size() && a[i].isDigit())
                ++i;
            while (j < b.size() && b[j].isDigit())
                ++j;
            // Without leading zeros, the longer run is the larger number.
            QStringView x = QStringView(a).mid(si, i - si), y = QStringView(b).mid(sj, j - sj);
            while (x.size() > 1 && x.front() == u'0')
                x = x.mid(1);
            while (y.size() > 1 && y.front() == u'0')
                y = y.mid(1);
            // After leading zeros are dropped ("007" becomes "7", and "0" stays), a longer run is
            // a larger value.
            if (x.size() != y.size())
                return x.size() < y.size();
            if (const int c = x.compare(y); c != 0)
                return c < 0;
            // Equal values such as "07" and "7" count as equal and comparison goes on after both
            // runs.
            continue;
        }
        const QChar x = a[i].toCaseFolded(), y = b[j].toCaseFolded();
        if (x != y)
            return x < y;
        ++i;
        ++j;
    }
    // When one name is a prefix of the other, the one with less left over is smaller: "ttyS"
    // before "ttyS0".
    return a.size() - i < b.size() - j;
}

QStringList PortEntries(QList<TPortDescription> ports)
{
    const auto byName = [](const TPortDescription &a, const TPortDescription &b) {
        return NaturalLess(a.name, b.name);
    };
    // The stable sort keeps the system's order for names NaturalLess finds equal, such as "COM1"
    // and "com1".
    std::stable_sort(ports.begin(), ports.end(), byName);
    QStringList names;
    for (const TPortDescription &port : ports)
        names.append(port.name);
    QStringList entries = names;
    for (const TPortDescription &port : ports) {
        if (!port.description.trimmed().isEmpty())
            entries.append(port.name + QStringLiteral(": = ") + port.description.trimmed());
    }
    // Removes blank names and a bare "COM", with case and surrounding blanks ignored.
    entries.removeIf([](const QString &entry) {
        return entry.trimmed().isEmpty()
               || entry.trimmed().compare(QLatin1String("COM"), Qt::CaseInsensitive) == 0;
    });
    return entries;
}

QStringList AvailablePortEntries()
{
    QList<TPortDescription> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ports.append({info.portName(), info.description()});
    return PortEntries(ports);
}

QString PortNameOfEntry(const QString &entry)
{
    // "COM3: = USB Serial" gives "COM3"; an entry without a colon is kept whole, less its spaces.
    QString name = entry.section(QLatin1Char(':'), 0, 0);
    name.remove(QLatin1Char(' '));
    return name;
}

} // namespace zandavo
