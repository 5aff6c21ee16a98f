/*
 * A tool window that reads a theodolite over a serial port. The user picks a theodolite profile
 * and a port; Start loads the profile into m_driver and connects, and the driver's signals then
 * feed the raw-data area, the count of ignored records and the owner through ReadingReceived,
 * which hands placed readings back through ShowPlacedReading. Received text is buffered in
 * m_pendingData and flushed by a 50 ms single-shot timer, with m_dataLineLength carried across
 * chunks to break long lines. Measurement triggers the instrument and holds Stop and close until
 * MeasurementFinished, and the choices and window place go to QSettings on an accepted close.
 */
#include "TFormSerialReading.h"

#include "EnumComPorts.h"
#include "InstrumentSettingsKeys.h"
#include "TFileText.h"
#include "TSerialError.h"
#include "TheoEscapes.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zandavo {

namespace {

// Readings the list keeps (the oldest go).
constexpr int kReadingListLimit = 500;

// Designed client area at 96 dots per inch.
constexpr int kDesignedWidth = 379;
constexpr int kDesignedHeight = 187;

QString HelpCaption()
{
    return QCoreApplication::translate(
        "zandavo::TFormSerialReading",
        "Press start to read angles from theodolite.\n"
        "Leave this window open, and click on the line (or cell) \n"
        "where you want the reading to be.\n\n"
        "Press 'send' on your theodolite to send reading on the selected line.");
}

} // namespace

TFormSerialReading::TFormSerialReading(TTheodoliteFiles files, QSettings &settings,
                                       TSerialReadingPrompts prompts, QWidget *parent)
    : QWidget(parent, Qt::Tool), m_files(std::move(files)), m_settings(settings),
      m_prompts(std::move(prompts))
{
    setObjectName(QStringLiteral("FormSerialReading"));
    // Closing destroys the form, so the destructor must undo a wait cursor left by an unfinished
    // measurement.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Serial port reading"));
    CreateControls();
    // Received text reaches the data area at most every 50 ms, so that a burst of bytes does not
    // hold up the window.
    m_flushTimer.setSingleShot(true);
    // Single shot: the first chunk starts the timer and later chunks only add to m_pendingData
    // until it fires.
    m_flushTimer.setInterval(50);
    connect(&m_flushTimer, &QTimer::timeout, this, &TFormSerialReading::FlushRawData);

    connect(&m_driver, &TTheodoliteCommunication2::RawDataReceived, this,
            &TFormSerialReading::ShowRawData);
    // Only the reading is forwarded; placing it is left to the owner.
    connect(&m_driver, &TTheodoliteCommunication2::ReadingReceived, this,
            [this](const QByteArray &, const TTheoReading &reading) {
                emit ReadingReceived(reading);
            });
    connect(&m_driver, &TTheodoliteCommunication2::RecordIgnored, this,
            [this](const QByteArray &, const QString &reason) { ShowIgnoredRecord(reason); });
    connect(&m_driver, &TTheodoliteCommunication2::TriggerFinished, this,
            &TFormSerialReading::MeasurementFinished);
    // Resetting before the message leaves the buttons in their idle state while the error is
    // shown.
    connect(&m_driver, &TTheodoliteCommunication2::PortFailed, this,
            [this](const QString &message) {
                ResetToIdle();
                m_prompts.showError(message);
            });

    // The lists are filled before RestoreState so the saved theodolite can be found by its text,
    // and ResetToIdle comes last so Start's enabled state matches the restored port text.
    FillTheodoliteList();
    FillPortList();
    m_status->hide();
    m_data->hide();
    m_readings->hide();
    m_help->show();
    RestoreState();
    ResetToIdle();
}

TFormSerialReading::~TFormSerialReading()
{
    // Balances the override cursor set in Measurement when MeasurementFinished never came.
    if (m_waitCursor)
        QGuiApplication::restoreOverrideCursor();
}

