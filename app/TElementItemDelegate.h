#pragma once

#include <QStyledItemDelegate>

namespace zandavo {

// Draws the element list's rows. Under normal icons every row takes its whole grid cell with the
// caption under the picture, so the view can size one row for all (uniform item sizes) instead of
// laying out every caption of a large file.
class TElementItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The caption editor refuses, as typed, a character the file cannot hold.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

signals:
    void CharacterRefused(const QString &character);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace zandavo
