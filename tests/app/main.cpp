#include "RecoveryChild.h"
#include "SecondInstanceChild.h"
#include "TUiFont.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

// Widget tests need one application object for the whole run (offscreen platform under ctest).
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No print server: the machine's printers never see a test's print job.
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        qputenv("CUPS_SERVER", "/nonexistent/zandavo-tests/cups.sock");
    // The program process that a recovery test kills works in the data folder of its parent.
    const bool recoveryChild =
        argc == 3 && qstrcmp(argv[1], zandavo::test::kRecoveryChildSwitch) == 0;
    const bool secondInstance =
        argc == 3 && qstrcmp(argv[1], zandavo::test::kSecondInstanceSwitch) == 0;
    // The per-user data folder (recovery files) of this run only.
    std::optional<QTemporaryDir> dataHome;
    if (!recoveryChild && !secondInstance) {
        dataHome.emplace();
        qputenv("XDG_DATA_HOME", dataHome->path().toLocal8Bit());
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Vantrel");
    QApplication::setApplicationName("QuorvelTest");
    // The windows under test lay out their texts as the program's do.
    zandavo::TUiFont::ApplyToApplication();
    if (recoveryChild)
        return zandavo::test::RunRecoveryChild(QString::fromLocal8Bit(argv[2]));
    if (secondInstance)
        return zandavo::test::RunSecondInstance(QString::fromLocal8Bit(argv[2]));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