void TFormSerialReading::CreateControls()
{
    m_theodolites = new QComboBox(this);
    m_theodolites->setObjectName(QStringLiteral("ComboBoxTheodolite"));
    m_theodolites->setEditable(false);
    m_editTheo = new QToolButton(this);
    m_editTheo->setObjectName(QStringLiteral("ButtonEditTheo"));
    m_editTheo->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_editTheo->setToolTip(tr("Edit .theo file"));

    m_refresh = new QToolButton(this);
    m_refresh->setObjectName(QStringLiteral("ButtonRefreshPorts"));
    m_refresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_refresh->setToolTip(tr("Refresh COM port list"));
    m_ports = new QComboBox(this);
    m_ports->setObjectName(QStringLiteral("ComboBoxPort"));
    // The port can be typed, as a device path, without being added to the list.
    m_ports->setEditable(true);
    m_ports->setInsertPolicy(QComboBox::NoInsert);
    m_explorer = new QToolButton(this);
    m_explorer->setObjectName(QStringLiteral("ButtonOpenInExplorer"));
    m_explorer->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_explorer->setToolTip(tr("Open in Explorer"));

    m_start = new QPushButton(tr("Start"), this);
    m_start->setObjectName(QStringLiteral("ButtonStart"));
    m_stop = new QPushButton(tr("Stop"), this);
    m_stop->setObjectName(QStringLiteral("ButtonStop"));
    m_measurement = new QPushButton(tr("Measurement"), this);
    m_measurement->setObjectName(QStringLiteral("ButtonMeasurement"));

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("LabelStatus"));
    m_status->setWordWrap(true); // a port typed as a long path stays readable
    m_help = new QLabel(HelpCaption(), this);
    m_help->setObjectName(QStringLiteral("LabelHelp"));
    m_help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_data = new QPlainTextEdit(this);
    m_data->setObjectName(QStringLiteral("MemoData"));
    m_data->setReadOnly(true);
    m_data->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The data area keeps at most kDataLineLimit lines, dropping the oldest; ShowRawData trims
    // bursts to the same bound.
    m_data->setMaximumBlockCount(kDataLineLimit);
    m_data->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_data->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    m_data->setFont(fixed);
    m_data->setContextMenuPolicy(Qt::CustomContextMenu);
    m_readings = new QListWidget(this);
    m_readings->setObjectName(QStringLiteral("ListReadings"));
    m_readings->setMaximumHeight(5 * m_readings->fontMetrics().height());
    m_nextRow = new QCheckBox(tr("Next row after each reading"), this);
    m_nextRow->setObjectName(QStringLiteral("CheckBoxNextRow"));
    m_nextRow->setToolTip(tr("After a reading, the next one goes to the row below"));
    m_saveDataAction = new QAction(tr("Save received data..."), this);
    m_saveDataAction->setObjectName(QStringLiteral("ActionSaveReceivedData"));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Theodolite :"), this), 0, 0);
    grid->addWidget(m_theodolites, 0, 1);
    grid->addWidget(m_editTheo, 0, 2);
    auto *portLabel = new QHBoxLayout;
    portLabel->addWidget(new QLabel(tr("Port :"), this));
    portLabel->addStretch();
    portLabel->addWidget(m_refresh);
    grid->addLayout(portLabel, 1, 0);
    grid->addWidget(m_ports, 1, 1);
    grid->addWidget(m_explorer, 1, 2);
    grid->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_start);
    buttons->addWidget(m_stop);
    buttons->addWidget(m_measurement);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addWidget(m_nextRow);
    layout->addWidget(m_status);
    layout->addWidget(m_help, 1);
    layout->addWidget(m_readings);
    layout->addWidget(m_data, 1);

    // The designed size is a minimum; the font decides the rest.
    const QFontMetrics metrics(font());
    // The designed width, or the help's widest line plus four average characters when the font
    // makes that wider.
    const int width =
        std::max(kDesignedWidth,
                 metrics.horizontalAdvance(QStringLiteral("Leave this window open, and "
                                                          "click on the line (or cell) "))
                     + 4 * metrics.averageCharWidth());
    setMinimumSize(std::min(width, kDesignedWidth), kDesignedHeight);
    resize(std::max(width, sizeHint().width()), std::max(kDesignedHeight, sizeHint().height()));

    connect(m_start, &QPushButton::clicked, this, &TFormSerialReading::Start);
    connect(m_stop, &QPushButton::clicked, this, &TFormSerialReading::Stop);
    connect(m_measurement, &QPushButton::clicked, this, &TFormSerialReading::Measurement);
    connect(m_editTheo, &QToolButton::clicked, this, &TFormSerialReading::EditTheoFile);
    connect(m_explorer, &QToolButton::clicked, this, &TFormSerialReading::OpenInExplorer);
    connect(m_refresh, &QToolButton::clicked, this, &TFormSerialReading::FillPortList);
    // Either change goes to ListChanged, which while idle recomputes whether Start is enabled.
    connect(m_theodolites, &QComboBox::currentIndexChanged, this, &TFormSerialReading::ListChanged);
    connect(m_ports, &QComboBox::editTextChanged, this, &TFormSerialReading::ListChanged);
    connect(m_saveDataAction, &QAction::triggered, this, &TFormSerialReading::SaveReceivedData);
    connect(m_data, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // The standard edit menu with Save added; the menu deletes itself on close.
        QMenu *menu = m_data->createStandardContextMenu(at);
        menu->addSeparator();
        menu->addAction(m_saveDataAction);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_data->viewport()->mapToGlobal(at));
    });
}

