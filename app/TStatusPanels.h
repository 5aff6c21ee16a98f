#pragma once

#include <QString>

class QLabel;
class QStatusBar;

namespace zandavo {

// The panels at the right of the main window's status bar: whether a crash would lose the work
// (shown only then), the modified mark, Caps Lock and Num Lock.
class TStatusPanels
{
public:
    explicit TStatusPanels(QStatusBar *bar);

    void SetModified(bool modified);
    QString ModifiedText() const;
    // Reads the key locks again (they change without telling the program).
    void RefreshKeyLocks();
    // Why no recovery copy can be written; empty when one can.
    void SetRecoveryProblem(const QString &problem);

private:
    QLabel *m_recovery = nullptr;
    QLabel *m_modified = nullptr;
    QLabel *m_caps = nullptr;
    QLabel *m_num = nullptr;
};

} // namespace zandavo
