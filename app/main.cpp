#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "ProductInfo.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Vantrel");
    QApplication::setApplicationName("Quorvel");
    QApplication::setApplicationDisplayName("Zandavo");
    QApplication::setApplicationVersion(QString::fromStdString(zandavo::ProductVersion()));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zandavo %1").arg(QApplication::applicationVersion()));
    window.setCentralWidget(new QLabel(window.windowTitle(), &window));
    window.resize(900, 600);
    window.show();
    return app.exec();
}
