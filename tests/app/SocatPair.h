#pragma once

#include <QByteArray>
#include <QProcess>
#include <QSerialPort>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace zandavo::test {

// A pseudo-terminal pair made by socat, standing in for the cable between the program and an
// instrument: the program opens NearPath(), the test plays the instrument on the far end.
class TSocatPair
{
public:
    TSocatPair();
    ~TSocatPair();

    // False (with the reason in Error()) when socat is missing or the pair did not appear.
    bool Start();
    QString Error() const { return m_error; }

    QString NearPath() const { return m_dir.filePath(QStringLiteral("theodolite")); }

    // The instrument's end.
    void Write(const QByteArray &bytes);
    // The cable pulled: the far end and the pair go away, the near end hangs up.
    void CloseFarEnd();
    // Writes in chunks of random sizes (1 to 9 bytes), letting the program's events run between
    // them, as a slow line delivers bytes.
    void WriteInRandomChunks(const QByteArray &bytes, unsigned seed);
    // Everything the program has sent so far (events are processed first).
    QByteArray Received();
    void ClearReceived()
    {
        Received();
        m_received.clear();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_socat;
    std::unique_ptr<QSerialPort> m_far;
    QByteArray m_received;
    QString m_error;
};

} // namespace zandavo::test
