// Every caption the user sees goes through the translation: under a translator that marks each
// text it translates, every caption, title, tip and list item of the main window, of every
// editor and of every window and dialog they open, and every message, carries the mark. A text
// without it was left out of tr(). Pictures of the windows so marked go to the build tree's
// screenshots folder (marked-*.png), for a look at longer texts.
#include "MainFormFixture.h"
#include "MarkingTranslator.h"
#include "PointsHomo.h"
#include "SurveyEditorFixture.h"
#include "TFileText.h"
#include "TFormBuoyDiam.h"
#include "TFormH.h"
#include "TFormSerialReading.h"
#include "TSerialReadingWindow.h"
#include "TSurveyDateTimeEdit.h"
#include "TTranslations.h"
#include "TUserTexts.h"
#include "assistants/TAssistantCommands.h"
#include "assistants/TFormStart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

#include <algorithm>

namespace zandavo::test {
namespace {

// The captions a window shows in its title, menus, actions, tabs, labels, buttons, group boxes,
// lists, column headings, tool tips and status tips that lack the mark, each with where it is.
// The captions of a window that lack the mark, each with where it is.
QStringList UnmarkedCaptions(const QWidget *window)
{
    QStringList unmarked;
    VisitCaptions(window, [&](const QString &text, const QObject *where, const char *what) {
        if (!text.contains(kMark) && !HoldsNoWords(text))
            unmarked << QLatin1String(what) + QLatin1Char(' ') + where->objectName()
                            + QLatin1String(": ") + text;
    });
    return unmarked;
}

// The picture of a window under the marking translation, for a look at longer texts.
QString ShotName(QString window)
{
    return QStringLiteral("marked-%1.png").arg(window.replace(QLatin1Char(' '), QLatin1Char('-')));
}

std::string Joined(const QStringList &lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

using TranslationTest = MarkedMainFormTest;

TEST_F(TranslationTest, EveryCaptionOfTheMainWindowAndTheEditorsIsTranslated)
{
    ASSERT_FALSE(form->menuBar()->actions().isEmpty());
    EXPECT_TRUE(form->menuBar()->actions().first()->text().startsWith(kMark));

    // The editor of every kind: those the New element commands add and the older dossier forms,
    // which only a file brings.
    TourEditors([this](const QString &name, QWidget *shown) {
        EXPECT_EQ(Joined(UnmarkedCaptions(shown)), "") << name.toStdString();
        if (name.toStdString() == KindName(etClassicSlalomCourse))
            SaveScreenshot(form.get(), ShotName("slalom course"));
    });

    for (TPointKind kind : {pkGuideBuoy, pkSkierBuoy, pkJumpBoxBuoy}) {
        TFormBuoyDiam buoys(kind, 0, 0, form.get());
        EXPECT_EQ(Joined(UnmarkedCaptions(&buoys)), "") << "buoy diameters of kind " << int(kind);
        // Its heading names the kind of points.
        EXPECT_TRUE(
            buoys.findChild<QLabel *>(QStringLiteral("LabelHeading"))->text().startsWith(kMark));
    }
}

// Every window and dialog the menus and the editors' buttons open, as the user opens them.
TEST_F(TranslationTest, EveryWindowAndDialogIsTranslated)
{
    ASSERT_TRUE(form->NewFile());
    TourWindows([](const QString &name, QWidget *window) {
        EXPECT_EQ(Joined(UnmarkedCaptions(window)), "") << name.toStdString();
        SaveScreenshot(window, ShotName(name));
    });

    // The file dialogs' titles and filters: open, save as, print to PDF and the editors' PDF.
    dialogs.ClearShown();
    Action("ActionOpenDossier")->trigger();
    Action("ActionSaveDossierAs")->trigger();
    Action("ActionPrintFileToPdf")->trigger();
    ASSERT_TRUE(form->AddElement(etClassicDossier2026));
    QTest::mouseClick(form->ShownEditor()->findChild<QPushButton *>(
                          QStringLiteral("ButtonExportToPDF")),
                      Qt::LeftButton);
    QStringList unmarked;
    for (const TScriptedDialogs::TShown &shown : dialogs.Shown()) {
        for (const QString &text : {shown.options.title, shown.options.filter}) {
            if (!text.contains(kMark))
                unmarked << text;
        }
    }
    EXPECT_GE(dialogs.Shown().size(), 4);
    EXPECT_EQ(Joined(unmarked), "");

    // Messages and questions: a missing file, mailing a file never saved, a dropped file without
    // points, a name the file cannot store.
    dialogs.ClearShown();
    EXPECT_FALSE(form->OpenFile(Path("Missing.hom")));
    form->Assistants().MailFile({});
    WriteFile("NoPoints.txt", "no points here\r\n");
    Survey(etClassicSlalomCourse)->DropFile(Path("NoPoints.txt"));
    Rename(CurrentRow(), QStringLiteral("Course \u4e00"));
    unmarked.clear();
    for (const TScriptedDialogs::TShown &shown : dialogs.Shown()) {
        if (!shown.text.contains(kMark))
            unmarked << shown.text;
    }
    EXPECT_GE(dialogs.Shown().size(), 4);
    EXPECT_EQ(Joined(unmarked), "");
}

// The texts the core makes are looked up by the core's English text, so an untranslated one reads
// exactly as the core (and the command-line tool) writes it.
TEST(UserTexts, TheSourceTextsAreTheCoresEnglishTexts)
{
    for (int k = 0; k < int(TTextKey::Count); ++k) {
        const TTextKey key = TTextKey(k);
        EXPECT_FALSE(EnglishText(key).empty()) << k;
        EXPECT_EQ(TUserTexts::SourceText(key), QString::fromLatin1(EnglishText(key))) << k;
    }
    const TText explanation{TTextKey::MeasureAboveLimits,
                            {"1.5 m", TTextKey::LevelNormal, "0.1", "0.2 m", "0.15 m"}};
    EXPECT_EQ(TUserTexts::Text(explanation), QString::fromLatin1(EnglishText(explanation)));
    // A typed text in an argument is not read as a place of the next one.
    const TText date{TTextKey::InvalidDateTime, {"%2 \xB0"}};
    EXPECT_EQ(TUserTexts::Text(date), QStringLiteral("'%2 \u00b0' is not a valid date and time"));
    EXPECT_EQ(EnglishText(date), "'%2 \xB0' is not a valid date and time");
}

// The built program's translations are found beside it for a language that has one, and a
// language without one leaves the texts as they are.
TEST(TranslationFiles, TheUsersLanguageIsLoadedWhenOneExists)
{
    QStringList folders = TTranslations::Folders();
    ASSERT_FALSE(folders.isEmpty());
    QTranslator french;
    EXPECT_TRUE(french.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("zandavo"),
                            QStringLiteral("_"), ZANDAVO_TEST_TRANSLATIONS));
    QTranslator klingon;
    EXPECT_FALSE(klingon.load(QLocale(QLocale::Japanese), QStringLiteral("zandavo"),
                              QStringLiteral("_"), ZANDAVO_TEST_TRANSLATIONS));
}

} // namespace
} // namespace zandavo::test
