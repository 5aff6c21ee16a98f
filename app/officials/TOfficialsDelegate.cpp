/*
 * Supplies one editor per cell, chosen by column: the family-name editor with suggestions, pick
 * lists for country and qualification, and a line edit for the rest. The model and the officials
 * list are shared with the form by pointer. The list is read afresh on each suggestion or lookup,
 * so a change reaches the next call. Committing a family or first name that names an official
 * fills the whole row through the model's FillRow instead of setting the one cell. m_openEditor
 * remembers the last created editor so the form can commit it before saving or printing; the
 * QPointer turns null once that editor is destroyed.
 */
#include "TOfficialsDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

#include "DesignedSizes.h"
#include "OfficialList.h"
#include "TFileText.h"
#include "TLastNameEditor.h"
#include "TOfficialsModel.h"
#include "TStorableTextGuard.h"

namespace zandavo {

namespace {

constexpr int kPickListWidth = 200; // pixels at 96 dots per inch
constexpr int kCountryRowsShown = 16;

// A typed text the file cannot hold names no official.
std::string Bytes(const QString &text)
{
    return TFileText::TryToFile(text).value_or(std::string());
}

// Copies the country table, converts it for display and sorts it without regard to case.
QStringList SortedCountries()
{
    std::vector<std::string> countries(Countries().begin(), Countries().end());
    QStringList list = TFileText::ToDisplay(countries);
    list.sort(Qt::CaseInsensitive);
    return list;
}

// A pick list that offers only its choices, the empty one first, and the cell's own text when it
// is none of them (a stored country the list lacks). Where the row keeps a choice in another form
// than it is shown (a qualification in English), that form is the item's data.
QComboBox *PickList(QWidget *parent, const QStringList &choices, const QStringList &kept = {})
{
    // Not editable, so the user can only pick an item. Without a kept list the item data stays
    // invalid and setModelData falls back to the shown text.
    auto *box = new QComboBox(parent);
    for (qsizetype i = 0; i < choices.size(); ++i)
        box->addItem(choices[i], kept.isEmpty() ? QVariant() : QVariant(kept.value(i)));
    // The drop-down is at least the scaled 200 pixels, widened to the longest choice plus four
    // average character widths.
    int width = kPickListWidth * box->logicalDpiX() / kLogicalDotsPerInch;
    for (const QString &c : choices)
        width = std::max(width, box->fontMetrics().horizontalAdvance(c)
                                    + box->fontMetrics().averageCharWidth() * 4);
    box->view()->setMinimumWidth(width);
    return box;
}

void FilterSeparators(QLineEdit *edit, const TOfficialsDelegate *delegate)
{
    // Removes ";", carriage returns and line feeds from each user edit and reports the refusal.
    // The const_cast is needed because the delegate is reached from the const createEditor.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, delegate](const QString &text) {
        QString kept = text;
        kept.remove(QLatin1Char(';')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        if (kept != text) {
            edit->setText(kept);
            // A const delegate cannot emit, hence the cast.
            emit const_cast<TOfficialsDelegate *>(delegate)->TextRefused();
        }
    });
}

} // namespace

TOfficialsDelegate::TOfficialsDelegate(TOfficialsModel *model, const TOfficialList *officials,
                                       QObject *parent)
    : QStyledItemDelegate(parent), m_model(model), m_officials(officials)
{}

QStringList TOfficialsDelegate::Suggestions(int row, const QString &typed) const
{
    // An out-of-range row gives no suggestions. Otherwise the officials of the row's group are
    // matched against the typed text in file bytes.
    if (row < 0 || row >= m_model->rowCount())
        return {};
    return TFileText::ToDisplay(m_officials->Suggestions(m_model->Row(row).Group(), Bytes(typed)));
}

bool TOfficialsDelegate::ChooseOfficial(int row, int column, const QString &text) const
{
    if (row < 0 || row >= m_model->rowCount())
        return false;
    // Returns false when the row is out of range or the text names no official; the row is left as
    // it was.
    const TOfficial *official =
        OfficialForNameCell(*m_officials, m_model->Row(row), TOfficialColumn(column), Bytes(text));
    if (!official)
        return false;
    m_model->FillRow(row, *official);
    return true;
}

