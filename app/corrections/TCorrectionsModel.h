#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "SurveyCorrections.h"

namespace zandavo {

// The corrections of a survey as a table: one row per point the rules place, in the order of
// ComputeCorrections (the ones needed for a failing measure first). Qt::UserRole gives each cell's
// number for sorting (column 0: the row's place in that order).
class TCorrectionsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum TColumn { cPoint, cAlong, cAcross, cDistance, cBearing, cFixes, cAction, cColumnCount };

    explicit TCorrectionsModel(QObject *parent = nullptr);

    void SetCorrections(std::vector<TPointCorrection> corrections, char decimalSeparator);
    const std::vector<TPointCorrection> &Corrections() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<TPointCorrection> m_rows;
    char m_decimal = '.';
};

} // namespace zandavo
