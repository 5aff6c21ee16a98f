#include <QGuiApplication>

#include <gtest/gtest.h>

// The print tests draw on the offscreen platform. They talk to a print server only where a test
// starts one itself: by default the server address leads nowhere, so the machine's own printers
// cannot change what the tests see.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        qputenv("CUPS_SERVER", "/nonexistent/zandavo-tests/cups.sock");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
