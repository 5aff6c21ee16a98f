#include "MainFormFixture.h"
#include "SurveyEditorFixture.h"

#include "DossierPrint.h"
#include "TFormDraw.h"
#include "TFormH.h"
#include "TPrintCommands.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace zandavo::test {
namespace {

using TKind = TScriptedDialogs::TKind;

// The headers of a PDF's pages, one per page ("" for a page without one).
QStringList PageHeaders(const QString &pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    QStringList headers;
    static const QRegularExpression header(QStringLiteral("Zandavo - (.+?)(  |$)"));
    for (const QString &page : QString::fromUtf8(text.readAllStandardOutput()).split('\f')) {
        if (page.trimmed().isEmpty())
            continue;
        const auto m = header.match(page);
        headers << (m.hasMatch() ? m.captured(1) : QString());
    }
    return headers;
}

// Whether every page of the PDF says "page i of N", N its page count.
bool NumberedOfTheTotal(const QString &pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
    while (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    for (qsizetype i = 0; i < pages.size(); ++i)
        if (!pages[i].contains(QStringLiteral("page %1 of %2").arg(i + 1).arg(pages.size())))
            return false;
    return !pages.isEmpty();
}

class PrintCommandsTest : public MainFormTest
{
protected:
    void OpenCourses()
    {
        OpenPrintCourses();
        ASSERT_EQ(ListNames(), QStringList({"About", "Slalom 3 stations", "Slalom 8 buoys", "Jump",
                                            "Cableski"}));
    }
    void Focus(int row)
    {
        form->ElementList()->SetCurrentRow(row);
        QCoreApplication::processEvents();
    }
};

TEST_F(PrintCommandsTest, FileToPdfPrintsEveryOrTheSelectedElements)
{
    OpenCourses();
    // One element selected: the whole file, in list order; the selection is cleared after.
    Focus(3);
    dialogs.QueueFileName(Path("all.pdf"));
    Action("ActionPrintFileToPdf")->trigger();
    EXPECT_EQ(Errors(), QStringList());
    EXPECT_EQ(dialogs.Texts(TKind::SaveFile), QStringList({Path("courses.pdf")}));
    EXPECT_EQ(dialogs.Texts(TKind::Information),
              QStringList({QDir::toNativeSeparators(Path("all.pdf")) + "\n\nFile saved."}));
    EXPECT_EQ(PageHeaders(Path("all.pdf")),
              QStringList({"courses.hom - About", "courses.hom - Slalom 3 stations",
                           "courses.hom - Slalom 3 stations", "courses.hom - Slalom 8 buoys",
                           "courses.hom - Slalom 8 buoys", "courses.hom - Slalom 8 buoys",
                           "courses.hom - Jump", "courses.hom - Cableski", "courses.hom - Cableski",
                           "courses.hom - Cableski"}));
    // The editors print twice (first to count the pages): every page knows the total.
    EXPECT_TRUE(NumberedOfTheTotal(Path("all.pdf")));
    // Printing prints from the elements' data: the list and the shown editor stay as they were.
    EXPECT_EQ(form->ElementList()->SelectedRows(), QList<int>({3}));
    EXPECT_EQ(CurrentRow(), 3);
    EXPECT_EQ(form->ShownElement(), &Dossier().Element(3));

    // Three of five selected: those three only, in list order.
    dialogs.ClearShown();
    form->ElementList()->clearSelection();
    for (const int row : {4, 1, 3})
        Select(row);
    dialogs.QueueFileName(Path("three.pdf"));
    Action("ActionPrintFileToPdf")->trigger();
    EXPECT_EQ(Errors(), QStringList());
    // The second time the dialog proposes the name chosen before, in the file's folder.
    EXPECT_EQ(dialogs.Texts(TKind::SaveFile), QStringList({Path("all.pdf")}));
    EXPECT_EQ(PageHeaders(Path("three.pdf")),
              QStringList({"courses.hom - Slalom 3 stations", "courses.hom - Slalom 3 stations",
                           "courses.hom - Jump", "courses.hom - Cableski", "courses.hom - Cableski",
                           "courses.hom - Cableski"}));
    EXPECT_TRUE(NumberedOfTheTotal(Path("three.pdf")));
    EXPECT_EQ(form->ElementList()->SelectedRows().size(), 3);

    // A cancelled dialog prints nothing and says nothing.
    dialogs.ClearShown();
    Action("ActionPrintFileToPdf")->trigger();
    EXPECT_EQ(dialogs.Texts(TKind::Information), QStringList());
    EXPECT_EQ(Errors(), QStringList());
}

TEST_F(PrintCommandsTest, ElementAndSketchCommands)
{
    OpenCourses();
    UseTestEditorFor(etNote);
    Focus(0);
    EXPECT_TRUE(Action("ActionPrintElementToPdf")->isEnabled());
    EXPECT_FALSE(Action("ActionPrintSketch")->isEnabled()); // a note has no sketch
    EXPECT_FALSE(Action("ActionPrintSketchToPdf")->isEnabled());
    EXPECT_TRUE(Action("ActionPrinterSetup")->isEnabled());

    Focus(2);
    form->UpdateActions();
    ASSERT_TRUE(Action("ActionPrintSketchToPdf")->isEnabled());
    dialogs.QueueFileName(Path("sketch.pdf"));
    Action("ActionPrintSketchToPdf")->trigger();
    EXPECT_EQ(Errors(), QStringList());
    EXPECT_EQ(PageHeaders(Path("sketch.pdf")), QStringList({"courses.hom - Slalom 8 buoys"}));

    dialogs.QueueFileName(Path("element.pdf"));
    Action("ActionPrintElementToPdf")->trigger();
    EXPECT_EQ(PageHeaders(Path("element.pdf")),
              QStringList({"courses.hom - Slalom 8 buoys", "courses.hom - Slalom 8 buoys",
                           "courses.hom - Slalom 8 buoys"}));
    EXPECT_TRUE(NumberedOfTheTotal(Path("element.pdf")));

    // The tests see no printer: the print dialog's OK leads to the printer's own message; a
    // cancelled print dialog to nothing.
    dialogs.ClearShown();
    Action("ActionPrintElement")->trigger();
    EXPECT_EQ(dialogs.Texts(TKind::Print).size(), 1);
    EXPECT_EQ(Errors(), QStringList());
    dialogs.QueueAnswer(TDialogs::TAnswer::Ok);
    Action("ActionPrintElement")->trigger();
    EXPECT_EQ(Errors(), QStringList({"There is no default printer currently selected"}));
}

// A file never saved proposes its title in the documents folder, never a hidden ".pdf" in the
// working folder; after Save As the name and folder follow the file.
TEST_F(PrintCommandsTest, PdfNameFollowsTheFileTitleAndItsFolder)
{
    ASSERT_TRUE(form->NewFile());
    ASSERT_TRUE(form->AddElement(etClassicJumpCourse));
    const QString title = QString::fromStdString(Dossier().FileTitleName());
    dialogs.QueueFileName(Path("first.pdf"));
    Action("ActionPrintElementToPdf")->trigger();
    dialogs.QueueFileName(QString());
    Action("ActionPrintElementToPdf")->trigger();
    dialogs.QueueFileName(Path("renamed.hom"));
    ASSERT_TRUE(form->SaveAs());
    dialogs.QueueFileName(QString());
    Action("ActionPrintElementToPdf")->trigger();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(dialogs.Texts(TKind::SaveFile),
              QStringList({QDir(documents).filePath(title + ".pdf"), Path("first.pdf"), title,
                           Path("renamed.pdf")}));
    EXPECT_EQ(dialogs.Texts(TKind::Information),
              QStringList({QDir::toNativeSeparators(Path("first.pdf")) + "\n\nFile saved."}));
    EXPECT_EQ(Errors(), QStringList());
}

TEST_F(PrintCommandsTest, SketchWindow)
{
    OpenCourses();
    Focus(1);
    auto *editor = qobject_cast<TFormH *>(form->ShownEditor());
    ASSERT_NE(editor, nullptr);
    editor->ShowSketch();
    TFormDraw *window = TFormDraw::Of(*editor);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Homologation - Schema - Slalom 3 stations");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    editor->ShowSketch();
    EXPECT_EQ(editor->findChildren<TFormDraw *>().size(), 1);

    EXPECT_FALSE(window->PositionView());
    QTest::mouseClick(window, Qt::LeftButton);
    EXPECT_FALSE(window->PositionView());
    SaveScreenshot(window, "sketch-window.png");
    QTest::mouseClick(window, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(window->PositionView());
    SaveScreenshot(window, "sketch-window-positions.png");

    window->move(123, 77);
    window->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(TFormDraw::Of(*editor), nullptr);
    EXPECT_FALSE(store->Settings().value("Sketch/Place").toByteArray().isEmpty());
}

} // namespace
} // namespace zandavo::test

#include "cableski/TFormTsk.h"

#include <QPushButton>

namespace zandavo::test {
namespace {

// The cableski dialog's "PDF..." prints its fields and tables as they are shown.
TEST_F(PrintCommandsTest, CableskiDialogPrintsToPdf)
{
    OpenCourses();
    Focus(4);
    auto *editor = qobject_cast<TFormH *>(form->ShownEditor());
    ASSERT_NE(editor, nullptr);
    dialogs.QueueFileName(Path("tables.pdf"));
    WhenModal([](QWidget *dialog) {
        auto *tables = qobject_cast<TFormTsk *>(dialog);
        ASSERT_NE(tables, nullptr);
        tables->findChild<QPushButton *>("ButtonPdf")->click();
        tables->findChild<QPushButton *>("ButtonClose")->click();
    });
    editor->findChild<QPushButton *>("ButtonRopesSpeeds")->click();
    EXPECT_EQ(Errors(), QStringList());
    EXPECT_EQ(PageHeaders(Path("tables.pdf")), QStringList({"courses.hom - Cableski"}));
    QProcess text;
    text.start("pdftotext", {"-layout", Path("tables.pdf"), "-"});
    text.waitForFinished(60000);
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(page.contains(QRegularExpression("Height B :\\s+6.200"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QRegularExpression("Slalom Axe1-Axe2\\s+259.000")));
    EXPECT_TRUE(page.contains(QRegularExpression("58\\s+16.08\\s+15.94\\s+16.22")));
}

// The text of a PDF, the print time of its page heads read as a fixed word.
QString PdfText(const QString &pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    static const QRegularExpression time(
        QStringLiteral("[0-9]{1,2} [^ ]+ [0-9]{4} - [0-9]{2}:[0-9]{2}:[0-9]{2}"));
    return QString::fromUtf8(text.readAllStandardOutput()).replace(time, QStringLiteral("TIME"));
}

// "Print file to PDF..." and `zandavo-cli pdf` print the same pages from the same element data,
// for every fixture.
TEST_F(PrintCommandsTest, FileToPdfPrintsAsTheCommandLineToolForEveryFixture)
{
    RegisterDossierPrinters(form->PrintSettings(), ini->DataFolders());
    QStringList fixtures;
    QDirIterator found(QStringLiteral(ZANDAVO_TEST_FIXTURES), {QStringLiteral("*.hom")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        fixtures << found.next();
    fixtures.sort();
    ASSERT_GE(fixtures.size(), 20);

    // The command-line tool, one process per fixture at once, with settings of its own (none).
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral("no-config")));
    environment.insert(QStringLiteral("PAPERSIZE"), QStringLiteral("a4"));
    std::vector<std::unique_ptr<QProcess>> tools;
    for (qsizetype i = 0; i < fixtures.size(); ++i) {
        auto &cli = tools.emplace_back(std::make_unique<QProcess>());
        cli->setProcessEnvironment(environment);
        cli->start(QStringLiteral(ZANDAVO_CLI),
                   {QStringLiteral("pdf"), fixtures[i], QStringLiteral("-o"),
                    Path(QStringLiteral("cli%1.pdf").arg(i))});
    }
    for (qsizetype i = 0; i < fixtures.size(); ++i) {
        const QString name =
            QDir(QStringLiteral(ZANDAVO_TEST_FIXTURES)).relativeFilePath(fixtures[i]);
        const QString gui = Path(QStringLiteral("gui%1.pdf").arg(i));
        if (form->OpenFile(fixtures[i])) {
            dialogs.QueueFileName(gui);
            Action("ActionPrintFileToPdf")->trigger();
        }
        ASSERT_TRUE(tools[i]->waitForFinished(60000)) << name.toStdString();
        const QString cli = Path(QStringLiteral("cli%1.pdf").arg(i));
        ASSERT_TRUE(QFile::exists(gui)) << name.toStdString();
        // A file without any printable element: the tool writes nothing, the window a blank page.
        if (!QFile::exists(cli)) {
            EXPECT_EQ(PdfText(gui).trimmed().toStdString(), "") << name.toStdString();
            continue;
        }
        EXPECT_EQ(PdfText(gui).toStdString(), PdfText(cli).toStdString()) << name.toStdString();
    }
}

} // namespace
} // namespace zandavo::test
