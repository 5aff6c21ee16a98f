#include "THelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "ZandavoVersion.h"

namespace zandavo {

QString THelpWindow::GuidePath(const QString &programFolder)
{
    const QStringList candidates = {
        programFolder + QStringLiteral("/../share/doc/zandavo/user-guide.md"),
        QString::fromUtf8(kSourceDataDir) + QStringLiteral("/../docs/user-guide.md"),
    };
    for (int i = 0; i < candidates.size(); ++i) {
        // The source tree's guide only for a program of this build tree.
        if (i == 1 && !QFileInfo(programFolder).canonicalFilePath().startsWith(
                          QFileInfo(QString::fromUtf8(kBuildDir)).canonicalFilePath()))
            continue;
        const QFileInfo file(candidates[i]);
        if (file.isFile())
            return file.canonicalFilePath();
    }
    return {};
}

QString THelpWindow::SectionFor(TElementType kind)
{
    if (kind >= etClassicSlalomCourse && kind <= etIndirectMethodTables)
        return kSurvey;
    if (kind == etUnknown)
        return kStart;
    return kDossier;
}

THelpWindow *THelpWindow::Open(QWidget *from, const QString &section)
{
    // One help window for the program: the first top-level one found is reused.
    THelpWindow *window = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<THelpWindow *>(top)) {
            window = help;
            break;
        }
    }
    if (!window) {
        // Owned by the main window, so it closes with the program.
        QWidget *owner = from ? from->window() : nullptr;
        while (owner && owner->parentWidget())
            owner = owner->parentWidget()->window();
        window = new THelpWindow(owner);
    }
    window->show();
    window->raise();
    window->activateWindow();
    window->ShowSection(section);
    // Again once the new window has its size and the text its final layout.
    QTimer::singleShot(0, window, [window, section] { window->ShowSection(section); });
    return window;
}

void THelpWindow::InstallShortcut(QWidget *window, const QString &section)
{
    auto *shortcut = new QShortcut(QKeySequence::HelpContents, window);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, window,
            [window, section] { Open(window, section); });
}

THelpWindow::THelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Zandavo - User guide"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    auto *escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    const QString guide = GuidePath(QCoreApplication::applicationDirPath());
    if (guide.isEmpty()) {
        m_browser->setPlainText(tr("The user guide is not installed."));
    } else {
        // A local file: its pictures are found beside it.
        m_browser->setSource(QUrl::fromLocalFile(guide), QTextDocument::MarkdownResource);
        m_loaded = !m_browser->document()->isEmpty();
        m_browser->document()->setDocumentMargin(12);
    }
    // About 90 characters of text a line, and most of a laptop screen's height.
    const QFontMetrics metrics(m_browser->font());
    resize(metrics.horizontalAdvance(QLatin1Char('n')) * 96, metrics.lineSpacing() * 40);
}

bool THelpWindow::ShowSection(const QString &section)
{
    QTextDocument *document = m_browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && block.text().trimmed() == section) {
            QTextCursor cursor(block);
            m_browser->setTextCursor(cursor);
            const qreal top = document->documentLayout()->blockBoundingRect(block).top();
            m_browser->verticalScrollBar()->setValue(qRound(top));
            return true;
        }
    }
    m_browser->verticalScrollBar()->setValue(0);
    return false;
}

QString THelpWindow::CurrentSection() const
{
    // The last heading at or above the top of the view.
    const int top = m_browser->verticalScrollBar()->value();
    const QTextDocument *document = m_browser->document();
    QString heading;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (document->documentLayout()->blockBoundingRect(block).top() > top + 1)
            break;
        if (block.blockFormat().headingLevel() > 0)
            heading = block.text().trimmed();
    }
    return heading;
}

} // namespace zandavo
