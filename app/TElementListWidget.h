#pragma once

#include <QListWidget>

namespace zandavo {

class THomologationElement;

// The main window's element list: one item per element of the document, in document order, each
// knowing its element.
class TElementListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit TElementListWidget(QWidget *parent = nullptr);

    // Whether an item's caption is being edited in place.
    bool IsEditing() const { return state() == EditingState; }

    static THomologationElement *ElementOf(const QListWidgetItem *item);
    static void SetElement(QListWidgetItem *item, THomologationElement *element);

    // 0 normal icons, 1 small icons; the list style 2 shows as small icons, other values as normal.
    void SetIconStyle(int style);
    int IconStyle() const { return m_style; }

private:
    int m_style = -1;
};

} // namespace zandavo
