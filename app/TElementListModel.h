#pragma once

#include <QAbstractListModel>
#include <QList>

#include <functional>

namespace zandavo {

class THomologationDossier;
class THomologationElement;

// The elements of the open document as the rows of the main window's list, in document order: the
// caption is the element's name, the decoration its kind's picture. Rows are read from the document
// when asked for, so a file of 100,000 elements costs no object per row. The document's list is
// changed through the model (or the model is told at once), so that the view's current row,
// selection and persistent indexes follow the elements.
class TElementListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // Renames an element to the caption typed in place, or reports why not (it does not throw).
    using TRename = std::function<void(THomologationElement &element, const QString &typed)>;

    explicit TElementListModel(QObject *parent = nullptr);

    // The document shown (null: none); every row anew.
    void SetDossier(THomologationDossier *dossier);
    THomologationDossier *Dossier() const { return m_dossier; }
    void SetRename(TRename rename) { m_rename = std::move(rename); }

    // Elements appended to the document since the rows were last counted become rows.
    void ElementsAppended();
    // Deletes the elements of these rows from the document, with their rows.
    void DeleteElements(QList<int> rows);

    // The element of a row of this model; null for an index that is not (or no longer) one.
    THomologationElement *ElementAt(const QModelIndex &index) const;
    QModelIndex IndexOf(const THomologationElement *element) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    int DocumentCount() const;

    THomologationDossier *m_dossier = nullptr;
    int m_rows = 0; // the rows announced to the views
    TRename m_rename;
};

} // namespace zandavo
