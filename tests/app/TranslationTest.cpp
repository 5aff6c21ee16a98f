// Every caption the user sees goes through the translation: under a translator that marks each
// text it translates, every menu, action and tab caption of the main window and of the editors
// carries the mark. A caption without it is a text left out of tr().
#include "MainFormFixture.h"
#include "MarkingTranslator.h"
#include "SurveyEditorFixture.h"
#include "TAboutBox.h"
#include "TFormBuoyDiam.h"
#include "TFormH.h"
#include "TFormSerialReading.h"
#include "TSerialReadingWindow.h"
#include "TTranslations.h"
#include "TUserTexts.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTranslator>

namespace zandavo::test {
namespace {

// The captions a window shows in menus, actions, tabs, labels, buttons, group boxes, lists and
// window titles that lack the mark, each with where it is.
QStringList UnmarkedCaptions(const QWidget *window)
{
    QStringList unmarked;
    auto check = [&](const QString &text, const QObject *where, const char *what) {
        // A caption that is only digits, signs or units is no text to translate.
        // Station pairs ("St1-St2") and instrument files ("Nikon.theo") are names, not words.
        static const QRegularExpression noWords(
            QStringLiteral("^[^A-Za-z]*$|^(cm|m)$|^(St|T)[0-9]-(St|T)[0-9]$|\\.theo$"));
        if (!text.isEmpty() && !text.contains(kMark) && !noWords.match(text).hasMatch())
            unmarked << QLatin1String(what) + QLatin1Char(' ') + where->objectName() +
                            QLatin1String(": ") + text;
    };
    for (const QAction *action : window->findChildren<QAction *>()) {
        // Recent files show a file name; Qt's own line-edit actions have no caption.
        if (action->isSeparator()
            || action->objectName().startsWith(QLatin1String("ActionRecentFile")))
            continue;
        check(action->text(), action, "action");
        check(action->toolTip() == action->text() ? QString() : action->toolTip(), action,
              "tool tip of");
    }
    for (const QMenu *menu : window->findChildren<QMenu *>())
        check(menu->title(), menu, "menu");
    for (const QTabBar *tabs : window->findChildren<QTabBar *>()) {
        for (int i = 0; i < tabs->count(); ++i)
            check(tabs->tabText(i), tabs->parent(), "tab of");
    }
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // Labels that show a value (an object name "Label...") and the product's name.
        if (!label->objectName().startsWith(QLatin1String("Label"))
            && label->objectName() != QLatin1String("ProductName"))
            check(label->text(), label, "label");
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // The tool buttons a tab bar or a scroll area makes for itself have no caption.
        if (!qobject_cast<const QTabBar *>(button->parent()))
            check(button->text(), button, "button");
    }
    for (const QGroupBox *box : window->findChildren<QGroupBox *>())
        check(box->title(), box, "group box");
    for (const QComboBox *list : window->findChildren<QComboBox *>()) {
        // An editable list (a dossier's choices) holds data written into the element as shown.
        if (list->isEditable())
            continue;
        for (int i = 0; i < list->count(); ++i)
            check(list->itemText(i), list, "list item of");
    }
    return unmarked;
}

using TranslationTest = MarkedMainFormTest;

TEST_F(TranslationTest, EveryCaptionOfTheMainWindowAndTheEditorsIsTranslated)
{
    ASSERT_FALSE(form->menuBar()->actions().isEmpty());
    EXPECT_TRUE(form->menuBar()->actions().first()->text().startsWith(kMark));
    EXPECT_EQ(UnmarkedCaptions(form.get()).join(QLatin1Char('\n')).toStdString(), "");

    ASSERT_TRUE(form->NewFile());
    // Each editor: the survey editor of the kinds that show the direction, axis and variant lists,
    // the 2026 and the older dossier, the note and the officials list.
    for (TElementType kind :
         {etClassicSlalomCourse, etClassicSlalomCourse8, etVideoJump, etCableskiCourse,
          etClassicDossier2026, etClassicDossier, etNote, etOfficials}) {
        ASSERT_TRUE(form->AddElement(kind)) << Errors().join(QLatin1Char('\n')).toStdString();
        ASSERT_NE(form->ShownEditor(), nullptr);
        EXPECT_EQ(UnmarkedCaptions(form->ShownEditor()).join(QLatin1Char('\n')).toStdString(), "")
            << form->ShownEditor()->metaObject()->className() << " of kind " << int(kind);
    }

    // The editors' dialogs.
    ASSERT_TRUE(form->AddElement(etCableskiCourse4));
    auto *cableski = qobject_cast<TFormH *>(form->ShownEditor());
    ASSERT_NE(cableski, nullptr);
    QStringList dialogUnmarked;
    WhenModal([&](QWidget *dialog) {
        dialogUnmarked = UnmarkedCaptions(dialog);
        dialog->close();
    });
    cableski->EditCableskiRopesAndSpeeds();
    EXPECT_EQ(dialogUnmarked.join(QLatin1Char('\n')).toStdString(), "") << "ropes and speeds";
    for (TPointKind kind : {pkGuideBuoy, pkSkierBuoy, pkJumpBoxBuoy}) {
        TFormBuoyDiam buoys(kind, 0, 0, form.get());
        EXPECT_EQ(UnmarkedCaptions(&buoys).join(QLatin1Char('\n')).toStdString(), "")
            << "buoy diameters of kind " << int(kind);
        // Its heading names the kind of points.
        EXPECT_TRUE(buoys.findChild<QLabel *>(QStringLiteral("LabelHeading"))->text().startsWith(kMark));
    }
    TAboutBox about(form.get());
    EXPECT_EQ(UnmarkedCaptions(&about).join(QLatin1Char('\n')).toStdString(), "");

    const TFormSerialReading *serial = form->SerialReading().Show();
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ(UnmarkedCaptions(serial).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_TRUE(serial->windowTitle().contains(kMark)) << serial->windowTitle().toStdString();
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
