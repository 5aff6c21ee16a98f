#include "TSiteCodeBox.h"

#include <QCompleter>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

#include "TFileText.h"

namespace zandavo {

TSiteCodeBox::TSiteCodeBox(QWidget *parent)
    : QComboBox(parent), m_model(new QStandardItemModel(this))
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    m_model->setHorizontalHeaderLabels({tr("Code"), tr("Venue")});
    setModel(m_model);
    auto *view = new QTableView(this);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->setShowGrid(false);
    view->setWordWrap(false);
    setView(view);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    completer()->setCompletionMode(QCompleter::PopupCompletion);
}

void TSiteCodeBox::SetSites(const std::vector<TSiteCode> &sites)
{
    const QString typed = currentText();
    m_model->removeRows(0, m_model->rowCount());
    for (const TSiteCode &site : sites) {
        // File texts are shown as plain text: QStandardItem never interprets markup.
        auto *code = new QStandardItem(TFileText::ToDisplay(site.code));
        auto *venue = new QStandardItem(TFileText::ToDisplay(site.Venue()));
        code->setEditable(false);
        venue->setEditable(false);
        m_model->appendRow({code, venue});
    }
    SetCode(typed);
}

int TSiteCodeBox::SiteCount() const { return m_model->rowCount(); }

void TSiteCodeBox::SetCode(const QString &code)
{
    const int row = findText(code, Qt::MatchFixedString);
    setCurrentIndex(row);
    setEditText(row >= 0 ? itemText(row) : code);
}

void TSiteCodeBox::showPopup()
{
    // Wide enough for both columns, from the font.
    auto *table = static_cast<QTableView *>(view());
    table->resizeColumnsToContents();
    const int wanted = table->horizontalHeader()->length()
                       + table->verticalScrollBar()->sizeHint().width() + 2 * table->frameWidth();
    table->setMinimumWidth(std::max(width(), wanted));
    QComboBox::showPopup();
}

} // namespace zandavo
