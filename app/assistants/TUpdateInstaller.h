#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace zandavo {

class TNetSettings;

// What "Install update..." does with a downloaded installer. On Windows the installer runs, with
// an argument list, only after its signature and publisher are verified and after the main window
// has closed. Elsewhere nothing downloaded is ever run: the file is shown in the file manager.
class TUpdateInstaller
{
    Q_DECLARE_TR_FUNCTIONS(TUpdateInstaller)

public:
    virtual ~TUpdateInstaller() = default;

    // Whether the program must close before Start (the installer replaces it).
    virtual bool ClosesProgram() const = 0;
    // Why the installer may not run (an empty text when it may).
    virtual QString Verify(const QString &path) const = 0;
    virtual void Start(const QString &path) = 0;

    static std::unique_ptr<TUpdateInstaller> CreateForPlatform(TNetSettings &net);
};

} // namespace zandavo
