/*
 * Shows the local and the latest version, asks the update server, downloads the installer and
 * starts it or hands it back to the caller. A check runs Check, then m_request's Finished, then
 * VersionAnswered, which picks one of four outcomes and may offer the download. A download runs
 * Download, then m_download's Progress and Finished, then DownloadEnded, which calls Install
 * itself on success. While a request or download runs, SetBusy disables the buttons and, during a
 * check, m_busy holds the busy cursor. When the installer must close the program, Install only
 * records its path and accepts, and the caller reads it from InstallerToStart after exec returns.
 */
#include "TFormCheckUpdate.h"

#include "IniHomologation.h"
#include "ProductInfo.h"
#include "TBusyCursor.h"
#include "TElementIcons.h"
#include "THelpWindow.h"
#include "TNetSettings.h"
#include "TUpdateInstaller.h"
#include "VersionFile.h"
#include "dialogs/TDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zandavo {

namespace {

// Used as the dialog's minimum size.
constexpr int kDesignedWidth = 460;
constexpr int kDesignedHeight = 236;

// The caption is HTML-escaped so it cannot add markup. The "#" target only makes the text
// clickable; the page comes from the linkActivated handler. The link is hidden until an answer
// shows it.
QLabel *Link(const QString &caption, QWidget *parent)
{
    auto *link =
        new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(caption.toHtmlEscaped()), parent);
    link->setTextFormat(Qt::RichText);
    link->setCursor(Qt::PointingHandCursor);
    link->hide();
    return link;
}

