#include "MainFormFixture.h"
#include "SurveyEditorFixture.h"

#include "TAboutBox.h"
#include "TFormSerialReading.h"
#include "THelpWindow.h"
#include "TSerialReadingWindow.h"
#include "assistants/TFormWizard.h"

#include <QApplication>
#include <QDir>
#include <QTest>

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

// The installed guide lies beside the program, in share/doc/zandavo of its prefix.
TEST(HelpWindow, FindsTheGuideInstalledBesideTheProgram)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath("bin") && QDir(prefix.path()).mkpath("share/doc/zandavo"));
    QFile guide(prefix.filePath("share/doc/zandavo/user-guide.md"));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.write("# Guide\n");
    guide.close();
    EXPECT_EQ(THelpWindow::GuidePath(prefix.filePath("bin")), QFileInfo(guide).canonicalFilePath());
    // A program outside the build tree with no guide installed has none.
    QTemporaryDir bare;
    EXPECT_TRUE(THelpWindow::GuidePath(bare.path()).isEmpty());
}

} // namespace

} // namespace zandavo::test