void TFormSerialReading::FillTheodoliteList()
{
    const QString chosen = ChosenTheodolite();
    // Blocked so refilling does not call ListChanged; the previous choice is found again ignoring
    // case, and when it is gone nothing is chosen.
    const QSignalBlocker quiet(m_theodolites);
    m_theodolites->clear();
    m_theodolites->addItems(m_files.Names());
    m_theodolites->setCurrentIndex(
        chosen.isEmpty() ? -1 : m_theodolites->findText(chosen, Qt::MatchFixedString));
}

void TFormSerialReading::FillPortList()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The typed or chosen text outlives the refill, even when that port has gone.
    const QString text = m_ports->currentText();
    {
        const QSignalBlocker quiet(m_ports);
        m_ports->clear();
        m_ports->addItems(AvailablePortEntries());
        m_ports->setEditText(text);
    }
    QGuiApplication::restoreOverrideCursor();
}

QString TFormSerialReading::ChosenTheodolite() const
{
    // Empty when nothing is chosen, even if the list holds names.
    return m_theodolites->currentIndex() < 0 ? QString() : m_theodolites->currentText();
}

void TFormSerialReading::RestoreState()
{
    const QByteArray place = m_settings.value(kSettingSerialGeometry).toByteArray();
    // No stored place, or one restoreGeometry rejects, puts the window in the main window's
    // corner.
    if (place.isEmpty() || !restoreGeometry(place))
        PlaceOverMainWindowCorner();
    const QString theodolite = m_settings.value(kSettingSerialTheodolite).toString();
    {
        const QSignalBlocker quiet(m_theodolites);
        m_theodolites->setCurrentIndex(
            theodolite.isEmpty() ? -1 : m_theodolites->findText(theodolite, Qt::MatchFixedString));
    }
    // Stored as 1 or 0; missing means unchecked.
    m_nextRow->setChecked(m_settings.value(kSettingSerialNextRow, 0).toInt() != 0);
    const QSignalBlocker quiet(m_ports);
    m_ports->setEditText(m_settings.value(kSettingSerialPort).toString());
}

void TFormSerialReading::PlaceOverMainWindowCorner()
{
    const QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main)
        return;
    // In the main window's lower right corner, where it hides the least of the survey grid the
    // user clicks in, and never off the screen.
    const QRect frame = main->frameGeometry();
    const int margin = 2 * fontMetrics().height();
    QRect place(QPoint(), frameGeometry().size());
    place.moveBottomRight(frame.bottomRight() - QPoint(margin, margin));
    if (const QScreen *screen = main->screen()) {
        const QRect area = screen->availableGeometry();
        // std::max keeps the clamp range valid when the window is wider than the screen area,
        // which then pins it to the left edge.
        place.moveLeft(std::clamp(place.left(), area.left(),
                                  std::max(area.left(), area.right() - place.width())));
        place.moveTop(std::clamp(place.top(), area.top(),
                                 std::max(area.top(), area.bottom() - place.height())));
    }
    move(place.topLeft());
}

void TFormSerialReading::StoreState()
{
    m_settings.setValue(kSettingSerialTheodolite, ChosenTheodolite());
    // The entry text is stored as shown, a description included; Start reduces it to a port name.
    m_settings.setValue(kSettingSerialPort, m_ports->currentText());
    m_settings.setValue(kSettingSerialNextRow, m_nextRow->isChecked() ? 1 : 0);
    m_settings.setValue(kSettingSerialGeometry, saveGeometry());
}

void TFormSerialReading::ResetToIdle()
{
    // Disconnects the port; Start needs a non-blank port text.
    m_driver.SetConnected(false);
    m_start->setEnabled(!m_ports->currentText().trimmed().isEmpty());
    m_stop->setEnabled(false);
    m_status->setText(tr("Received data :"));
    m_measurement->hide();
}

void TFormSerialReading::ListChanged()
{
    // While reading, changing the theodolite or port does not stop the reading.
    if (!IsReading())
        ResetToIdle();
}

