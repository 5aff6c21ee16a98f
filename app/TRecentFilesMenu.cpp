/*
 * Fills a menu with one numbered action per recent file that the main window reports, and rebuilds
 * it each time the document controller signals a change to the list. Choosing an action drops the
 * path from the list if the file is gone, then runs the open flow for that path as a window
 * command.
 */
#include "TRecentFilesMenu.h"

#include "TDocumentController.h"
#include "TMainForm.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace zandavo {

TRecentFilesMenu::TRecentFilesMenu(TMainForm &window, QMenu *menu) : m_window(window), m_menu(menu)
{
    // The menu is the connection's context, so rebuilds stop once the menu is destroyed.
    QObject::connect(&window.Documents(), &TDocumentController::RecentFilesChanged, m_menu,
                     [this] { Rebuild(); });
    Rebuild();
}

QString TRecentFilesMenu::BaseNameOf(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // dot > 0 keeps a name that only starts with a dot whole: ".profile" stays ".profile", while
    // "a.b.txt" gives "a.b".
    return dot > 0 ? name.left(dot) : name;
}

void TRecentFilesMenu::Rebuild()
{
    m_menu->clear();
    const QStringList files = m_window.RecentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QString name = BaseNameOf(path);
        // A name such as "A&B" would otherwise turn B into a mnemonic. The & before the number
        // makes its first digit the shortcut.
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *entry = m_menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        entry->setObjectName(QStringLiteral("ActionRecentFile%1").arg(i + 1));
        entry->setStatusTip(QDir::toNativeSeparators(path));
        QObject::connect(entry, &QAction::triggered, &m_window, [this, path] {
            // A file that no longer exists leaves the list; one that opens goes to its top.
            if (!QFileInfo::exists(path))
                m_window.Documents().RemoveRecentFile(path);
            m_window.RunCommand([&] { m_window.Documents().OpenFlow(path); });
        });
    }
    m_menu->setEnabled(!files.isEmpty());
}

} // namespace zandavo
