#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace zandavo {

// Keeps the characters a homologation file cannot hold out of a text box as they are typed or
// pasted: the typing or pasting that brings one in is refused whole, and Refused names the
// character (after the change, so that a message box can follow).
class TStorableTextGuard : public QObject
{
    Q_OBJECT

public:
    // Guards a QLineEdit, an editable QComboBox or a QPlainTextEdit; the guard is the box's child.
    static TStorableTextGuard *Guard(QWidget *box);

signals:
    void Refused(const QString &character);

private:
    explicit TStorableTextGuard(QWidget *box);
    void Report(const QString &character);

    bool m_fixing = false;
    int m_insertedStart = -1; // what the edit under way inserted into a memo
    int m_insertedEnd = -1;
    bool m_reportPending = false;
};

} // namespace zandavo
