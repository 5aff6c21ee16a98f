/*
 * Fills a given menu with exclusive, checkable language actions and stores the user's pick in the
 * settings. The constructor checks the action whose language matches the stored one, falling back
 * to the first, "System default", entry. Triggering an action calls Choose, which writes or
 * removes the stored language, flushes the settings and tells the user that a restart is needed.
 */
#include "TLanguageMenu.h"

#include "AppSettingsKeys.h"
#include "TTranslations.h"
#include "dialogs/TDialogs.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace zandavo {

TLanguageMenu::TLanguageMenu(QMenu &menu, QSettings &settings, TDialogs &dialogs,
                             const QStringList &languages)
    : QObject(&menu), m_settings(settings), m_dialogs(dialogs), m_group(new QActionGroup(this))
{
    const QString chosen = m_settings.value(QLatin1String(kSettingLanguage)).toString();
    auto add = [&](const QString &caption, const QString &language) {
        QAction *action = menu.addAction(caption);
        // Named by language code rather than by caption, so each action keeps the same name
        // whatever language the menu is shown in.
        action->setObjectName(language.isEmpty() ? QStringLiteral("ActionLanguageSystem")
                                                 : QStringLiteral("ActionLanguage_") + language);
        action->setCheckable(true);
        action->setChecked(language == chosen);
        m_group->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] { Choose(language); });
    };
    add(tr("System default"), QString());
    menu.addSeparator();
    for (const QString &language : languages)
        add(TTranslations::NativeName(language), language);
    // A stored language whose translation is gone reads as the system's.
    if (!m_group->checkedAction())
        m_group->actions().constFirst()->setChecked(true);
}

void TLanguageMenu::Choose(const QString &language)
{
    // An absent key reads as an empty string, so picking "System default" while nothing is stored
    // changes nothing and shows no message.
    if (language == m_settings.value(QLatin1String(kSettingLanguage)).toString())
        return;
    if (language.isEmpty())
        m_settings.remove(QLatin1String(kSettingLanguage));
    else
        m_settings.setValue(QLatin1String(kSettingLanguage), language);
    m_settings.sync();
    m_dialogs.ShowInformation(tr("The language will change when Zandavo is started again."));
}

} // namespace zandavo
