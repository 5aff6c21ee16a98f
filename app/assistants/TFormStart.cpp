/*
 * Start panel placed inside the element pane: a top band with the product title, version, legal
 * notice and update state. Below it sit two halves, one with the recent-file buttons and the Open
 * command, the other with the new-file assistant command. Command buttons mirror the QActions
 * passed in TCommands, so their text, icon and enabled state follow the main window's. Show fills
 * the recent buttons, sizes the panel, centres it in the pane and, when automatic checks are on,
 * starts a version request. VersionAnswered puts the result in the band. An event filter on the
 * pane re-centres the panel whenever the pane is resized.
 */
#include "TFormStart.h"

#include "IniHomologation.h"
#include "ProductInfo.h"
#include "TAboutBox.h"
#include "TElementIcons.h"
#include "TNetSettings.h"
#include "VersionFile.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zandavo {

namespace {

// Designed sizes at 96 dots per inch; the font may ask for more.
constexpr int kDesignedWidth = 624;
// The panel is sized at least kDesignedWidth by kDesignedHeight; the top band is at least
// kBandHeight tall.
constexpr int kDesignedHeight = 514;
constexpr int kBandHeight = 189;
constexpr int kHalfWidth = 312;
constexpr int kRecentWidth = 276;
constexpr int kRecentHeight = 36;
constexpr int kRecentPitch = 56;

// Window colours of the whole panel and of its top band.
const QColor kBackground(0xE4, 0xE4, 0xE4);
const QColor kBand(0xFF, 0xFF, 0xFF);

// A button showing a command's caption and picture, running it, and following its state.
QPushButton *CommandButton(QAction *action, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    // A null action gives a blank button that does nothing.
    if (!action)
        return button;
    auto sync = [button, action] {
        button->setText(action->text());
        button->setIcon(action->icon());
        button->setToolTip(action->toolTip());
        button->setEnabled(action->isEnabled());
    };
    sync();
    // The connection uses the button as context, so it ends when the button is deleted.
    QObject::connect(action, &QAction::changed, button, sync);
    // A click triggers the action, so the command runs exactly as it does from the menu.
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return button;
}

QLabel *Title(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    // Section titles are bold at 1.2 times the label's point size.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    return label;
}

} // namespace

