#pragma once

#include "ElementType.h"

#include <QWidget>

class QLabel;
class QMenu;
class QToolButton;

namespace zandavo {

class TElementListModel;
class TElementListView;
class THomologationDossier;
class THomologationElement;

// The left side of the main window: a header with the file's name and the list display options,
// and the list of the open document's elements. It knows rows, focus and selection; showing an
// element is the window's.
class TElementListPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TElementListPanel(QWidget *parent = nullptr);

    TElementListModel *Model() const { return m_model; }
    TElementListView *View() const { return m_view; }

    // The header: the file's name, with its full name as tool tip.
    void SetTitle(const QString &name, const QString &toolTip);
    QString Title() const;
    void SetOptionsMenu(QMenu *menu);

    // Lists the document's elements (none: an empty list); returns the position of its active
    // element.
    int List(THomologationDossier *dossier);
    // Makes the row current and selected, and scrolls to it; its element, or nullptr for no row.
    THomologationElement *FocusRow(int row);
    THomologationElement *FocusedElement() const;
    // Whether the keyboard is in the list.
    bool HasFocus() const;
    // An element is focused and, with the keyboard in the list, one is selected.
    bool ListCondition() const;
    // The kinds the listed document holds (counted when the rows change).
    const TElementKinds &Kinds() const { return m_kinds; }

private:
    void CountKinds();

    QLabel *m_title = nullptr;
    QToolButton *m_options = nullptr;
    TElementListModel *m_model = nullptr;
    TElementListView *m_view = nullptr;
    TElementKinds m_kinds;
};

} // namespace zandavo
