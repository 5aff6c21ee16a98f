#include <QCoreApplication>

#include <cstdio>

#include "ProductInfo.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("zandavo-cli");
    QCoreApplication::setApplicationVersion(QString::fromStdString(zandavo::ProductVersion()));
    std::fprintf(stderr, "zandavo-cli: no command given\n");
    return 2;
}
