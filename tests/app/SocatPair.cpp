/*
 * Runs socat to join two pseudo-terminals, linked by name inside a temporary folder, and opens the
 * far one as a serial port that plays the instrument. Start must succeed before Write or
 * WriteInRandomChunks, which use the far port without checking it. Bytes the program sends arrive
 * through readyRead into m_received, and Received also drains the port itself. CloseFarEnd closes
 * the port and then stops socat; the destructor runs it too.
 */
#include "SocatPair.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <random>

namespace zandavo::test {

TSocatPair::TSocatPair() = default;

TSocatPair::~TSocatPair() { CloseFarEnd(); }

void TSocatPair::CloseFarEnd()
{
    // m_far stays null until Start reaches the open step, so this check lets the destructor follow
    // a failed Start.
    if (m_far)
        m_far->close();
    if (m_socat.state() != QProcess::NotRunning) {
        // Asks socat to end; if it has not ended within 3 s it is killed and waited for again, so
        // the process does not outlive the object.
        m_socat.terminate();
        if (!m_socat.waitForFinished(3000)) {
            m_socat.kill();
            m_socat.waitForFinished(3000);
        }
    }
}

bool TSocatPair::Start()
{
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    if (socat.isEmpty()) {
        m_error = QStringLiteral("socat is not installed (scripts/setup.sh installs it)");
        return false;
    }
    const QString farPath = m_dir.filePath(QStringLiteral("instrument"));
    // socat's error output goes straight to the test's stderr, where its complaints show up.
    m_socat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // raw,echo=0 puts both terminals in raw mode without echo, so bytes pass unchanged and neither
    // side reads its own writes back.
    m_socat.start(socat, {QStringLiteral("pty,raw,echo=0,link=") + NearPath(),
                          QStringLiteral("pty,raw,echo=0,link=") + farPath});
    if (!m_socat.waitForStarted(5000)) {
        m_error = QStringLiteral("socat did not start: ") + m_socat.errorString();
        return false;
    }
    // socat makes both links once both terminals exist.
    const QDeadlineTimer deadline(10000);
    // Polls every 10 ms for up to 10 s; the check below tells a timeout apart from success.
    while (!(QFileInfo::exists(NearPath()) && QFileInfo::exists(farPath)) && !deadline.hasExpired())
        QThread::msleep(10);
    if (!QFileInfo::exists(NearPath()) || !QFileInfo::exists(farPath)) {
        m_error = QStringLiteral("socat made no pseudo-terminal pair");
        return false;
    }
    m_far = std::make_unique<QSerialPort>(farPath);
    if (!m_far->open(QIODevice::ReadWrite)) {
        m_error = QStringLiteral("cannot open the far end: ") + m_far->errorString();
        return false;
    }
    // readyRead is delivered only while events are processed, which is why Received also reads the
    // port directly.
    QObject::connect(m_far.get(), &QSerialPort::readyRead,
                     [this] { m_received += m_far->readAll(); });
    return true;
}

void TSocatPair::Write(const QByteArray &bytes)
{
    // Blocks for up to a second so the bytes reach the terminal before the caller goes on.
    m_far->write(bytes);
    m_far->waitForBytesWritten(1000);
}

void TSocatPair::WriteInRandomChunks(const QByteArray &bytes, unsigned seed)
{
    // A fixed seed gives the same chunk sizes on every run, so a failing split can be repeated.
    std::mt19937 random(seed);
    for (qsizetype at = 0; at < bytes.size();) {
        // random() % 9 is 0 to 8, so sizes are 1 to 9; the min clips the last chunk, e.g. 20 bytes
        // with draws of 9, 9, 9 give 9, 9 and 2.
        const qsizetype size = std::min<qsizetype>(1 + random() % 9, bytes.size() - at);
        Write(bytes.mid(at, size));
        at += size;
        // Lets the program handle each chunk for up to 5 ms before the next one is written.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

QByteArray TSocatPair::Received()
{
    // Running events first lets pending readyRead handlers append; readAll then picks up anything
    // still buffered.
    QCoreApplication::processEvents();
    if (m_far)
        m_received += m_far->readAll();
    return m_received;
}

} // namespace zandavo::test
