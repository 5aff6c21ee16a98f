/*
 * Helpers shared by the survey editor tests: fixture paths and lines, screenshots, an element's
 * editor in its own window, acting on modal dialogs and value text. SurveyEditorTest's Open builds
 * a fresh element and window on each call, so calling it again replaces the editor; Type and
 * TypeInto drive the grid and line edits with real key clicks. TearDown and Open both drop the
 * window before the element, so the editor goes before the element it was given.
 */
#include "SurveyEditorFixture.h"

#include "LineText.h"
#include "TElementEditorFactory.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace zandavo::test {

QString FixturePath(const char *path)
{
    // ZANDAVO_TEST_FIXTURES is a string literal joined to "/" at compile time.
    return QStringLiteral(ZANDAVO_TEST_FIXTURES "/") + QLatin1String(path);
}

std::vector<std::string> FixtureLines(const char *path)
{
    QFile file(FixturePath(path));
    // A failed open only marks the test failed; readAll then gives no bytes, and the caller gets
    // no lines.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    const QByteArray bytes = file.readAll();
    return SplitLines(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void SaveScreenshot(QWidget *widget, const QString &name)
{
    const QImage image = widget->grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QString folder = QStringLiteral(ZANDAVO_TEST_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(image.save(folder + QLatin1Char('/') + name));
}

void SaveScreenshotWithPopup(QWidget *widget, QWidget *popup, const QString &name)
{
    QImage image = widget->grab().toImage();
    ASSERT_FALSE(image.isNull());
    {
        QPainter painter(&image);
        // The popup's origin is taken through global coordinates into the widget's, so it is drawn
        // where it stands on screen; the painter's scope ends it before saving.
        painter.drawPixmap(widget->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    }
    const QString folder = QStringLiteral(ZANDAVO_TEST_BINARY_DIR "/screenshots");
    // mkpath also succeeds when the folder already exists.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(image.save(folder + QLatin1Char('/') + name));
}

TFormElement *ShowEditor(THomologationElement &element, std::unique_ptr<QWidget> &window,
                         QSize size, const TEditorServices &services)
{
    // Assigning destroys any previous window together with its editor.
    window = std::make_unique<QWidget>();
    window->resize(size);
    TFormElement *editor = TElementEditorFactory::Create(&element, window.get());
    // The window is still made and kept when the factory gives no editor.
    if (!editor)
        return nullptr;
    editor->SetServices(services);
    // Services are set before loading, in case loading needs them.
    editor->LoadFromLines(element.Lines());
    window->show();
    window->activateWindow();
    return editor;
}

void WhenModal(const std::function<void(QWidget *)> &act)
{
    // A zero timeout fires only once events run again, that is inside the modal dialog's own loop,
    // where activeModalWidget returns the dialog.
    QTimer::singleShot(0, [act] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}

std::string ValueText(long double x)
{
    if (!HasValue(x))
        return "none";
    char text[64];
    // Ten significant digits, e.g. 1234567.891234 gives "1234567.891" and 1.25 gives "1.25".
    std::snprintf(text, sizeof text, "%.10Lg", x);
    return text;
}

void SurveyEditorTest::TearDown()
{
    // The window, holding the editor, goes before the element the editor was given.
    window.reset();
    element.reset();
}

void SurveyEditorTest::Open(TElementType kind, const std::vector<std::string> &lines)
{
    // The old editor is destroyed before the element it was given is replaced on the next line.
    window.reset();
    element = std::make_unique<THomologationElement>(nullptr, "Course");
    element->SetKind(kind);
    element->Lines() = lines;
    editor =
        static_cast<TFormH *>(ShowEditor(*element, window, {1000, 640}, {&ini, nullptr, &dialogs}));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

void SurveyEditorTest::Type(int col, int row, const QString &text)
{
    TzqStringGrid *grid = Points();
    grid->setFocus();
    grid->SetCurrentCell(col, row);
    // The first character opens the in-place edit; the rest go to the focused editor.
    QTest::keyClicks(grid, text.left(1));
    ASSERT_TRUE(grid->IsEditing()) << col << "," << row;
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
}

void SurveyEditorTest::TypeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    // Tab moves the focus away, ending the edit as a user leaving the box would.
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

QStringList SurveyEditorTest::ColouredMesures() const
{
    QStringList captions;
    // Row 0 holds titles; a row counts when its value cell in column 1 has a background, and its
    // caption comes from column 0.
    for (int r = 1; r < Mesures()->RowCount(); ++r) {
        if (Mesures()->GridModel()->CellBackground(1, r).isValid())
            captions << Mesures()->Cells(0, r);
    }
    return captions;
}

} // namespace zandavo::test