// Returns whether reading began; each failed check shows an error and leaves the window idle.
bool TFormSerialReading::Start()
{
    if (IsWaiting())
        return false;
    const QString name = ChosenTheodolite();
    if (name.isEmpty()) {
        m_prompts.showError(tr("No theodolite selected."));
        return false;
    }
    const QString path = m_files.PathOf(name);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        m_prompts.showError(tr("Theodolite configuration file not found."));
        return false;
    }
    ResetToIdle();
    try {
        // PortNameOfEntry turns "COM3: = USB Serial" into "COM3" for the driver.
        m_driver.LoadConfiguration(PortNameOfEntry(m_ports->currentText()), path);
        // Checked before connecting, so a profile that cannot cut records never opens the port.
        if (!m_driver.Configuration().CanFrame()) {
            m_prompts.showError(tr("The theodolite configuration gives neither an end "
                                   "text (End) nor a record length (Length) in its "
                                   "[Data] section, so no reading can be cut from "
                                   "the data received."));
            return false;
        }
        m_driver.SetConnected(true);
    } catch (const TSerialError &e) {
        m_prompts.showError(e.Message());
        return false;
    }
    m_start->setEnabled(false);
    m_stop->setEnabled(true);
    // The ignored count starts again with each reading session.
    m_ignored = 0;
    ShowStatus();
    m_status->show();
    m_data->show();
    m_readings->show();
    m_help->hide();
    // The Measurement button shows only for a profile with a trigger command.
    m_measurement->setVisible(m_driver.HasTriggerCommand());
    m_measurement->setEnabled(true);
    return true;
}

void TFormSerialReading::Stop()
{
    if (!IsWaiting())
        ResetToIdle();
}

void TFormSerialReading::Measurement()
{
    if (!IsReading() || IsWaiting())
        return;
    // Measurement and Stop stay off until MeasurementFinished; m_waitCursor records the override
    // so it is restored only once.
    m_measurement->setEnabled(false);
    m_stop->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_waitCursor = true;
    m_driver.TriggerMeasurement();
}

void TFormSerialReading::MeasurementFinished(bool answered)
{
    if (m_waitCursor) {
        QGuiApplication::restoreOverrideCursor();
        m_waitCursor = false;
    }
    m_measurement->setEnabled(true);
    m_stop->setEnabled(IsReading());
    if (!answered)
        m_prompts.showError(tr("No response from theodolite"));
    // A close asked for during the measurement runs now.
    if (m_closePending) {
        m_closePending = false;
        close();
    }
}

void TFormSerialReading::ShowRawData(const QByteArray &chunk)
{
    // The area is hidden until the first Start, so earlier bytes are not buffered.
    if (m_data->isHidden())
        return;
    // Lines without a line feed are broken, so that garbage cannot make one endless line.
    const std::string printable = PrintableForm(std::string_view(chunk.constData(), chunk.size()));
    std::string text;
    text.reserve(printable.size() + printable.size() / kDataLineLength + 1);
    // With a kDataLineLength of 80, the 81st character without a line feed starts a new line; the
    // count carries into the next chunk.
    for (const char c : printable) {
        if (c == '\n') {
            m_dataLineLength = 0;
        } else if (m_dataLineLength == kDataLineLength) {
            text.push_back('\n');
            m_dataLineLength = 0;
        }
        if (c != '\n')
            ++m_dataLineLength;
        text.push_back(c);
    }
    m_pendingData += text;
    // A burst keeps only the lines the data area would keep.
    const std::size_t bound = std::size_t(kDataLineLimit) * (kDataLineLength + 8);
    if (m_pendingData.size() > 2 * bound) {
        std::size_t cut = m_pendingData.size() - bound;
        cut = m_pendingData.find('\n', cut);
        m_pendingData.erase(0, cut == std::string::npos ? m_pendingData.size() - bound : cut + 1);
    }
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}

void TFormSerialReading::ShowStatus()
{
    QString text = tr("Receiving data from '%1' at %2 bps :")
                       .arg(m_driver.PortName(), m_driver.BaudRateText());
    // %n picks the plural form for the count.
    if (m_ignored > 0)
        text += QLatin1Char(' ') + tr("%n record(s) ignored", nullptr, m_ignored);
    m_status->setText(text);
}

void TFormSerialReading::ShowIgnoredRecord(const QString &reason)
{
    // Counted even while hidden, but shown in the status only while reading.
    ++m_ignored;
    if (IsReading())
        ShowStatus();
    if (m_data->isHidden())
        return;
    // On a line of its own below the record's bytes.
    if (m_dataLineLength > 0)
        m_pendingData += '\n';
    m_pendingData += "record ignored: " + reason.toStdString() + '\n';
    m_dataLineLength = 0;
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}