// pane must not be null: it is dereferenced when the event filter is installed at the end.
TFormStart::TFormStart(QWidget *pane, TIniHomologation &ini, TNetSettings &net,
                       const TCommands &commands)
    : QFrame(pane), m_ini(ini), m_net(net), m_commands(commands), m_request(net)
{
    setObjectName(QStringLiteral("FormStart"));
    setWindowTitle(QStringLiteral("Zandavo"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kBackground);
    setPalette(grey);

    // Top band.
    auto *band = new QWidget(this);
    band->setObjectName(QStringLiteral("PanelTop"));
    band->setAutoFillBackground(true);
    QPalette white = band->palette();
    white.setColor(QPalette::Window, kBand);
    band->setPalette(white);
    band->setMinimumHeight(kBandHeight);

    auto *titlePicture = new QLabel(band);
    titlePicture->setPixmap(TElementIcons::AppIcon().pixmap(48, 48));
    auto *titleText = new QLabel(QStringLiteral("Zandavo"), band);
    titleText->setObjectName(QStringLiteral("ProductName"));
    QFont titleFont = titleText->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.2);
    titleText->setFont(titleFont);
    auto *version =
        new QLabel(tr("Version %1").arg(QString::fromStdString(ProductVersion())), band);
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    auto *notice = new QLabel(TAboutBox::LegalNotice(), band);
    notice->setWordWrap(true);

    // The button copies the update action's caption, and VersionAnswered may later relabel it.
    updateButton = CommandButton(m_commands.checkUpdate, band);
    updateButton->setObjectName(QStringLiteral("ButtonUpdate"));
    statusLabel = new QLabel(band);
    // Plain text, because the answer's problem text is shown here.
    statusLabel->setTextFormat(Qt::PlainText);
    statusLabel->setFont(bold);
    statusLabel->setWordWrap(true);
    statusLabel->hide();
    whatsNewLink = new QLabel(tr("<a href=\"#\">What's new...</a>"), band);
    whatsNewLink->setCursor(Qt::PointingHandCursor);
    whatsNewLink->hide();
    connect(whatsNewLink, &QLabel::linkActivated, this, [this] {
        if (m_net.openUrl)
            m_net.openUrl(m_net.Deployment().changeLogPage);
    });
    auto *logo = new QLabel(band);
    logo->setObjectName(QStringLiteral("ImageLogo"));
    logo->setPixmap(TElementIcons::Icon(etClassicSlalomCourse).pixmap(64, 64));
    closeButton = new QToolButton(band);
    closeButton->setObjectName(QStringLiteral("ButtonClose"));
    closeButton->setAutoRaise(true);
    closeButton->setText(QStringLiteral("\u2715"));
    closeButton->setToolTip(tr("Close window"));
    // The close button goes through QWidget::close, the same as CloseStartAssistant.
    connect(closeButton, &QToolButton::clicked, this, &QWidget::close);

    auto *heading = new QHBoxLayout;
    heading->addWidget(titlePicture);
    heading->addWidget(titleText);
    heading->addStretch(1);
    heading->addWidget(closeButton, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->addWidget(version);
    texts->addWidget(notice);
    auto *updateRow = new QHBoxLayout;
    updateRow->addWidget(updateButton);
    updateRow->addWidget(whatsNewLink);
    updateRow->addStretch(1);
    texts->addLayout(updateRow);
    texts->addWidget(statusLabel);
    texts->addStretch(1);
    auto *bandBody = new QHBoxLayout;
    bandBody->addLayout(texts, 1);
    bandBody->addWidget(logo, 0, Qt::AlignRight | Qt::AlignBottom); // kept at the bottom-right
    auto *bandLayout = new QVBoxLayout(band);
    bandLayout->addLayout(heading);
    bandLayout->addLayout(bandBody, 1);

    // Lower halves.
    const int recentWidth = std::max(kRecentWidth, fontMetrics().averageCharWidth() * 36);
    // Each recent button is at least the designed size, or 36 average characters wide and two text
    // lines tall if the font needs more.
    const int recentHeight = std::max(kRecentHeight, fontMetrics().height() * 2);
    auto *left = new QWidget(this);
    left->setMinimumWidth(kHalfWidth);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(Title(tr("Files recently used"), left));
    // All recent buttons are built once and hidden; Show decides which ones appear.
    for (int i = 0; i < kRecentButtons; ++i) {
        auto *button = new QPushButton(left);
        button->setObjectName(QStringLiteral("ButtonRecent%1").arg(i + 1));
        button->setMinimumSize(recentWidth, recentHeight);
        button->setIcon(
            TElementIcons::ToolIcon(QStringLiteral("file-open"), QStringLiteral("document-open")));
        button->setStyleSheet(QStringLiteral("text-align: left; padding-left: 8px;"));
        button->hide();
        // The click sends the position stored for this button by Show, which can differ from the
        // button's index.
        connect(button, &QPushButton::clicked, this,
                [this, i] { emit RecentFileChosen(m_positions[i]); });
        recentButtons[i] = button;
        leftLayout->addWidget(button);
        // Keeps kRecentPitch between button tops. For example, height 36 and spacing 6 add 56 − 36
        // − 12 = 8, and the extra space is never negative.
        leftLayout->addSpacing(
            std::max(0, kRecentPitch - recentHeight - leftLayout->spacing() * 2));
    }
    leftLayout->addStretch(1);
    auto *openButton = CommandButton(m_commands.open, left);
    openButton->setObjectName(QStringLiteral("ButtonOpen"));
    openButton->setMinimumSize(recentWidth, recentHeight);
    leftLayout->addWidget(openButton);

    auto *right = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(Title(tr("or create a new homologation file"), right));
    auto *wizardButton = CommandButton(m_commands.newFileAssistant, right);
    wizardButton->setObjectName(QStringLiteral("ButtonNewFileAssistant"));
    wizardButton->setMinimumSize(recentWidth, recentHeight);
    rightLayout->addWidget(wizardButton);
    rightLayout->addStretch(1);

    auto *lower = new QHBoxLayout;
    lower->addWidget(left);
    lower->addWidget(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(band);
    layout->addLayout(lower, 1);

    connect(&m_request, &TVersionRequest::Finished, this, &TFormStart::VersionAnswered);
    // The panel watches the pane's resizes so it stays centred.
    pane->installEventFilter(this);
}

void TFormStart::Show(const QStringList &recentFiles)
{
    // next counts the buttons already filled; position walks the list.
    int next = 0;
    for (QPushButton *button : recentButtons)
        button->hide();
    // Only the first kRecentButtons entries of the list are looked at.
    for (int position = 0; position < std::min<int>(kRecentButtons, int(recentFiles.size()));
         ++position) {
        const QString &path = recentFiles[position];
        // A file that is gone is skipped and not replaced by a later entry.
        if (!QFileInfo(path).isFile())
            continue;
        QPushButton *button = recentButtons[next];
        m_positions[next] = position;
        QString caption = QFileInfo(path).fileName();
        // Ampersands are doubled so a file name like A&B shows as typed, not as a shortcut.
        button->setText(caption.replace(QLatin1Char('&'), QLatin1String("&&")));
        button->setToolTip(QDir::toNativeSeparators(path));
        button->show();
        ++next;
    }

    statusLabel->hide();
    whatsNewLink->hide();
    // With automatic checks on, the check runs by itself and the button is hidden. The caption is
    // reset because an earlier answer may have changed it to "Download...".
    updateButton->setVisible(!m_ini.AutoCheckUpdate());
    if (m_commands.checkUpdate)
        updateButton->setText(m_commands.checkUpdate->text());

    // Never smaller than the designed size, and larger if the font's size hint asks for it.
    resize(std::max(kDesignedWidth, sizeHint().width()),
           std::max(kDesignedHeight, sizeHint().height()));
    // Positioned before show, so the panel appears already centred.
    Centre();
    show();
    raise();

    if (m_ini.AutoCheckUpdate()) {
        statusLabel->setText(tr("Checking for updates..."));
        statusLabel->show();
        m_request.Start();
    }
}

// If the panel is larger than the pane, the offset goes negative. For example, a 500-pixel-wide
// pane and a 624-pixel panel give x = −62.
void TFormStart::Centre()
{
    const QWidget *pane = parentWidget();
    if (pane)
        move((pane->width() - width()) / 2, (pane->height() - height()) / 2);
}

bool TFormStart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Centre();
    return QFrame::eventFilter(watched, event);
}

void TFormStart::VersionAnswered(const TVersionAnswer &answer)
{
    statusLabel->show();
    // A problem text takes priority over any version comparison.
    if (const QString problem = answer.Problem(); !problem.isEmpty()) {
        statusLabel->setText(problem);
    } else if (!IsNewerVersion(answer.info.lastVersion, ProductVersion())) {
        statusLabel->setText(tr("Your version is up to date."));
        whatsNewLink->show();
    } else {
        statusLabel->setText(
            tr("New version %1 is available.").arg(QString::fromUtf8(answer.info.lastVersion)));
        whatsNewLink->show();
        // The button now opens the check dialog with its download.
        updateButton->setText(tr("Download..."));
        updateButton->show();
    }
    // Emitted for every answer, whatever its outcome.
    emit BackgroundCheckFinished();
}

} // namespace zandavo
