#pragma once

#include <QAbstractTableModel>

#include <string>
#include <vector>

#include "OfficialRows.h"

namespace zandavo {

// The rows of an officials list for its grid: one row per position, the columns of
// TOfficialColumn. Texts are kept as the element stores them (Windows-1252) and converted here.
// Event cells are three-state check boxes: "Yes" checked, "No" unchecked, empty grey.
class TOfficialsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<TOfficialRow> rows);
    const std::vector<TOfficialRow> &Rows() const { return m_rows; }
    const TOfficialRow &Row(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }
    // A chosen official fills the row (the event cells stay).
    void FillRow(int row, const TOfficial &official);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static bool IsEventColumn(int column);
    // The column captions, in column order.
    static QString Caption(int column);
    // A qualification as the grid and its pick list show it: its code and its description in
    // the user's language; a text that is no qualification's as it is.
    static QString ShownQualification(const std::string &displayText);

signals:
    // The user changed a cell.
    void CellEdited();
    // A typed text was cut short or refused: ";" and line breaks cannot be stored, nor characters
    // outside the file's character set.
    void TextRefused();

private:
    std::vector<TOfficialRow> m_rows;
};

} // namespace zandavo
