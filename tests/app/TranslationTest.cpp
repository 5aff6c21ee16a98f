// Every caption the user sees goes through the translation: under a translator that marks each
// text it translates, every menu, action and tab caption of the main window and of the editors
// carries the mark. A caption without it is a text left out of tr().
#include "MainFormFixture.h"
#include "TFormSerialReading.h"
#include "TSerialReadingWindow.h"
#include "TTranslations.h"
#include "TUserTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTranslator>

namespace zandavo::test {
namespace {

const QString kMark = QStringLiteral("\u00a4");

// The pseudo-translation: every text, marked.
class TMarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return kMark + QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }
};

// The captions a window shows in menus, actions and tabs that lack the mark, each with where it is.
QStringList UnmarkedCaptions(const QWidget *window)
{
    QStringList unmarked;
    auto check = [&](const QString &text, const QString &where) {
        if (!text.isEmpty() && !text.contains(kMark))
            unmarked << where + QLatin1String(": ") + text;
    };
    for (const QAction *action : window->findChildren<QAction *>()) {
        // Recent files show a file name; Qt's own line-edit actions have no caption.
        if (action->isSeparator()
            || action->objectName().startsWith(QLatin1String("ActionRecentFile")))
            continue;
        check(action->text(), QLatin1String("action ") + action->objectName());
        check(action->toolTip() == action->text() ? QString() : action->toolTip(),
              QLatin1String("tool tip of ") + action->objectName());
    }
    for (const QMenu *menu : window->findChildren<QMenu *>())
        check(menu->title(), QLatin1String("menu ") + menu->objectName());
    for (const QTabBar *tabs : window->findChildren<QTabBar *>()) {
        for (int i = 0; i < tabs->count(); ++i)
            check(tabs->tabText(i), QLatin1String("tab of ") + tabs->parent()->objectName());
    }
    return unmarked;
}

class TranslationTest : public MainFormTest
{
protected:
    void SetUp() override
    {
        // Installed before any window is made: captions are translated when the windows are built.
        QCoreApplication::installTranslator(&marking);
        MainFormTest::SetUp();
    }
    void TearDown() override
    {
        MainFormTest::TearDown();
        QCoreApplication::removeTranslator(&marking);
    }

    TMarkingTranslator marking;
};

TEST_F(TranslationTest, EveryCaptionOfTheMainWindowAndTheEditorsIsTranslated)
{
    ASSERT_FALSE(form->menuBar()->actions().isEmpty());
    EXPECT_TRUE(form->menuBar()->actions().first()->text().startsWith(kMark));
    EXPECT_EQ(UnmarkedCaptions(form.get()), QStringList());

    ASSERT_TRUE(form->NewFile());
    for (TElementType kind : {etClassicSlalomCourse, etClassicDossier2026, etNote, etOfficials}) {
        ASSERT_TRUE(form->AddElement(kind)) << Errors().join(QLatin1Char('\n')).toStdString();
        ASSERT_NE(form->ShownEditor(), nullptr);
        EXPECT_EQ(UnmarkedCaptions(form->ShownEditor()), QStringList())
            << form->ShownEditor()->metaObject()->className();
    }

    const TFormSerialReading *serial = form->SerialReading().Show();
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ(UnmarkedCaptions(serial), QStringList());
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
