/*
 * Drives one serial port from a theodolite profile. LoadConfiguration closes the port and sets the
 * name, the profile and the decoder. SetConnected(true) opens the port with those settings. Each
 * readyRead feeds ReceiveBytes, which reports the raw bytes, decodes them and emits a reading or
 * an ignored record per record, writing the acknowledgement. A trigger is a non-blocking loop:
 * TriggerAttempt writes the command, the single-shot timer calls TriggerTimeout to retry, and
 * FinishTrigger ends the wait. The decoder's framer serves both record cutting and answer
 * detection.
 */
#include "TTheodoliteCommunication2.h"

#include "TSerialError.h"

#include <QFile>

namespace zandavo {

namespace {

// None, and any value outside the enum, falls through to NoParity.
QSerialPort::Parity PortParity(TTheoParity parity)
{
    switch (parity) {
    case TTheoParity::Odd:
        return QSerialPort::OddParity;
    case TTheoParity::Even:
        return QSerialPort::EvenParity;
    case TTheoParity::None:
        break;
    }
    return QSerialPort::NoParity;
}

// One, and any value outside the enum, falls through to OneStop.
QSerialPort::StopBits PortStopBits(TTheoStopBits stopBits)
{
    switch (stopBits) {
    case TTheoStopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case TTheoStopBits::Two:
        return QSerialPort::TwoStop;
    case TTheoStopBits::One:
        break;
    }
    return QSerialPort::OneStop;
}

} // namespace

TTheodoliteCommunication2::TTheodoliteCommunication2(QObject *parent) : QObject(parent)
{
    // Single-shot, so each attempt waits once and TriggerTimeout decides whether to try again.
    m_triggerTimer.setSingleShot(true);
    m_triggerTimer.setInterval(kTriggerWait);
    connect(&m_port, &QSerialPort::readyRead, this, &TTheodoliteCommunication2::ReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &TTheodoliteCommunication2::PortError);
    connect(&m_triggerTimer, &QTimer::timeout, this, &TTheodoliteCommunication2::TriggerTimeout);
}

TTheodoliteCommunication2::~TTheodoliteCommunication2()
{
    m_triggerTimer.stop();
    m_port.close();
}

void TTheodoliteCommunication2::LoadConfiguration(const QString &portName, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw TSerialError(tr("Cannot read the theodolite configuration file '%1': %2")
                               .arg(fileName, file.errorString()));
    // Reads at most 1 MiB; anything after that is not parsed.
    const QByteArray text = file.read(1024 * 1024);
    LoadConfiguration(portName,
                      ReadTheoConfiguration(std::string_view(text.constData(), text.size())));
}

void TTheodoliteCommunication2::LoadConfiguration(const QString &portName,
                                                  const TTheoConfiguration &configuration)
{
    // Closing first makes the new settings apply at the next open; a trigger wait ends unanswered
    // here.
    SetConnected(false);
    m_portName = portName;
    // Example: "COM 3" becomes "COM3".
    m_portName.remove(QLatin1Char(' '));
    m_configuration = configuration;
    m_decoder.SetConfiguration(configuration);
}

void TTheodoliteCommunication2::SetConnected(bool connected)
{
    if (!connected) {
        // The wait's TriggerFinished(false) is emitted before the port closes.
        if (m_waiting)
            FinishTrigger(false);
        // What was written (an acknowledgement, a command) still goes out.
        if (m_port.isOpen())
            m_port.flush();
        m_port.close();
        return;
    }
    // An open port stays as it is; new settings are not applied to it.
    if (m_port.isOpen())
        return;
#ifndef Q_OS_WIN
    // Throws before the port is touched, so it stays closed.
    if (m_configuration.stopBits == TTheoStopBits::OneAndHalf)
        throw TSerialError(tr("1.5 stop bits are not supported on this system."));
#endif
    m_port.setPortName(m_portName);
    m_port.setBaudRate(m_configuration.baudRate);
    // ProfileDataBits gives 5 to 8, and QSerialPort's Data5 to Data8 have those values.
    m_port.setDataBits(QSerialPort::DataBits(m_configuration.dataBits));
    m_port.setParity(PortParity(m_configuration.parity));
    m_port.setStopBits(PortStopBits(m_configuration.stopBits));
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        const QString reason = m_port.errorString();
        // The reason is read before the error is cleared.
        m_port.clearError();
        throw TSerialError(tr("Cannot open port '%1': %2").arg(m_portName, reason));
    }
    // Lines a pseudo-terminal or an adapter lacks are no reason to fail.
    {
        // Blocking signals keeps a failure to set DTR or RTS from reaching PortError, which would
        // close the port just opened.
        const QSignalBlocker quiet(m_port);
        m_port.setDataTerminalReady(false);
        m_port.setRequestToSend(false);
        m_port.clearError();
    }
}

