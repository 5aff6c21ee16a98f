// Prints the MIME type the desktop's shared database gives each file name on the command line
// (name matching only), so the install check can see the installed file type.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QMimeDatabase database;
    for (const QString &name : QCoreApplication::arguments().mid(1))
        out << database.mimeTypeForFile(name, QMimeDatabase::MatchExtension).name() << '\n';
    return 0;
}
