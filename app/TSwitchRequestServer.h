#pragma once

#include <QObject>

class QWidget;

namespace zandavo {

// Answers another instance of the program that finds this one has its file open and asks to
// "Switch to that window": the window comes to the front. Listens under this process's name
// (TDocumentController::InstanceServerName).
class TSwitchRequestServer : public QObject
{
public:
    explicit TSwitchRequestServer(QWidget &window);

private:
    void Raise();

    QWidget &m_window;
};

} // namespace zandavo
