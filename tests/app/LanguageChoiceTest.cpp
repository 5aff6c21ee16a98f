// The language of the program's texts: the Help menu's Language sub-menu offers the system's
// language and every language a translation is found for, each named in its own language; a
// choice is stored and installed at the next start, English (whose few corrected spellings are a
// translation) under every language.
#include "AppSettingsKeys.h"
#include "TLanguageMenu.h"
#include "TTranslations.h"
#include "dialogs/TScriptedDialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace zandavo::test {
namespace {

QStringList Captions(const QMenu &menu)
{
    QStringList captions;
    for (const QAction *action : menu.actions())
        captions << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return captions;
}

QString Checked(const QMenu &menu)
{
    for (const QAction *action : menu.actions()) {
        if (action->isChecked())
            return action->objectName();
    }
    return {};
}

TEST(LanguageChoice, TheMenuStoresTheChoiceForTheNextStart)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    TScriptedDialogs dialogs;
    const QStringList languages{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr")};
    {
        QMenu menu;
        TLanguageMenu language(menu, settings, dialogs, languages);
        EXPECT_EQ(Captions(menu).join(QLatin1Char(',')),
                  QStringLiteral("System default,|,Deutsch,English,Français"));
        EXPECT_EQ(Checked(menu), QStringLiteral("ActionLanguageSystem"));

        menu.findChild<QAction *>(QStringLiteral("ActionLanguage_fr"))->trigger();
        EXPECT_EQ(settings.value(QLatin1String(kSettingLanguage)).toString(), QStringLiteral("fr"));
        EXPECT_EQ(Checked(menu), QStringLiteral("ActionLanguage_fr"));
        ASSERT_EQ(dialogs.Texts(TScriptedDialogs::TKind::Information).size(), 1);
        EXPECT_TRUE(dialogs.Texts(TScriptedDialogs::TKind::Information)[0].contains(
            QStringLiteral("started again")));
        // The language already chosen: nothing to tell.
        menu.findChild<QAction *>(QStringLiteral("ActionLanguage_fr"))->trigger();
        EXPECT_EQ(dialogs.Texts(TScriptedDialogs::TKind::Information).size(), 1);
    }
    {
        // The next start shows the stored choice; the system's language removes it.
        QMenu menu;
        TLanguageMenu language(menu, settings, dialogs, languages);
        EXPECT_EQ(Checked(menu), QStringLiteral("ActionLanguage_fr"));
        menu.findChild<QAction *>(QStringLiteral("ActionLanguageSystem"))->trigger();
        EXPECT_FALSE(settings.contains(QLatin1String(kSettingLanguage)));
        EXPECT_EQ(dialogs.Texts(TScriptedDialogs::TKind::Information).size(), 2);
    }
    {
        // A stored language whose translation is gone reads as the system's.
        settings.setValue(QLatin1String(kSettingLanguage), QStringLiteral("xx"));
        QMenu menu;
        TLanguageMenu language(menu, settings, dialogs, languages);
        EXPECT_EQ(Checked(menu), QStringLiteral("ActionLanguageSystem"));
    }
}

// The installed program's translations, found in a data folder, are the languages offered and
// the one chosen is installed; English shows the misspelt source captions corrected.
TEST(LanguageChoice, TheChosenLanguageIsInstalledOverEnglish)
{
    // The per-user data folder of this test run (XDG_DATA_HOME, set by the test program).
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/Vantrel/Homologation/translations");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char *language : {"en", "fr", "de"}) {
        const QString name = QStringLiteral("/zandavo_%1.qm").arg(QLatin1String(language));
        QFile::remove(folder + name);
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZANDAVO_TEST_TRANSLATIONS) + name, folder + name));
    }
    const QStringList languages = TTranslations::Languages();
    for (const char *language : {"de", "en", "fr"})
        EXPECT_TRUE(languages.contains(QLatin1String(language))) << language;
    EXPECT_EQ(TTranslations::ChosenLocale(QStringLiteral("fr")).language(), QLocale::French);
    EXPECT_EQ(TTranslations::ChosenLocale(QString()), QLocale());
    EXPECT_EQ(TTranslations::ChosenLocale(QStringLiteral("xx")), QLocale());

    auto installed = [](const QLocale &locale, const char *context, const char *source) {
        // Found for English and French; a language without a translation has English alone.
        EXPECT_EQ(TTranslations::Install(*QCoreApplication::instance(), locale),
                  locale.language() != QLocale::Japanese);
        const QString text = QCoreApplication::translate(context, source);
        // The translators are the application's children: deleting them uninstalls them.
        qDeleteAll(
            QCoreApplication::instance()->findChildren<QTranslator *>(QString(),
                                                                      Qt::FindDirectChildrenOnly));
        return text;
    };
    EXPECT_EQ(installed(QLocale(QLocale::English), "SurveyGrid", "Lengthes"),
              QStringLiteral("Lengths"));
    EXPECT_EQ(installed(QLocale(QLocale::English), "zandavo::TMainForm", "&File"),
              QStringLiteral("&File"));
    EXPECT_NE(installed(TTranslations::ChosenLocale(QStringLiteral("fr")), "zandavo::TMainForm",
                        "&File"),
              QStringLiteral("&File"));
    // A message the language has not translated yet shows the corrected English.
    EXPECT_EQ(installed(QLocale(QLocale::Japanese), "SurveyGrid", "Mesures"),
              QStringLiteral("Measures"));
    EXPECT_EQ(QCoreApplication::translate("SurveyGrid", "Mesures"), QStringLiteral("Mesures"));
    for (const char *language : {"en", "fr", "de"})
        QFile::remove(folder + QStringLiteral("/zandavo_%1.qm").arg(QLatin1String(language)));
}

} // namespace
} // namespace zandavo::test
