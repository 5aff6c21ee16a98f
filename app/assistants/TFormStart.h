#pragma once

#include "TVersionRequest.h"

#include <QFrame>
#include <QList>

class QAction;
class QLabel;
class QPushButton;
class QToolButton;

namespace zandavo {

class TIniHomologation;
class TNetSettings;

// The start assistant, shown in the element pane: the program's version, the recent files as
// large buttons, the open and new-file-assistant commands, and, when "AutoCheckUpdate" is on, the
// result of a background update check. It keeps itself centred in the pane.
class TFormStart : public QFrame
{
    Q_OBJECT

public:
    // The commands the assistant's buttons run.
    struct TCommands {
        QAction *checkUpdate = nullptr;
        QAction *open = nullptr;
        QAction *newFileAssistant = nullptr;
    };

    TFormStart(QWidget *pane, TIniHomologation &ini, TNetSettings &net, const TCommands &commands);

    // Fills the recent-file buttons from the first four entries; starts the background check
    // when "AutoCheckUpdate" is on.
    void Show(const QStringList &recentFiles);
    void Centre();

    static constexpr int kRecentButtons = 4;
    QPushButton *recentButtons[kRecentButtons] = {};
    QPushButton *updateButton = nullptr;
    QLabel *statusLabel = nullptr;
    QLabel *whatsNewLink = nullptr;
    QToolButton *closeButton = nullptr;

signals:
    // A recent-file button: the position of its entry in the list it was filled from.
    void RecentFileChosen(int position);
    void BackgroundCheckFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void VersionAnswered(const TVersionAnswer &answer);

    TIniHomologation &m_ini;
    TNetSettings &m_net;
    TCommands m_commands;
    TVersionRequest m_request;
    int m_positions[kRecentButtons] = {};
};

} // namespace zandavo
