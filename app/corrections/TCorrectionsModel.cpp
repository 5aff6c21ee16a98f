/*
 * Presents a vector of TPointCorrection as a read-only table of seven columns, replaced as a whole
 * by SetCorrections inside a model reset together with the decimal separator used for display. For
 * Qt::UserRole data returns raw numbers for a sorting proxy; rows with any fixes get a background
 * colour, the numeric columns are right-aligned, and display texts are formatted with the stored
 * separator.
 */
#include "TCorrectionsModel.h"

#include <QColor>
#include <QStringList>

#include "AngleUnits.h"
#include "PointsHomo.h"
#include "SurveyResults.h"
#include "TFileText.h"

namespace zandavo {

TCorrectionsModel::TCorrectionsModel(QObject *parent) : QAbstractTableModel(parent) {}

void TCorrectionsModel::SetCorrections(std::vector<TPointCorrection> corrections,
                                       char decimalSeparator)
{
    beginResetModel();
    m_rows = std::move(corrections);
    m_decimal = decimalSeparator;
    endResetModel();
}

int TCorrectionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TCorrectionsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : cColumnCount;
}

QVariant TCorrectionsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const TPointCorrection &c = m_rows[std::size_t(index.row())];
    const auto number = [&](long double x, int decimals) {
        return QString::fromStdString(FormatFixed(0, decimals, 0, x, m_decimal));
    };
    // Column cPoint yields the row index, so sorting on it restores the computed order; the action
    // column falls to the default and sorts by its description text.
    if (role == Qt::UserRole) {
        switch (index.column()) {
        case cPoint:
            return index.row();
        case cAlong:
            return double(c.along);
        case cAcross:
            return double(c.across);
        case cDistance:
            return double(c.distance);
        case cBearing:
            return double(c.bearingDeg);
        case cFixes:
            return int(c.fixes.size());
        default:
            return TFileText::ToDisplay(DescribeCorrection(c, m_decimal));
        }
    }
    // A row with a non-empty fixes list takes the colour of status 1 in every one of its cells.
    if (role == Qt::BackgroundRole && !c.fixes.empty()) {
        const TRgb rgb = StatusColour(1);
        return QColor(rgb.red, rgb.green, rgb.blue);
    }
    if (role == Qt::TextAlignmentRole && index.column() >= cAlong && index.column() <= cBearing)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case cPoint:
        return TFileText::ToDisplay(PointLabel(c.index));
    case cAlong:
        return number(c.along, 3);
    case cAcross:
        return number(c.across, 3);
    case cDistance:
        return number(c.distance, 3);
    case cBearing:
        // When the distance is below kNoMove no bearing is shown.
        return c.distance < kNoMove ? QString() : number(c.bearingDeg, 1);
    case cFixes: {
        QStringList numbers;
        // The measure numbers are joined with spaces, e.g. fixes {3, 7} show as "3 7".
        for (const int n : c.fixes)
            numbers << QString::number(n);
        return numbers.join(QStringLiteral(" "));
    }
    default:
        return TFileText::ToDisplay(DescribeCorrection(c, m_decimal));
    }
}

QVariant TCorrectionsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers are given; the default case names the action column.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case cPoint:
        return tr("Point");
    case cAlong:
        return tr("Along (m)");
    case cAcross:
        return tr("Across (m)");
    case cDistance:
        return tr("Distance (m)");
    case cBearing:
        return tr("Bearing (°)");
    case cFixes:
        return tr("Fixes measures");
    default:
        return tr("What to do");
    }
}

} // namespace zandavo
