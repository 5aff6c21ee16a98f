#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zandavo {

struct TPortDescription {
    QString name;        // "ttyUSB0", "COM3"
    QString description; // what the system calls the device; may be empty
};

// The entries of the port list: every port name, sorted, then "name: = description" for each port
// the system describes; empty entries and "COM" alone are left out. A port may thus appear twice.
QStringList PortEntries(QList<TPortDescription> ports);

// The serial ports of this system, without opening any.
QStringList AvailablePortEntries();

// Names in the order a person expects: letter case ignored, runs of digits by their value
// ("ttyS2" before "ttyS10").
bool NaturalLess(const QString &a, const QString &b);

// The port name of an entry: the text before the first ":", without blanks.
QString PortNameOfEntry(const QString &entry);

} // namespace zandavo