QWidget *TOfficialsDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &index) const
{
    // The row is captured by value, so each editor keeps serving the row it was opened on.
    const int row = index.row();
    QWidget *editor = nullptr;
    switch (index.column()) {
    case ocFamilyName: {
        auto *names = new TLastNameEditor(
            [this, row](const QString &typed) { return Suggestions(row, typed); }, parent);
        connect(names, &TLastNameEditor::TextRefused, this, &TOfficialsDelegate::TextRefused);
        // Once the row is filled, the editor shows only the stored family name in place of the
        // chosen suggestion text.
        connect(names, &TLastNameEditor::SuggestionChosen, this,
                [this, names, row](const QString &text) {
                    if (ChooseOfficial(row, ocFamilyName, text))
                        names->setEditText(TFileText::ToDisplay(m_model->Row(row)[ocFamilyName]));
                });
        editor = names;
        break;
    }
    case ocCountry: {
        // The empty first item lets a country be cleared.
        QComboBox *box = PickList(parent, QStringList{QString()} + SortedCountries());
        box->setMaxVisibleItems(kCountryRowsShown);
        editor = box;
        break;
    }
    // Items show the translated description; the row's stored form is kept as the item data, and
    // that is what gets written back.
    case ocQualification: {
        QStringList shown;
        QStringList kept;
        for (const std::string &choice : QualificationChoices(m_model->Row(row).Group())) {
            shown << TOfficialsModel::ShownQualification(choice);
            kept << TFileText::ToDisplay(choice);
        }
        editor = PickList(parent, shown, kept);
        break;
    }
    default: {
        auto *edit = new QLineEdit(parent);
        FilterSeparators(edit, this);
        editor = edit;
        break;
    }
    }
    // Editors the user can type into also get the storable-text guard, which reports refused
    // characters.
    if (index.column() != ocCountry && index.column() != ocQualification)
        connect(TStorableTextGuard::Guard(editor), &TStorableTextGuard::Refused, this,
                &TOfficialsDelegate::CharacterRefused);
    editor->setFont(parent->font());
    // The last editor created becomes the one CommitOpenEditor commits.
    m_openEditor = editor;
    return editor;
}

void TOfficialsDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    // TLastNameEditor is itself a QComboBox, so it must be tested before the pick-list branch.
    if (auto *names = qobject_cast<TLastNameEditor *>(editor)) {
        names->setEditText(text);
    } else if (auto *box = qobject_cast<QComboBox *>(editor)) {
        // A pick list matches the cell first by item data (qualifications), then by shown text
        // (countries). A value in neither is appended as an item and selected, so it is kept
        // rather than lost.
        int at = box->findData(text);
        if (at < 0)
            at = box->findText(text);
        if (at < 0) {
            box->addItem(text);
            at = box->count() - 1;
        }
        box->setCurrentIndex(at);
    } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(text);
    }
}

void TOfficialsDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                      const QModelIndex &index) const
{
    QString text;
    // Stored data wins over shown text. Family-name items carry no data, so their typed text is
    // used.
    if (auto *box = qobject_cast<QComboBox *>(editor))
        text = box->currentData().isValid() ? box->currentData().toString() : box->currentText();
    else if (auto *edit = qobject_cast<QLineEdit *>(editor))
        text = edit->text();
    else
        return;
    const int column = index.column();
    // A name cell that names an official fills the row; setData is then skipped.
    if ((column == ocFamilyName || column == ocFirstName)
        && ChooseOfficial(index.row(), column, text))
        return;
    model->setData(index, text, Qt::EditRole);
}

void TOfficialsDelegate::CommitOpenEditor()
{
    // Nothing happens when no editor was made or it has been destroyed.
    if (m_openEditor)
        emit commitData(m_openEditor);
}

bool TOfficialsDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *editor = qobject_cast<QWidget *>(object);
        // Returning true keeps Return and Enter from the base filter after committing and moving
        // to the next cell.
        if (editor && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace zandavo
