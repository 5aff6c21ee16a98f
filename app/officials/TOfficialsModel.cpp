/*
 * A table model over a vector of TOfficialRow, each cell a string in the file's encoding. data
 * converts cells for display: the position becomes its group name, the qualification becomes its
 * code with a translated description, and the event columns become three-state checks read from
 * "Yes" and "No". setData refuses text the file cannot hold and strips stored separators.
 * CellEdited follows each real change and each FillRow, and the form uses it to mark the element
 * modified. SetRows replaces all rows at once through a model reset.
 */
#include "TOfficialsModel.h"

#include <QCoreApplication>
#include <QFont>

#include <array>

#include "OfficialsPrint.h"
#include "OfficialsTables.h"
#include "TFileText.h"

namespace zandavo {

namespace {

// The qualifications' descriptions in the document's order (index 1 on), listed for the
// translation files.
constexpr std::array<const char *, kQualificationCount - 1> kQualificationTexts = {
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 4 homologator (Regional)"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 3 homologator (National)"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 2 homologator"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 1 homologator"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 4 scorer (Regional)"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 3 scorer (National)"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 2 scorer"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 1 scorer"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 4 driver (Regional)"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 3 driver (National)"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 2 driver"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 1 driver"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 4 judge (Regional, 2 events)"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 4 judge (Regional)"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 3 judge (National, 2 events)"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 3 judge (National)"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 2 judge (2 events)"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 2 judge"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 1 judge (2 events)"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 1 judge"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 3 operation officer"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 2 operation officer"),
    QT_TRANSLATE_NOOP("OfficialQualification", "Level 1 operation officer"),
};

// Column captions, translated when shown.
constexpr std::array<const char *, kOfficialColumnCount> kCaptions{
    QT_TRANSLATE_NOOP("zandavo::TOfficialsModel", "Pos"),
    QT_TRANSLATE_NOOP("zandavo::TOfficialsModel", "Code"),
    QT_TRANSLATE_NOOP("zandavo::TOfficialsModel", "Position"),
    QT_TRANSLATE_NOOP("zandavo::TOfficialsModel", "Last (family) name"),
    QT_TRANSLATE_NOOP("zandavo::TOfficialsModel", "First name (surname)"),
    QT_TRANSLATE_NOOP("zandavo::TOfficialsModel", "Country"),
    QT_TRANSLATE_NOOP("zandavo::TOfficialsModel", "Official ID"),
    QT_TRANSLATE_NOOP("zandavo::TOfficialsModel", "Qualification"),
    QT_TRANSLATE_NOOP("zandavo::TOfficialsModel", "Region"),
    QT_TRANSLATE_NOOP("zandavo::TOfficialsModel", "Slalom"),
    QT_TRANSLATE_NOOP("zandavo::TOfficialsModel", "Tricks"),
    QT_TRANSLATE_NOOP("zandavo::TOfficialsModel", "Jump"),
};

// Any other text, the empty one included, shows as partially checked.
Qt::CheckState CheckStateOf(const std::string &value)
{
    if (value == "Yes")
        return Qt::Checked;
    if (value == "No")
        return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

// The inverse of CheckStateOf: partial gives an empty string, so a cell such as "maybe" is saved
// as empty once its box is clicked through to partial.
std::string ValueOf(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked:
        return "Yes";
    case Qt::Unchecked:
        return "No";
    case Qt::PartiallyChecked:
        break;
    }
    return {};
}

} // namespace

void TOfficialsModel::SetRows(std::vector<TOfficialRow> rows)
{
    // The reset makes views drop their indexes and open editors before the rows change.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void TOfficialsModel::FillRow(int row, const TOfficial &official)
{
    // An out-of-range row is ignored without signals.
    if (row < 0 || row >= rowCount())
        return;
    FillRowFromOfficial(m_rows[static_cast<std::size_t>(row)], official);
    // The whole row, from column 0 to the last, is reported changed.
    emit dataChanged(index(row, 0), index(row, kOfficialColumnCount - 1));
    emit CellEdited();
}

int TOfficialsModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TOfficialsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kOfficialColumnCount;
}

bool TOfficialsModel::IsEventColumn(int column)
{
    return column == ocSlalom || column == ocTricks || column == ocJump;
}

QString TOfficialsModel::Caption(int column)
{
    return column >= 0 && column < kOfficialColumnCount
               ? tr(kCaptions[static_cast<std::size_t>(column)])
               : QString();
}

QVariant TOfficialsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::string &cell = m_rows[static_cast<std::size_t>(index.row())]
                                  .cells[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        // Event columns show no text, only their check box.
        if (IsEventColumn(index.column()))
            return {};
        if (index.column() == ocPosition)
            return PositionGroupName(cell);
        if (index.column() == ocQualification)
            return ShownQualification(cell);
        return TFileText::ToDisplay(cell);
    case Qt::EditRole:
        // Editing works on the stored text, so a qualification is edited in the form the pick list
        // keeps as item data.
        return TFileText::ToDisplay(cell);
    case Qt::CheckStateRole:
        if (IsEventColumn(index.column()))
            return CheckStateOf(cell);
        return {};
    case Qt::FontRole:
        if (index.column() == ocPosition) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (IsEventColumn(index.column()))
            return int(Qt::AlignCenter);
        return {};
    default:
        return {};
    }
}

bool TOfficialsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The flags decide which cells may change, so Pos, Code and Position are refused here.
    if (!index.isValid() || index.row() >= rowCount()
        || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    std::string &cell = m_rows[static_cast<std::size_t>(index.row())]
                            .cells[static_cast<std::size_t>(index.column())];
    std::string text;
    // Check states are taken only for event columns and text only for the other columns; any other
    // role or column pair is refused.
    if (role == Qt::CheckStateRole && IsEventColumn(index.column())) {
        text = ValueOf(static_cast<Qt::CheckState>(value.toInt()));
    } else if (role == Qt::EditRole && !IsEventColumn(index.column())) {
        const QString typed = value.toString();
        if (!TFileText::FirstUnstorable(typed).isEmpty()) {
            emit TextRefused();
            return false;
        }
        // After this conversion, stored separators are removed and the refusal reported, but the
        // rest of the text is still taken.
        text = TFileText::ToFile(typed, QString());
        if (RemoveStoredSeparators(text))
            emit TextRefused();
    } else {
        return false;
    }
    // An unchanged value succeeds without signals, so it does not mark the element modified.
    if (text == cell)
        return true;
    cell = std::move(text);
    emit dataChanged(index, index);
    emit CellEdited();
    return true;
}

Qt::ItemFlags TOfficialsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Pos, Code and Position can be selected but not edited.
    if (index.column() == ocPos || index.column() == ocCode || index.column() == ocPosition)
        return base;
    if (IsEventColumn(index.column()))
        return base | Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate;
    return base | Qt::ItemIsEditable;
}

QVariant TOfficialsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only column captions; the vertical header stays blank.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return Caption(section);
    return {};
}

QString TOfficialsModel::ShownQualification(const std::string &displayText)
{
    const int index = QualificationIndex(QualificationCodeOf(displayText));
    // Only a text that is exactly the canonical display text of a positive index is rewritten.
    // Anything else is shown as stored.
    if (index <= 0 || QualificationDisplayText(index) != displayText)
        return TFileText::ToDisplay(displayText);
    // Shows the code, " -  ", then the translated description. The table starts at index 1, hence
    // the minus one.
    return TFileText::ToDisplay(QualificationCodeOf(displayText) + " -  ")
           + QCoreApplication::translate("OfficialQualification",
                                         kQualificationTexts[std::size_t(index - 1)]);
}

} // namespace zandavo
