#pragma once

#include <QString>

class QMenu;

namespace zandavo {

class TMainForm;

// File > Open recent file: one entry per recent file of the document controller, rebuilt when
// the list changes; choosing one opens it (a file that no longer exists leaves the list).
class TRecentFilesMenu
{
public:
    // `menu` belongs to the window's menu bar.
    TRecentFilesMenu(TMainForm &window, QMenu *menu);

    void Rebuild();

    // The name of a file without folder and without its last extension.
    static QString BaseNameOf(const QString &fileName);

private:
    TMainForm &m_window;
    QMenu *m_menu;
};

} // namespace zandavo
