#pragma once

#include <QStringList>

namespace zandavo::cli {

// One function per command, each in its own file Command<Name>.cpp and listed in main.cpp's table.
// A command gets the whole command line (program, command name, its arguments) and returns the
// exit code; it throws for any error, which main reports as one line with exit code 2.

int CommandCheck(const QStringList &arguments);
int CommandList(const QStringList &arguments);
int CommandRoundtrip(const QStringList &arguments);
int CommandResave(const QStringList &arguments);
int CommandBestStations(const QStringList &arguments);
int CommandPdf(const QStringList &arguments);
int CommandDecode(const QStringList &arguments);
int CommandDossier(const QStringList &arguments);
int CommandSettingOut(const QStringList &arguments);
int CommandCompare(const QStringList &arguments);
int CommandImportReadings(const QStringList &arguments);
int CommandImportPoints(const QStringList &arguments);

} // namespace zandavo::cli
