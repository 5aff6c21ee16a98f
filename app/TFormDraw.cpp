/*
 * A sketch window for each survey editor. ShowFor looks up the editor's existing sketch through
 * Of, or builds a new one, then titles it and brings it to the front. The constructor makes it a
 * separate window owned by the editor and deleted when closed. It restores the stored screen
 * place, or else places it beside the main window, and repaints it whenever the editor emits
 * SketchChanged. Every paint builds a new sketch from the editor's current survey and draws the
 * course or, after a Ctrl-click, the positions. Closing stores the window's place, and minimising
 * it minimises the main window instead.
 */
#include "TFormDraw.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QShortcut>

#include "AppSettingsKeys.h"
#include "PrintCommands.h"
#include "SurveySketch.h"
#include "TFileText.h"
#include "TFormH.h"
#include "THelpWindow.h"

namespace zandavo {

namespace {

// One point size serves both the window's font and the course drawing in paintEvent, so the labels
// and the drawn texts match.
constexpr int kFontSize = 8;
// The wished size at the first opening; PlaceBesideMainWindow shrinks it to the screen's free
// area.
const QSize kDesignedSize(900, 500);

} // namespace

TFormDraw *TFormDraw::Of(const TFormH &editor)
{
    // The window is created with the editor as its parent, so a search of direct children finds
    // it; once it has been deleted after closing, this gives null and ShowFor builds a new one.
    return editor.findChild<TFormDraw *>(QString(), Qt::FindDirectChildrenOnly);
}

TFormDraw *TFormDraw::ShowFor(TFormH &editor)
{
    TFormDraw *window = Of(editor);
    if (!window)
        window = new TFormDraw(editor);
    // The title is set again on every call, since the element's name may have changed since the
    // window was made.
    window->UpdateTitle();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// Qt::Window makes it a top-level window although it is the editor's child, so it is destroyed
// with the editor.
TFormDraw::TFormDraw(TFormH &editor) : QWidget(&editor, Qt::Window), m_editor(editor)
{
    setObjectName(QStringLiteral("FormDraw"));
    // With WA_DeleteOnClose each closing destroys the window, which is why closeEvent must store
    // its place first.
    setAttribute(Qt::WA_DeleteOnClose);
    UpdateTitle();
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setFont(SketchFont(kFontSize));
    // Without a places store (no services), the place is empty and the window is placed beside the
    // main window.
    const QByteArray place =
        editor.Services().places
            ? editor.Services().places->value(kSettingSketchPlace).toByteArray()
            : QByteArray();
    // restoreGeometry fails on data it cannot read; the window then falls back to the computed
    // place rather than keeping a default one.
    if (place.isEmpty() || !restoreGeometry(place))
        PlaceBesideMainWindow();
    // Esc closes the sketch, as it closes a dialog.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // QWidget::update is overloaded; qOverload<> picks the form without arguments, which schedules
    // a repaint of the whole window.
    connect(&editor, &TFormH::SketchChanged, this, qOverload<>(&QWidget::update));
    THelpWindow::InstallShortcut(this, THelpWindow::kSketch);
}

TFormDraw::~TFormDraw() = default;

void TFormDraw::UpdateTitle()
{
    QString title = tr("%1 - Schema").arg(TFormH::Caption());
    // Without an element the title ends after "Schema".
    if (const THomologationElement *element = m_editor.Element())
        title += QStringLiteral(" - ") + TFileText::ToDisplay(element->Name());
    setWindowTitle(title);
}

void TFormDraw::PlaceBesideMainWindow()
{
    const QWidget *main = m_editor.window();
    const QScreen *screen = main->screen();
    // Without a screen the area is taken as the designed size at the origin, so the window keeps
    // its 900 by 500.
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(), kDesignedSize);
    // On a screen whose free area is 1280 by 400, the window becomes 900 by 400.
    resize(kDesignedSize.boundedTo(area.size()));
    // Beside the main window where the screen has room on one side, else centred on it.
    const QRect frame = main->frameGeometry();
    QRect place(QPoint(), size());
    // Example: main window right edge at 1000, sketch width 900, screen right edge at 1919: 1900
    // fits, so the sketch starts at x 1001 at the main window's top.
    if (frame.right() + width() <= area.right())
        place.moveTopLeft(QPoint(frame.right() + 1, frame.top()));
    else if (frame.left() - width() >= area.left())
        place.moveTopLeft(QPoint(frame.left() - width(), frame.top()));
    else
        place.moveCenter(frame.center());
    // Never off the screen, where a main window partly outside it would put it.
    place.moveLeft(
        std::clamp(place.left(), area.left(), std::max(area.left(), area.right() - width())));
    // The max keeps clamp's upper bound at or above its lower one when the window is larger than
    // the area; the window's top-left edge then stays on the screen.
    place.moveTop(
        std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() - height())));
    move(place.topLeft());
}

void TFormDraw::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    // The sketch is rebuilt from the editor's survey at every paint, so it always shows the latest
    // results without any cached copy.
    TSurveySketch sketch(m_editor.Survey(), DisplayDecimalSeparator());
    sketch.SetCorrectionArrows(true); // on screen the moves that fix the course are shown too
    // The positions view gets only the width; the course view draws into the window less a 2-pixel
    // left margin.
    if (m_positionView)
        sketch.DrawPositions(painter, width());
    else
        sketch.DrawCourse(painter, QRect(2, 0, width() - 2, height()), kFontSize);
}

void TFormDraw::mousePressEvent(QMouseEvent *event)
{
    // Only a press with Ctrl switches the view; every press still goes on to the base handler.
    if (event->modifiers() & Qt::ControlModifier) {
        m_positionView = !m_positionView;
        update();
    }
    QWidget::mousePressEvent(event);
}

void TFormDraw::StorePlace()
{
    // With no places store nothing is kept, and the next opening is placed beside the main window.
    if (QSettings *places = m_editor.Services().places)
        places->setValue(kSettingSketchPlace, saveGeometry());
}

void TFormDraw::closeEvent(QCloseEvent *event)
{
    // Stored before the base handler runs, because the window is deleted after closing.
    StorePlace();
    QWidget::closeEvent(event);
}

void TFormDraw::changeEvent(QEvent *event)
{
    // Minimising the sketch minimises the whole program, as its other windows go with it.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        // The sketch's own minimised state is cleared before the main window is minimised, so the
        // sketch does not stay minimised on its own after the program is restored.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        if (QWidget *main = m_editor.window())
            main->showMinimized();
    }
    QWidget::changeEvent(event);
}

} // namespace zandavo
