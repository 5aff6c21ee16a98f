// The yardstick of the start-up measure: a plain main window with a menu bar, a tool bar, a status
// bar and one list view, and nothing of the program. Exits after its first paint when
// ZANDAVO_EXIT_AFTER_FIRST_PAINT=1 or ZANDAVO_EXIT_AFTER_START=1 (it has nothing to do after its
// first paint), the same way as the program: the event loop ends without closing the window first.

#include <QApplication>
#include <QEvent>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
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
        // The program's first-run place: the screen filled up to 1366 x 768. Both windows paint
        // the same area, so the comparison is about what each does, not how many pixels it fills.
        QSize size(1366, 768);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableGeometry().size());
        resize(size);
    }

protected:
    bool event(QEvent *event) override
    {
        const bool handled = QMainWindow::event(event);
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            if (qEnvironmentVariableIntValue("ZANDAVO_EXIT_AFTER_FIRST_PAINT") == 1
                || qEnvironmentVariableIntValue("ZANDAVO_EXIT_AFTER_START") == 1)
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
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
