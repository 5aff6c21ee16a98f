#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

namespace zandavo {

class TOfficialList;
class TOfficialsModel;

// The cell editors of an officials grid: the family name with suggestions, the country and
// qualification pick lists, and text boxes that take no ";" and no line break. A name cell that
// names an official of the database fills its whole row when committed.
class TOfficialsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    TOfficialsDelegate(TOfficialsModel *model, const TOfficialList *officials, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // The editor open in the grid, or null.
    QWidget *OpenEditor() const { return m_openEditor; }
    // Puts the open editor's text into its cell.
    void CommitOpenEditor();

signals:
    void TextRefused();
    // A character the file cannot hold was typed or pasted into a cell and refused.
    void CharacterRefused(const QString &character);

protected:
    // Enter commits the cell and moves on to the next one, across rows, as Tab does.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QStringList Suggestions(int row, const QString &typed) const;
    // Fills the row when the text names an official; false when none.
    bool ChooseOfficial(int row, int column, const QString &text) const;

    TOfficialsModel *m_model;
    const TOfficialList *m_officials;
    mutable QPointer<QWidget> m_openEditor;
};

} // namespace zandavo
