#pragma once

#include "TSerialReadingPrompts.h"
#include "TTheodoliteCommunication2.h"
#include "TTheodoliteFiles.h"

#include <QTimer>
#include <QWidget>

#include <string>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSettings;
class QToolButton;

namespace zandavo {

// The serial reading window: the user picks a theodolite profile and a port, presses "Start", and
// every reading the instrument sends is handed on (ReadingReceived) while the raw bytes show in the
// data area, with a line for each record ignored and why; the status line counts those, and the
// reading list shows where each reading went. A lost connection ends the reading with a message. Idle (port closed), reading (port open) and waiting (a triggered measurement awaits
// the instrument's answer: "Measurement" and "Stop" are disabled and closing waits for the end).
//
// The chosen theodolite, the port text and the window's place are kept in the settings group
// "SerialReading". Closing destroys the window.
class TFormSerialReading : public QWidget
{
    Q_OBJECT

public:
    // Lines the data area keeps (the oldest go), and the longest line it shows unbroken.
    static constexpr int kDataLineLimit = 2000;
    static constexpr int kDataLineLength = 256;

    TFormSerialReading(TTheodoliteFiles files, QSettings &settings, TSerialReadingPrompts prompts,
                       QWidget *parent = nullptr);
    ~TFormSerialReading() override;

    void FillTheodoliteList();
    void FillPortList();

    // The buttons and commands.
    bool Start();
    void Stop();
    void Measurement();
    void EditTheoFile();
    void OpenInExplorer();
    void SaveReceivedData();
    // Shows at once the received text that waits for the data area (it is shown every 50 ms).
    void FlushRawData();

    bool IsReading() const { return m_driver.Connected(); }
    bool IsWaiting() const { return m_driver.IsWaiting(); }
    TTheodoliteCommunication2 &Driver() { return m_driver; }

    QComboBox *TheodoliteList() const { return m_theodolites; }
    QComboBox *PortList() const { return m_ports; }
    QPushButton *StartButton() const { return m_start; }
    QPushButton *StopButton() const { return m_stop; }
    QPushButton *MeasurementButton() const { return m_measurement; }
    QLabel *StatusLabel() const { return m_status; }
    QLabel *HelpText() const { return m_help; }
    QPlainTextEdit *DataArea() const { return m_data; }
    // The readings received, each with the place it went to, newest last.
    QListWidget *ReadingList() const { return m_readings; }
    // "Next row after each reading" (kept in the settings).
    QCheckBox *NextRowBox() const { return m_nextRow; }
    bool MovesToNextRow() const;
    // Lists a reading with where the receiver put it (empty: nowhere).
    void ShowPlacedReading(const TTheoReading &reading, const QString &where);
    int IgnoredRecords() const { return m_ignored; }
    QAction *SaveDataAction() const { return m_saveDataAction; }

signals:
    void ReadingReceived(const zandavo::TTheoReading &reading);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateControls();
    void ResetToIdle();
    void ShowRawData(const QByteArray &chunk);
    void ShowIgnoredRecord(const QString &reason);
    void ShowStatus();
    void MeasurementFinished(bool answered);
    void ListChanged();
    void RestoreState();
    void PlaceOverMainWindowCorner();
    void StoreState();
    QString ChosenTheodolite() const;

    TTheodoliteFiles m_files;
    QSettings &m_settings;
    TSerialReadingPrompts m_prompts;
    TTheodoliteCommunication2 m_driver;
    bool m_closePending = false;
    bool m_waitCursor = false;
    int m_ignored = 0;         // records that gave no reading since "Start"
    int m_dataLineLength = 0;  // characters since the data area's last line break
    std::string m_pendingData; // printable text not yet in the data area, the newest lines only
    QTimer m_flushTimer;

    QComboBox *m_theodolites = nullptr;
    QToolButton *m_editTheo = nullptr;
    QToolButton *m_refresh = nullptr;
    QComboBox *m_ports = nullptr;
    QToolButton *m_explorer = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_measurement = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_help = nullptr;
    QPlainTextEdit *m_data = nullptr;
    QListWidget *m_readings = nullptr;
    QCheckBox *m_nextRow = nullptr;
    QAction *m_saveDataAction = nullptr;
};

} // namespace zandavo
