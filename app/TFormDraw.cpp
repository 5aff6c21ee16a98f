#include "TFormDraw.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>

#include "AppSettingsKeys.h"
#include "PrintCommands.h"
#include "SurveySketch.h"
#include "TFormH.h"
#include "THelpWindow.h"

namespace zandavo {

namespace {

constexpr int kFontSize = 8;

} // namespace

TFormDraw *TFormDraw::Of(const TFormH &editor)
{
    return editor.findChild<TFormDraw *>(QString(), Qt::FindDirectChildrenOnly);
}

TFormDraw *TFormDraw::ShowFor(TFormH &editor)
{
    TFormDraw *window = Of(editor);
    if (!window)
        window = new TFormDraw(editor);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

TFormDraw::TFormDraw(TFormH &editor) : QWidget(&editor, Qt::Window), m_editor(editor)
{
    setObjectName(QStringLiteral("FormDraw"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TFormH::Caption() + QStringLiteral(" - Schema"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setFont(SketchFont(kFontSize));
    resize(900, 500);
    if (QSettings *places = editor.Services().places)
        restoreGeometry(places->value(kSettingSketchPlace).toByteArray());
    connect(&editor, &TFormH::SketchChanged, this, qOverload<>(&QWidget::update));
    THelpWindow::InstallShortcut(this, THelpWindow::kSketch);
}

TFormDraw::~TFormDraw() = default;

void TFormDraw::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    const TSurveySketch sketch(m_editor.Survey(), DisplayDecimalSeparator());
    if (m_positionView)
        sketch.DrawPositions(painter, width());
    else
        sketch.DrawCourse(painter, QRect(2, 0, width() - 2, height()), kFontSize);
}

void TFormDraw::mousePressEvent(QMouseEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        m_positionView = !m_positionView;
        update();
    }
    QWidget::mousePressEvent(event);
}

void TFormDraw::StorePlace()
{
    if (QSettings *places = m_editor.Services().places)
        places->setValue(kSettingSketchPlace, saveGeometry());
}

void TFormDraw::closeEvent(QCloseEvent *event)
{
    StorePlace();
    QWidget::closeEvent(event);
}

void TFormDraw::changeEvent(QEvent *event)
{
    // Minimising the sketch minimises the whole program, as its other windows go with it.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        if (QWidget *main = m_editor.window())
            main->showMinimized();
    }
    QWidget::changeEvent(event);
}

} // namespace zandavo
