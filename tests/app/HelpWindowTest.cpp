#include "MainFormFixture.h"
#include "SurveyEditorFixture.h"

#include "TAboutBox.h"
#include "TFormSerialReading.h"
#include "THelpWindow.h"
#include "TSerialReadingWindow.h"
#include "assistants/TFormWizard.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <functional>

namespace zandavo::test {

namespace {

THelpWindow *OpenHelpWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *help = qobject_cast<THelpWindow *>(top); help && help->isVisible())
            return help;
    return nullptr;
}

// F1 opens the guide at the section of what is shown: the survey editor, or the start.
TEST_F(MainFormTest, F1OpensTheGuideAtTheShownEditorsSection)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::keyClick(form.get(), Qt::Key_F1);
    THelpWindow *help = OpenHelpWindow();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->HasGuide());
    QTest::qWait(0);
    EXPECT_EQ(help->CurrentSection().toStdString(), THelpWindow::kStart.toStdString());

    ASSERT_TRUE(form->NewFile());
    ASSERT_TRUE(form->AddElement(etClassicSlalomCourse));
    // Closed, the guide gives the keyboard back to the main window; F1 there opens it again.
    help->close();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_EQ(QApplication::activeWindow(), form.get());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTest::qWait(0);
    EXPECT_EQ(OpenHelpWindow(), help) << "one help window serves the program";
    EXPECT_EQ(help->CurrentSection().toStdString(), THelpWindow::kSurvey.toStdString());
    SaveScreenshot(help, QStringLiteral("help-window-survey.png"));
}

// F1 in the dossier, note and officials editors opens their section, in the serial reading window
// the instrument's.
TEST_F(MainFormTest, F1InTheDossierEditorsAndTheSerialWindowOpensTheirSection)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // A short help window, so that the guide's last sections can scroll to its top.
    THelpWindow::Open(form.get(), THelpWindow::kStart)->resize(600, 300);
    ASSERT_TRUE(form->NewFile());
    for (TElementType kind : {etClassicDossier2026, etNote, etOfficials}) {
        ASSERT_TRUE(form->AddElement(kind));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QTest::qWait(0);
        THelpWindow *help = OpenHelpWindow();
        ASSERT_NE(help, nullptr) << kind;
        EXPECT_EQ(help->CurrentSection().toStdString(), THelpWindow::kDossier.toStdString())
            << kind;
        help->close();
    }

    QWidget *serial = form->SerialReading().Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(serial));
    QTest::keyClick(serial, Qt::Key_F1);
    QTest::qWait(0);
    THelpWindow *help = OpenHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->CurrentSection().toStdString(), THelpWindow::kInstrument.toStdString());
    help->close();
}

// F1 works in the dialogs and assistants too, at their section.
TEST_F(MainFormTest, F1InTheDialogsAndAssistantsOpensTheGuide)
{
    TAboutBox about(form.get());
    TFormWizard wizard(
        *ini, [](const auto &) { return true; }, form.get());
    for (QWidget *dialog : std::initializer_list<QWidget *>{&about, &wizard}) {
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_F1);
        QTest::qWait(0);
        THelpWindow *help = OpenHelpWindow();
        ASSERT_NE(help, nullptr) << dialog->windowTitle().toStdString();
        EXPECT_EQ(help->CurrentSection().toStdString(), THelpWindow::kStart.toStdString());
        help->close();
        dialog->close();
    }
}

// Every section a window opens at is a heading of the shipped guide.
TEST(HelpWindow, EverySectionAWindowOpensAtExists)
{
    THelpWindow help;
    help.resize(600, 300);
    help.show();
    ASSERT_TRUE(help.HasGuide());
    for (const QString &section :
         {THelpWindow::kStart, THelpWindow::kSurvey, THelpWindow::kReadings, THelpWindow::kColours,
          THelpWindow::kSketch, THelpWindow::kPrinting, THelpWindow::kInstrument,
          THelpWindow::kDossier}) {
        EXPECT_TRUE(help.ShowSection(section)) << section.toStdString();
        EXPECT_EQ(help.CurrentSection().toStdString(), section.toStdString());
    }
}

// The guide's table of keys lists every shortcut of the menus (keypad keys under their own names).
TEST_F(MainFormTest, TheGuideListsEveryShortcutOfTheMenus)
{
    QFile guide(THelpWindow::GuideUrl().path().prepend(QLatin1Char(':')));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    const QString section = QString::fromUtf8(guide.readAll())
                                .section(QStringLiteral("\n## Keyboard shortcuts\n"), 1)
                                .section(QStringLiteral("\n## "), 0, 0);
    QSet<QString> listed;
    for (const QString &line : section.split(QLatin1Char('\n'))) {
        const QStringList parts = line.section(QLatin1Char('|'), 1, 1).split(QLatin1Char('`'));
        for (int i = 1; i < parts.size(); i += 2)
            listed.insert(parts[i]);
    }
    ASSERT_FALSE(listed.isEmpty()) << "the guide has no table of keys";

    std::function<void(const QList<QAction *> &)> check = [&](const QList<QAction *> &actions) {
        for (QAction *action : actions) {
            if (action->menu())
                check(action->menu()->actions());
            for (const QKeySequence &shortcut : action->shortcuts()) {
                const QString key =
                    shortcut.toString(QKeySequence::PortableText).remove(QStringLiteral("Num+"));
                EXPECT_TRUE(listed.contains(key))
                    << key.toStdString() << " of " << action->text().toStdString();
            }
        }
    };
    check(form->menuBar()->actions());
}

// The guide is built into the program with every picture it shows, so F1 needs no installed
// file; the pictures, screenshots of whole windows, fit in the help window.
TEST(HelpWindow, TheBuiltInGuideShowsItsPicturesWithinTheWindow)
{
    THelpWindow help;
    ASSERT_TRUE(help.HasGuide());
    EXPECT_EQ(THelpWindow::GuideUrl().scheme(), QStringLiteral("qrc"));
    const QTextDocument *document = help.findChild<QTextBrowser *>()->document();
    int pictures = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
            if (!format.isValid())
                continue;
            ++pictures;
            const QVariant data =
                document->resource(QTextDocument::ImageResource, QUrl(format.name()));
            EXPECT_TRUE(data.isValid()) << format.name().toStdString();
            EXPECT_GT(format.width(), 0) << format.name().toStdString();
            EXPECT_LT(format.width(), help.width()) << format.name().toStdString();
        }
    }
    EXPECT_GE(pictures, 3) << "the guide shows the main windows";
}

} // namespace

} // namespace zandavo::test
