#pragma once

#include "TUpdateDownload.h"
#include "TVersionRequest.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace zandavo {

class TBusyCursor;
class TDialogs;
class TIniHomologation;
class TNetSettings;
class TUpdateInstaller;

// "Check for update...": asks the update server for the latest version, downloads its installer
// into the per-user update folder with a progress bar, and hands it to the installer. Server texts
// are shown as plain text. When the installer needs the program closed, the dialog ends with the
// installer's path in InstallerToStart and the main window closes before it starts.
class TFormCheckUpdate : public QDialog
{
    Q_OBJECT

public:
    TFormCheckUpdate(TIniHomologation &ini, TNetSettings &net, TDialogs &dialogs,
                     TUpdateInstaller &installer, QWidget *parent = nullptr);
    ~TFormCheckUpdate() override;

    // Runs "Check for update"; ctrlHeld offers the download even when the version is not newer.
    void Check(bool ctrlHeld);
    void Download();
    void Install();

    QString InstallerToStart() const { return m_installerToStart; }

    QPushButton *checkButton = nullptr;
    QPushButton *downloadButton = nullptr;
    QPushButton *installButton = nullptr;
    QPushButton *closeButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QCheckBox *autoCheckBox = nullptr;
    QLabel *yourVersionLabel = nullptr;
    QLabel *latestVersionLabel = nullptr;
    QLabel *statusLabel = nullptr;
    QLabel *whatsNewLink = nullptr;
    QLabel *downloadPageLink = nullptr;
    QWidget *downloadPanel = nullptr;
    QLabel *downloadLabel = nullptr;
    QProgressBar *progressBar = nullptr;

signals:
    void CheckFinished();
    void DownloadFinished();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void VersionAnswered(const TVersionAnswer &answer);
    void DownloadEnded(const TDownloadResult &result);
    void SetBusy(bool busy);

    TIniHomologation &m_ini;
    TNetSettings &m_net;
    TDialogs &m_dialogs;
    TUpdateInstaller &m_installer;
    TVersionRequest m_request;
    TUpdateDownload m_download;
    std::unique_ptr<TBusyCursor> m_busy;
    QString m_local;
    QString m_latest;
    QString m_fileName;
    QString m_sha256;
    QString m_downloaded;
    QString m_installerToStart;
    bool m_ctrlHeld = false;
    bool m_ctrlOnPress = false;
    bool m_autoChecked = false;
};

} // namespace zandavo
