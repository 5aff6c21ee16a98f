#include "THelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

// Resources of a static library must be registered by hand.
static void InitGuideResource() { Q_INIT_RESOURCE(UserGuide); }

namespace zandavo {

QUrl THelpWindow::GuideUrl()
{
    InitGuideResource();
    return QUrl(QStringLiteral("qrc:/guide/user-guide.md"));
}

QString THelpWindow::SectionFor(TElementType kind)
{
    if (CourseTypeOf(kind))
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
    connect(shortcut, &QShortcut::activated, window, [window, section] { Open(window, section); });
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

    // Built in (UserGuide.qrc): its pictures are found beside it in the resource.
    m_browser->setSource(GuideUrl(), QTextDocument::MarkdownResource);
    m_loaded = !m_browser->document()->isEmpty();
    m_browser->document()->setDocumentMargin(12);
    // About 90 characters of text a line, and most of a laptop screen's height.
    const QFontMetrics metrics(m_browser->font());
    resize(metrics.horizontalAdvance(QLatin1Char('n')) * 96, metrics.lineSpacing() * 40);
    FitPictures(metrics.horizontalAdvance(QLatin1Char('n')) * 88);
}

void THelpWindow::FitPictures(int widest)
{
    // The pictures are screenshots of whole windows: scaled down to the text's width, so that
    // the guide reads without scrolling sideways. Each gets its size, so none waits for a layout.
    QTextDocument *document = m_browser->document();
    QList<std::pair<QTextCursor, QTextImageFormat>> pictures;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.isValid())
                continue;
            const QVariant data =
                document->resource(QTextDocument::ImageResource, QUrl(format.name()));
            // Loaded as a pixmap by the document; read from the bytes if it was not yet.
            const QSize size = data.typeId() == QMetaType::QPixmap ? data.value<QPixmap>().size()
                               : data.typeId() == QMetaType::QImage
                                   ? data.value<QImage>().size()
                                   : QImage::fromData(data.toByteArray()).size();
            if (size.isEmpty())
                continue;
            const int width = std::min(size.width(), widest);
            format.setWidth(width);
            format.setHeight(qreal(size.height()) * width / size.width());
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            pictures.append({cursor, format});
        }
    }
    for (auto &[cursor, format] : pictures)
        cursor.setCharFormat(format);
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
