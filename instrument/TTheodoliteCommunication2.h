#pragma once

#include "TheoConfiguration.h"
#include "TheoDecoder.h"
#include "TheoReading.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <string>

namespace zandavo {

// The theodolite driver: one serial port and a profile. Received bytes are cut into records and
// decoded into readings on the user-interface thread; a record that is not whole gives no reading
// (RecordIgnored). The profile's acknowledgement is written after each record that gave a reading
// (after every record when the profile says so), so that the instrument repeats a damaged one. A trigger writes the measurement command and waits for the instrument's
// answer without blocking: up to five attempts of 250 ms each, then TriggerFinished(false).
class TTheodoliteCommunication2 : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTriggerAttempts = 5;
    static constexpr std::chrono::milliseconds kTriggerWait{250};

    explicit TTheodoliteCommunication2(QObject *parent = nullptr);
    ~TTheodoliteCommunication2() override;

    // Closes the port, takes the port name without its blanks and reads the profile. Throws
    // TSerialError when the file cannot be read. The receive buffer is kept.
    void LoadConfiguration(const QString &portName, const QString &fileName);
    void LoadConfiguration(const QString &portName, const TTheoConfiguration &configuration);
    const TTheoConfiguration &Configuration() const { return m_configuration; }

    bool Connected() const { return m_port.isOpen(); }
    // Opens the port with the profile's line settings, no flow control, DTR and RTS low; throws
    // TSerialError with the reason when it cannot. False closes it (a wait ends unanswered).
    void SetConnected(bool connected);

    QString PortName() const { return m_portName; }
    QString BaudRateText() const { return QString::number(m_configuration.baudRate); }
    bool HasTriggerCommand() const { return !m_configuration.triggerCommand.empty(); }

    // Writes the trigger command and waits for the answer; TriggerFinished tells the outcome
    // (at once when no answer is expected or it had arrived already).
    void TriggerMeasurement();
    bool IsWaiting() const { return m_waiting; }
    // The wait of each attempt (kTriggerWait); a test that answers the command lengthens it, so
    // that a slow machine cannot make it miss the answer.
    void SetTriggerWait(std::chrono::milliseconds wait) { m_triggerTimer.setInterval(wait); }

    // What the port's bytes-available event does with the bytes read (tests feed it directly).
    void ReceiveBytes(const QByteArray &chunk);
    std::string_view ReceiveBuffer() const { return m_decoder.Framer().Buffer(); }
    // What the receiver of the readings needs of a record (asked for each record); by default
    // only the angles.
    void SetNeeds(std::function<TTheoNeeds()> needs) { m_needs = std::move(needs); }

signals:
    void RawDataReceived(const QByteArray &chunk);
    void ReadingReceived(const QByteArray &record, const zandavo::TTheoReading &reading);
    void RecordIgnored(const QByteArray &record, const QString &reason);
    void TriggerFinished(bool answered);
    // The open port failed (a read error, the line hung up, the device removed); it is closed.
    void PortFailed(const QString &message);

private:
    void ReadyRead();
    void PortError(QSerialPort::SerialPortError error);
    void TriggerAttempt();
    void TriggerTimeout();
    void FinishTrigger(bool answered);
    void Write(const std::string &bytes);

    QSerialPort m_port;
    QTimer m_triggerTimer;
    QString m_portName;
    TTheoConfiguration m_configuration;
    TTheoDecoder m_decoder;
    std::function<TTheoNeeds()> m_needs;
    int m_attempts = 0;
    bool m_waiting = false;
};

} // namespace zandavo