// Plain text format, so version strings and server messages placed in these labels are never read
// as rich text.
QLabel *PlainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TFormCheckUpdate::TFormCheckUpdate(TIniHomologation &ini, TNetSettings &net, TDialogs &dialogs,
                                   TUpdateInstaller &installer, QWidget *parent)
    : QDialog(parent), m_ini(ini), m_net(net), m_dialogs(dialogs), m_installer(installer),
      m_request(net), m_download(net), m_local(QString::fromStdString(ProductVersion()))
{
    setObjectName(QStringLiteral("FormCheckUpdate"));
    setWindowTitle(tr("Check for update..."));
    THelpWindow::InstallShortcut(this, THelpWindow::kStart);
    setWindowIcon(TElementIcons::AppIcon());

    auto *intro = PlainLabel(tr("Check online if an update is available.\n"
                                "You have to allow Zandavo to access internet."),
                             this);
    autoCheckBox = new QCheckBox(tr("check for update on programm start"), this);
    // Toggling writes the setting at once; closing the dialog does not undo it.
    autoCheckBox->setChecked(m_ini.AutoCheckUpdate());
    connect(autoCheckBox, &QCheckBox::toggled, this,
            [this](bool on) { m_ini.SetAutoCheckUpdate(on); });

    yourVersionLabel = PlainLabel(m_local, this);
    latestVersionLabel = PlainLabel(tr("unknown"), this);
    QFont bold = font();
    bold.setBold(true);
    yourVersionLabel->setFont(bold);
    latestVersionLabel->setFont(bold);
    whatsNewLink = Link(tr("What's new..."), this);
    // Opens the change log page from the deployment settings, but only if openUrl is set.
    connect(whatsNewLink, &QLabel::linkActivated, this, [this] {
        if (m_net.openUrl)
            m_net.openUrl(m_net.Deployment().changeLogPage);
    });
    statusLabel = PlainLabel(QString(), this);
    statusLabel->setFont(bold);
    statusLabel->setWordWrap(true);
    // Once shown, the status label keeps room for three lines of bold text.
    statusLabel->setMinimumHeight(3 * QFontMetrics(bold).lineSpacing());
    statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    statusLabel->hide();
    downloadPageLink = Link(tr("Zandavo download page..."), this);
    connect(downloadPageLink, &QLabel::linkActivated, this, [this] {
        if (m_net.openUrl)
            m_net.openUrl(m_net.Deployment().downloadPage);
    });

    auto *versions = new QGridLayout;
    versions->addWidget(PlainLabel(tr("Your version :"), this), 0, 0);
    versions->addWidget(yourVersionLabel, 0, 1);
    versions->addWidget(PlainLabel(tr("Latest version :"), this), 1, 0);
    versions->addWidget(latestVersionLabel, 1, 1);
    versions->addWidget(whatsNewLink, 1, 2);
    versions->setColumnStretch(3, 1);

    closeButton = new QPushButton(tr("Close"), this);
    checkButton = new QPushButton(tr("Check for update"), this);
    downloadButton = new QPushButton(tr("Download update..."), this);
    installButton = new QPushButton(tr("Install update..."), this);
    downloadButton->hide();
    installButton->hide();
    // The Check button is the default button, so Enter runs a check. The event filter watches it
    // to see Ctrl on the mouse press.
    checkButton->setDefault(true);
    checkButton->installEventFilter(this);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(checkButton, &QPushButton::clicked, this, [this] {
        // Ctrl counts if the filter saw it on press or release, or if it is held at click time.
        // The flag is cleared after each click so it never carries into the next one.
        Check(m_ctrlOnPress || QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
        m_ctrlOnPress = false;
    });
    connect(downloadButton, &QPushButton::clicked, this, &TFormCheckUpdate::Download);
    connect(installButton, &QPushButton::clicked, this, &TFormCheckUpdate::Install);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(checkButton);
    buttons->addWidget(downloadButton);
    buttons->addWidget(installButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    downloadPanel = new QWidget(this);
    downloadLabel = PlainLabel(QString(), downloadPanel);
    progressBar = new QProgressBar(downloadPanel);
    progressBar->setTextVisible(false);
    cancelButton = new QPushButton(tr("Cancel"), downloadPanel);
    // Cancel goes straight to the download; DownloadEnded then reports it as cancelled.
    connect(cancelButton, &QPushButton::clicked, &m_download, &TUpdateDownload::Cancel);
    auto *panelLayout = new QGridLayout(downloadPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(downloadLabel, 0, 0, 1, 2);
    panelLayout->addWidget(progressBar, 1, 0);
    panelLayout->addWidget(cancelButton, 1, 1);
    downloadPanel->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(autoCheckBox);
    layout->addLayout(versions);
    layout->addWidget(statusLabel);
    layout->addWidget(downloadPageLink);
    layout->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(downloadPanel);
    setMinimumSize(kDesignedWidth, kDesignedHeight);

    connect(&m_request, &TVersionRequest::Finished, this, &TFormCheckUpdate::VersionAnswered);
    // A maximum of 0 or less keeps the bar's previous maximum, which is 1 right after Download
    // starts.
    connect(&m_download, &TUpdateDownload::Progress, this, [this](qint64 received, qint64 maximum) {
        // The bar counts kilobytes: an installer may be larger than an int holds in bytes.
        if (maximum > 0)
            progressBar->setMaximum(int(maximum / 1024));
        // The value is capped at the maximum. For example, 5 000 000 bytes received of 4 096 000
        // gives maximum 4000, and the value is min(4882, 4000) = 4000.
        progressBar->setValue(int(std::min<qint64>(received / 1024, progressBar->maximum())));
    });
    connect(&m_download, &TUpdateDownload::Finished, this, &TFormCheckUpdate::DownloadEnded);
}

TFormCheckUpdate::~TFormCheckUpdate() = default;

void TFormCheckUpdate::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The automatic check runs once per dialog, on the first show. It is queued so it starts after
    // the dialog is on screen.
    if (!m_autoChecked && m_ini.AutoCheckUpdate()) {
        m_autoChecked = true;
        QTimer::singleShot(0, this, [this] { Check(false); });
    }
}

// The flag is OR-ed, so Ctrl seen on either the press or the release still counts.
bool TFormCheckUpdate::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl held when the button is pressed: the click itself may come without modifiers.
    if (watched == checkButton
        && (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonRelease))
        m_ctrlOnPress =
            m_ctrlOnPress
            || static_cast<QMouseEvent *>(event)->modifiers().testFlag(Qt::ControlModifier);
    return QDialog::eventFilter(watched, event);
}

// The install and cancel buttons are not affected by busy.
void TFormCheckUpdate::SetBusy(bool busy)
{
    checkButton->setEnabled(!busy);
    closeButton->setEnabled(!busy);
    downloadButton->setEnabled(!busy);
}

void TFormCheckUpdate::Check(bool ctrlHeld)
{
    // Ignored while a check or download is running, so two requests never overlap.
    if (m_request.IsRunning() || m_download.IsRunning())
        return;
    // Stored for VersionAnswered, which receives no flag of its own.
    m_ctrlHeld = ctrlHeld;
    m_busy = std::make_unique<TBusyCursor>();
    SetBusy(true);
    m_request.Start();
}

void TFormCheckUpdate::VersionAnswered(const TVersionAnswer &answer)
{
    m_busy.reset();
    // The three fields are replaced by every answer, even with empty values. An empty file name
    // then withholds the download.
    m_latest = QString::fromUtf8(answer.info.lastVersion);
    m_fileName = QString::fromUtf8(answer.info.fileName);
    m_sha256 = QString::fromUtf8(answer.info.sha256);

    latestVersionLabel->setText(m_latest);
    // Everything optional is hidden first; each outcome below shows only its own controls.
    installButton->hide();
    downloadButton->hide();
    downloadPanel->hide();
    downloadPageLink->hide();
    whatsNewLink->hide();
    statusLabel->show();
    SetBusy(false);

    if (answer.Unreadable()) {
        // Said as the start assistant says it.
        statusLabel->setText(answer.Problem());
    } else if (m_latest.isEmpty()) {
        statusLabel->setText(tr("Error: version information not available."));
        // The beep and error box are added only when the HTTP status is 0 and there is error text.
        // Otherwise only the status line reports the problem.
        if (answer.http.status == 0 && !answer.http.errorText.isEmpty()) {
            QApplication::beep();
            m_dialogs.ShowError(answer.Problem());
        }
    } else if (!m_fileName.isEmpty()
               && (IsNewerVersion(answer.info.lastVersion, m_local.toStdString()) || m_ctrlHeld)) {
        whatsNewLink->show();
        downloadButton->show();
        downloadButton->setEnabled(true);
        statusLabel->setText(tr("A new version is available."));
    } else {
        whatsNewLink->show();
        statusLabel->setText(tr("You already have the latest version."));
    }
    emit CheckFinished();
}

void TFormCheckUpdate::Download()
{
#ifdef Q_OS_WIN
    constexpr bool kRequireExe = true;
#else
    constexpr bool kRequireExe = false;
#endif
    // The name the server gave is checked before any download starts. On Windows the check runs
    // with kRequireExe set. A refused name leaves nothing downloaded.
    if (!IsPlainInstallerName(m_fileName.toStdString(), kRequireExe)) {
        QApplication::beep();
        m_dialogs.ShowError(tr("The update server gives an installer name that "
                               "cannot be used: %1")
                                .arg(m_fileName));
        return;
    }
    downloadPanel->show();
    installButton->hide();
    SetBusy(true);
    // The earlier result is dropped, so Install does nothing until this download succeeds.
    m_downloaded.clear();
    downloadLabel->setText(tr("downloading update %1 ...").arg(m_latest));
    // Maximum 1 with value 0 shows an empty bar until the first Progress reports the size.
    progressBar->setMaximum(1);
    progressBar->setValue(0);
    const QString error = m_download.Start(m_fileName, m_sha256);
    // Non-empty text means the download could not start. The panel goes away and the buttons come
    // back.
    if (!error.isEmpty()) {
        downloadPanel->hide();
        SetBusy(false);
        QApplication::beep();
        m_dialogs.ShowError(error);
    }
}

void TFormCheckUpdate::DownloadEnded(const TDownloadResult &result)
{
    downloadPanel->hide();
    SetBusy(false);
    // A failure shows the download page link. A cancel is only stated in the status line; any
    // other failure also beeps and shows the server's message in an error box.
    if (!result.succeeded) {
        downloadPageLink->show();
        statusLabel->setText(result.cancelled ? tr("Connection aborted on request")
                                              : result.message);
        if (!result.cancelled) {
            QApplication::beep();
            m_dialogs.ShowError(result.message);
        }
        emit DownloadFinished();
        return;
    }
    // The path is kept, and the Install button stays visible so a declined install can be tried
    // again.
    m_downloaded = result.path;
    installButton->show();
    QApplication::beep();
    statusLabel->setText(tr("Download finished."));
    emit DownloadFinished();
    Install();
}

void TFormCheckUpdate::Install()
{
    // Nothing to install before a successful download.
    if (m_downloaded.isEmpty())
        return;
    // An installer that does not close the program starts at once, and the dialog stays open.
    if (!m_installer.ClosesProgram()) {
        m_installer.Start(m_downloaded);
        return;
    }
    // The installer checks the downloaded file before the exit question. A non-empty text refuses
    // it.
    const QString problem = m_installer.Verify(m_downloaded);
    if (!problem.isEmpty()) {
        QApplication::beep();
        m_dialogs.ShowError(problem);
        return;
    }
    if (!m_dialogs.AskOkCancel(
            tr("Do you want to exit Zandavo and install update %1 ?").arg(m_latest)))
        return;
    // The caller starts the installer once the main window has closed.
    m_installerToStart = m_downloaded;
    accept();
}

} // namespace zandavo
