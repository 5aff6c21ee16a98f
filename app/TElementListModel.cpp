/*
 * Presents the open dossier's elements as a flat list. m_rows is the row count the views have been
 * told of; it follows the dossier only through SetDossier (reset), ElementsAppended (insertion)
 * and DeleteElements (removal), so an element added without ElementsAppended stays unseen and
 * ElementAt refuses a row beyond either count. Names are shown as display text with each kind's
 * icon, and an edited name goes to the m_rename function.
 */
#include "TElementListModel.h"

#include "HomoDossier.h"
#include "TElementIcons.h"
#include "TFileText.h"

#include <algorithm>

namespace zandavo {

TElementListModel::TElementListModel(QObject *parent) : QAbstractListModel(parent) {}

int TElementListModel::DocumentCount() const { return m_dossier ? m_dossier->Count() : 0; }

void TElementListModel::SetDossier(THomologationDossier *dossier)
{
    beginResetModel();
    m_dossier = dossier;
    m_rows = DocumentCount();
    endResetModel();
}

void TElementListModel::ElementsAppended()
{
    const int count = DocumentCount();
    // Only growth at the end is announced: with m_rows 5 and 7 elements, rows 5 to 6 are inserted;
    // an equal or smaller count does nothing.
    if (count <= m_rows)
        return;
    beginInsertRows(QModelIndex(), m_rows, count - 1);
    m_rows = count;
    endInsertRows();
}

void TElementListModel::DeleteElements(QList<int> rows)
{
    if (!m_dossier)
        return;
    // Sorted and with duplicates dropped, so each run of neighbouring rows is found by one
    // backward scan.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // From the last run of neighbouring rows to the first, one removal per run.
    qsizetype end = rows.size();
    // For rows {1, 2, 3, 7} the run 7..7 is removed first, then 1..3; removing from the back keeps
    // the lower row numbers valid.
    while (end > 0) {
        qsizetype begin = end - 1;
        while (begin > 0 && rows[begin - 1] == rows[begin] - 1)
            --begin;
        const int first = rows[begin];
        const int last = rows[end - 1];
        // A run outside the known rows is skipped.
        if (first >= 0 && last < m_rows) {
            beginRemoveRows(QModelIndex(), first, last);
            for (int row = last; row >= first; --row)
                m_dossier->DeleteElement(row);
            m_rows -= last - first + 1;
            endRemoveRows();
        }
        end = begin;
    }
}

THomologationElement *TElementListModel::ElementAt(const QModelIndex &index) const
{
    // Refuses an index of another model and any row beyond the rows announced or the dossier's
    // count.
    if (!m_dossier || index.model() != this || index.row() < 0 || index.row() >= m_rows
        || index.row() >= m_dossier->Count())
        return nullptr;
    return &m_dossier->Element(index.row());
}

QModelIndex TElementListModel::IndexOf(const THomologationElement *element) const
{
    if (!m_dossier || !element)
        return {};
    const int row = m_dossier->Elements().IndexOf(element);
    // An element not among the announced rows gives an invalid index.
    return row >= 0 && row < m_rows ? index(row) : QModelIndex();
}

int TElementListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant TElementListModel::data(const QModelIndex &index, int role) const
{
    const THomologationElement *element = ElementAt(index);
    if (!element)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return TFileText::ToDisplay(element->Name());
    case Qt::DecorationRole:
        return TElementIcons::Icon(element->Kind());
    default:
        return {};
    }
}

bool TElementListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    THomologationElement *element = ElementAt(index);
    // Without a rename function nothing is edited and false is returned.
    if (!element || role != Qt::EditRole || !m_rename)
        return false;
    m_rename(*element, value.toString());
    // The row shows the name as stored: a refused or unchanged name goes back.
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags TElementListModel::flags(const QModelIndex &index) const
{
    // An index with no element is neither selectable nor editable.
    if (!ElementAt(index))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

} // namespace zandavo
