#pragma once

#include <QString>

#include <stdexcept>

namespace zandavo {

// A serial port that cannot be opened or a profile that cannot be read, with the message for the
// user.
class TSerialError : public std::runtime_error
{
public:
    explicit TSerialError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {}
    const QString &Message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zandavo
