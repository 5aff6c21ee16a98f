/*
 * Styles the element list's items: in icon mode with a valid grid size each item reports the grid
 * size and places its caption centred at the top, under the picture; otherwise the base delegate's
 * sizing and layout hold. Each caption editor gets a TStorableTextGuard whose refusals are
 * forwarded as CharacterRefused.
 */
#include "TElementItemDelegate.h"

#include "TStorableTextGuard.h"

#include <QListView>

namespace zandavo {

namespace {

// Null unless the widget is a QListView in icon mode with a valid grid size.
const QListView *GridView(const QStyleOptionViewItem &option)
{
    const auto *view = qobject_cast<const QListView *>(option.widget);
    return view && view->viewMode() == QListView::IconMode && view->gridSize().isValid() ? view
                                                                                         : nullptr;
}

} // namespace

QWidget *TElementItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The base delegate may create no editor; then nothing is connected.
    if (editor)
        connect(TStorableTextGuard::Guard(editor), &TStorableTextGuard::Refused, this,
                &TElementItemDelegate::CharacterRefused);
    return editor;
}

QSize TElementItemDelegate::sizeHint(const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    // One size for every item, whatever its caption.
    if (const QListView *view = GridView(option))
        return view->gridSize();
    return QStyledItemDelegate::sizeHint(option, index);
}

void TElementItemDelegate::initStyleOption(QStyleOptionViewItem *option,
                                           const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The caption right under the picture, as in a row sized to its caption.
    if (GridView(*option))
        option->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
}

} // namespace zandavo
