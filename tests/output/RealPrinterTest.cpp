#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "HomoDossier.h"
#include "PrintCommands.h"
#include "PrintTestSupport.h"
#include "ProductInfo.h"
#include "SelectedPrinter.h"

namespace zandavo {
namespace {

const QString kScript = QStringLiteral(ZANDAVO_TEST_FIXTURES "/../output/cups-pdf-server.sh");

// Runs in a process of its own, started by the test below with the private print server's
// address: prints one element on the server's default printer, through the real printer path.
TEST(RealPrinterChild, DISABLED_PrintElement)
{
    const QString file = qEnvironmentVariable("ZANDAVO_PRINT_FILE");
    ASSERT_FALSE(file.isEmpty());
    const THomologationDossier dossier(file.toStdString());
    TPrintSettings settings;
    QPrinter &printer = settings.Printer();
    ASSERT_TRUE(IsRealPrinter(printer));
    ASSERT_EQ(printer.printerName(), "ZandavoPDF");
    TPrintDestination destination;
    destination.target = TPrintTarget::Printer;
    destination.printer = &printer;
    PrintElementDocument(destination, dossier.Element(dossier.IndexOfName("Jump")), settings);
}

// An element printed on a virtual PDF printer of a real print server comes out as a file.
TEST(RealPrinter, ElementReachesAPdfPrinter)
{
    QTemporaryDir folder;
    QProcess server;
    server.start(QStringLiteral("bash"), {kScript, QStringLiteral("start"), folder.path()});
    server.waitForFinished(60000);
    const QString report = QString::fromLocal8Bit(server.readAllStandardOutput());
    const QString problem = QString::fromLocal8Bit(server.readAllStandardError()).trimmed();
    if (server.exitCode() == 3)
        GTEST_SKIP() << "no print server can run here: " << problem.toStdString();
    ASSERT_EQ(server.exitCode(), 0) << problem.toStdString();
    const auto stop = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("bash"), {kScript, QStringLiteral("stop"), folder.path()});
    });
    QString socket, out;
    for (const QString &line : report.split('\n')) {
        if (line.startsWith("CUPS_SERVER="))
            socket = line.mid(12);
        if (line.startsWith("CUPS_PDF_OUT="))
            out = line.mid(13);
    }
    ASSERT_FALSE(socket.isEmpty() || out.isEmpty()) << report.toStdString();

    // The file's name is the job title's start, and so names the produced file.
    const QString token = QStringLiteral("zprint%1").arg(QRandomGenerator::global()->generate());
    const QString file = folder.filePath(token + ".hom");
    {
        QFile source(QStringLiteral(ZANDAVO_TEST_FIXTURES "/print/courses.hom"));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.readAll();
        bytes.replace("@VERSION@", QByteArray::fromStdString(ProductVersion()));
        QFile copy(file);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(bytes);
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), socket);
    environment.insert(QStringLiteral("ZANDAVO_PRINT_FILE"), file);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=RealPrinterChild.*")});
    ASSERT_TRUE(child.waitForFinished(120000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();

    QString produced;
    for (int wait = 0; wait < 600 && produced.isEmpty(); ++wait) {
        const QStringList found = QDir(out).entryList({"*" + token + "*.pdf"}, QDir::Files);
        if (!found.isEmpty())
            produced = QDir(out).filePath(found.first());
        else
            QThread::msleep(100);
    }
    ASSERT_FALSE(produced.isEmpty()) << "nothing arrived in " << out.toStdString();
    // The back end may still be writing it: read it once it is a whole PDF.
    auto pages = test::PdfPages(produced);
    for (int wait = 0; wait < 300 && pages.empty(); ++wait) {
        QThread::msleep(100);
        pages = test::PdfPages(produced);
    }
    QFile::remove(produced);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_LT(pages[0].width, pages[0].height);
    // The printer's file went through PostScript and lost its text; the document the server
    // received still has it.
    const QStringList received = QDir(folder.filePath("spool")).entryList({"d*"}, QDir::Files);
    ASSERT_EQ(received.size(), 1);
    const QString text = test::PdfText(folder.filePath("spool/" + received.first()));
    EXPECT_TRUE(text.contains("Zandavo - " + token + ".hom - Jump")) << text.toStdString();
    EXPECT_TRUE(text.contains("Homologation mode")) << text.toStdString();
}

} // namespace
} // namespace zandavo
