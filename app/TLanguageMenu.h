#pragma once

#include <QObject>
#include <QStringList>

class QActionGroup;
class QMenu;
class QSettings;

namespace zandavo {

class TDialogs;

// The Help menu's "Language" sub-menu: "System default" and every language the program speaks,
// each named in its own language. The choice is stored and takes effect at the next start (the
// windows are built in one language); the program says so.
class TLanguageMenu : public QObject
{
    Q_OBJECT

public:
    // The languages as TTranslations::Languages() gives them.
    TLanguageMenu(QMenu &menu, QSettings &settings, TDialogs &dialogs,
                  const QStringList &languages);

private:
    void Choose(const QString &language);

    QSettings &m_settings;
    TDialogs &m_dialogs;
    QActionGroup *m_group = nullptr;
};

} // namespace zandavo
