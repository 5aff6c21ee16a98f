#pragma once

#include <QWidget>

namespace zandavo {

class TFormH;

// The sketch window of a survey element: the course view drawn by the sketch routine, or, after
// a mouse press with Ctrl held, the computed positions to scale. It belongs to its survey editor
// (one window per editor), repaints when the editor's results change, and keeps its place on the
// screen between runs.
class TFormDraw : public QWidget
{
    Q_OBJECT

public:
    // Brings the editor's sketch window to the front, creating it when it has none.
    static TFormDraw *ShowFor(TFormH &editor);
    // The editor's sketch window, or null.
    static TFormDraw *Of(const TFormH &editor);

    explicit TFormDraw(TFormH &editor);
    ~TFormDraw() override;

    bool PositionView() const { return m_positionView; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void StorePlace();
    // "Homologation - Schema - " and the element's name.
    void UpdateTitle();
    // At the first opening (no stored place).
    void PlaceBesideMainWindow();

    TFormH &m_editor;
    bool m_positionView = false;
};

} // namespace zandavo
