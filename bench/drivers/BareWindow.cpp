// The yardstick of the start-up measure: a plain main window with a menu bar, a tool bar, a status
// bar and one list view, and nothing of the program. Exits after its first paint when
// ZANDAVO_EXIT_AFTER_FIRST_PAINT=1, as the program does.

#include <QApplication>
#include <QEvent>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStringListModel>
#include <QTimer>
#include <QToolBar>

namespace {

class TBareWindow : public QMainWindow
{
public:
    TBareWindow()
    {
        QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
        QToolBar *tools = addToolBar(QStringLiteral("Standard"));
        for (const char *caption : {"&New", "&Open...", "&Save", "&Print..."}) {
            QAction *action = file->addAction(QString::fromLatin1(caption));
            tools->addAction(action);
        }
        menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About..."));
        auto *list = new QListView(this);
        list->setModel(new QStringListModel({QStringLiteral("One"), QStringLiteral("Two")}, list));
        setCentralWidget(list);
        statusBar()->showMessage(QStringLiteral("Ready"));
        resize(884, 602);
    }

protected:
    bool event(QEvent *event) override
    {
        const bool handled = QMainWindow::event(event);
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            if (qEnvironmentVariableIntValue("ZANDAVO_EXIT_AFTER_FIRST_PAINT") == 1)
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return handled;
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TBareWindow window;
    window.show();
    return app.exec();
}
