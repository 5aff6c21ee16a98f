#pragma once

#include <QWidget>

namespace zandavo {

// The right side of the main window, holding the shown element editor. Without an editor it shows
// the program's picture faintly, so an empty pane does not look broken.
class TElementPane : public QWidget
{
    Q_OBJECT

public:
    explicit TElementPane(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zandavo