bool TFormSerialReading::MovesToNextRow() const { return m_nextRow->isChecked(); }

void TFormSerialReading::ShowPlacedReading(const TTheoReading &reading, const QString &where)
{
    QStringList values;
    for (const long double x : {reading.horizontalAngle, reading.verticalAngle,
                                reading.slopeDistance, reading.horizontalDistance}) {
        // Absent values are left out; the rest are shown with four decimals.
        if (HasValue(x))
            values << QString::number(double(x), 'f', 4);
    }
    const QString text = where.isEmpty()
                             ? tr("%1: not placed").arg(values.join(QStringLiteral("  ")))
                             : tr("%1 -> %2").arg(values.join(QStringLiteral("  ")), where);
    // takeItem hands the oldest item over, so it is deleted here to keep at most
    // kReadingListLimit.
    if (m_readings->count() >= kReadingListLimit)
        delete m_readings->takeItem(0);
    m_readings->addItem(text);
    m_readings->scrollToBottom();
}

void TFormSerialReading::FlushRawData()
{
    // Stopped so a direct call from SaveReceivedData leaves no flush pending.
    m_flushTimer.stop();
    if (m_pendingData.empty())
        return;
    QScrollBar *bar = m_data->verticalScrollBar();
    // Follows new text only when the user was already at the end, so scrolling back to read is not
    // interrupted.
    const bool atEnd = bar->value() == bar->maximum();
    QTextCursor end(m_data->document());
    end.movePosition(QTextCursor::End);
    end.insertText(TFileText::ToDisplay(m_pendingData));
    m_pendingData.clear();
    if (atEnd)
        bar->setValue(bar->maximum());
}

void TFormSerialReading::EditTheoFile()
{
    const QString name = ChosenTheodolite();
    if (name.isEmpty()) {
        m_prompts.showError(tr("No theodolite selected."));
        return;
    }
    // An empty path means the profile could not be copied into the user folder for editing.
    const QString path = m_files.EditablePath(name);
    if (path.isEmpty()) {
        m_prompts.showError(tr("The theodolite configuration file '%1' cannot be copied "
                               "to '%2'.")
                                .arg(name, m_files.UserFolder()));
        return;
    }
    if (!m_prompts.openFile(path))
        m_prompts.showError(tr("Cannot open '%1'.").arg(path));
}

void TFormSerialReading::OpenInExplorer()
{
    // With no theodolite chosen or its file unknown, the shipped folder is opened instead.
    const QString path = m_files.PathOf(ChosenTheodolite());
    if (path.isEmpty()) {
        m_prompts.openFile(m_files.ShippedFolder());
        return;
    }
    m_prompts.showInFolder(path);
}

void TFormSerialReading::SaveReceivedData()
{
    const QString fileName =
        m_prompts.askSaveFileName(tr("Save received data"), tr("Text files (*.txt)"));
    if (fileName.isEmpty())
        return;
    // Flushed first so buffered bytes not yet shown are saved too.
    FlushRawData();
    QString text = m_data->toPlainText();
    // Lines are saved with CRLF ends, with one added after a last line that lacks it.
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1String("\r\n");
    // Text the file encoding cannot hold is refused, naming the first such character, rather than
    // being written altered.
    const std::optional<std::string> converted = TFileText::TryToFile(text);
    if (!converted) {
        m_prompts.showError(
            TFileText::RefusalMessage(tr("The received data"), TFileText::FirstUnstorable(text)));
        return;
    }
    const std::string &bytes = *converted;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())
        || !file.commit()) {
        m_prompts.showError(tr("Cannot save '%1': %2").arg(fileName, file.errorString()));
        return;
    }
    m_prompts.showInformation(tr("File saved."));
}

void TFormSerialReading::closeEvent(QCloseEvent *event)
{
    // MeasurementFinished closes the window once the measurement ends.
    if (IsWaiting()) {
        // The measurement ends within its attempts; the window closes then.
        m_closePending = true;
        event->ignore();
        return;
    }
    // While reading, closing needs the user's confirmation; a cancel keeps the port open.
    if (IsReading()
        && !m_prompts.askOkCancel(
            tr("Do you want to close the communication with the theodolite ?"))) {
        event->ignore();
        return;
    }
    ResetToIdle();
    // Settings are stored only on a close that goes through.
    StoreState();
    event->accept();
}

} // namespace zandavo
