#pragma once

#include <QString>
#include <QStringList>

namespace zandavo {

// The desktop program's command line, read before any window (or display) exists: --help and
// --version answer at once; otherwise the file to open and the switch "-1" (open the newest
// recent file) go to the main window, which applies the start-up rule to them.
struct TProgramArguments {
    enum class TAction { Run, Help, Version };

    TAction action = TAction::Run;
    QString text;            // what --help or --version prints
    QStringList commandLine; // for TMainForm::SetCommandLine: "-1" first, then the files given
    QStringList ignored;     // options the program does not know (they were always ignored)

    // arguments: the program's name first, as argv gives them.
    static TProgramArguments Parse(const QStringList &arguments);
};

} // namespace zandavo