void TTheodoliteCommunication2::TriggerMeasurement()
{
    // A trigger during a wait or on a closed port is dropped and emits no TriggerFinished.
    if (m_waiting || !m_port.isOpen())
        return;
    m_waiting = true;
    m_attempts = 0;
    TriggerAttempt();
}

void TTheodoliteCommunication2::TriggerAttempt()
{
    ++m_attempts;
    Write(m_configuration.triggerCommand);
    // True when no answer is expected or it has arrived already, so the wait ends at once.
    if (m_decoder.Framer().ExpectAnswer(m_configuration.triggerAnswer))
        FinishTrigger(true);
    else
        m_triggerTimer.start();
}

void TTheodoliteCommunication2::TriggerTimeout()
{
    // A timeout that arrives after the wait has ended is ignored.
    if (!m_waiting)
        return;
    // With five attempts of 250 ms, the command is written five times, and the fifth timeout ends
    // the wait unanswered after about 1250 ms.
    if (m_attempts < kTriggerAttempts && m_port.isOpen())
        TriggerAttempt();
    else
        FinishTrigger(false);
}

void TTheodoliteCommunication2::FinishTrigger(bool answered)
{
    // The emit comes last, so a slot sees IsWaiting false and may trigger again.
    m_triggerTimer.stop();
    m_decoder.Framer().CancelAnswer();
    m_waiting = false;
    emit TriggerFinished(answered);
}

void TTheodoliteCommunication2::ReadyRead()
{
    const QByteArray chunk = m_port.readAll();
    if (!chunk.isEmpty())
        ReceiveBytes(chunk);
}

void TTheodoliteCommunication2::ReceiveBytes(const QByteArray &chunk)
{
    // Raw bytes are reported even when the profile cannot frame records.
    emit RawDataReceived(chunk);
    // Without framing, bytes are decoded only during a wait, so the trigger answer can still be
    // seen.
    if (!m_configuration.CanFrame() && !m_waiting)
        return;
    // The needs callback is asked once per chunk; when it is unset, a default TTheoNeeds is used.
    const std::vector<TTheoRecord> records =
        m_decoder.Feed(std::string_view(chunk.constData(), std::size_t(chunk.size())),
                       m_needs ? m_needs() : TTheoNeeds());
    // Checked before the records are emitted, so TriggerFinished comes before the readings of the
    // same chunk.
    if (m_waiting && m_decoder.Framer().AnswerArrived())
        FinishTrigger(true);
    for (const TTheoRecord &record : records) {
        const QByteArray bytes = QByteArray::fromStdString(record.bytes);
        if (record.reading)
            emit ReadingReceived(bytes, *record.reading);
        else
            emit RecordIgnored(bytes, QString::fromStdString(record.problem));
        // The acknowledgement goes out after the signal; an empty acknowledgement writes nothing.
        if (record.reading || m_configuration.acknowledgeAll)
            Write(m_configuration.acknowledgement);
    }
}

void TTheodoliteCommunication2::Write(const std::string &bytes)
{
    if (!bytes.empty() && m_port.isOpen())
        m_port.write(bytes.data(), qint64(bytes.size()));
}

void TTheodoliteCommunication2::PortError(QSerialPort::SerialPortError error)
{
    // A hung-up line keeps reporting read errors (a read of nothing) as long as the port is open:
    // any failure of the open port ends the reading.
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError || !m_port.isOpen())
        return;
    m_port.clearError();
    m_port.close(); // nothing more goes to a lost device
    // With the port already closed nothing is flushed, but a trigger wait still ends unanswered
    // before PortFailed.
    SetConnected(false);
    emit PortFailed(tr("The connection to %1 was lost.").arg(m_portName));
}

} // namespace zandavo
