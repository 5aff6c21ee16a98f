#include "TSiteCodeBox.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

#include "TFileText.h"
#include "TLateCompleter.h"

namespace zandavo {

TSiteCodeBox::TSiteCodeBox(QWidget *parent)
    : QComboBox(parent), m_model(new QStandardItemModel(this))
{
    m_model->setHorizontalHeaderLabels({tr("Code"), tr("Venue")});
    // The model first: the line edit's completer is then made over it, not set to it again.
    setModel(m_model);
    // Its completer is made when it first takes the focus.
    TLateCompleter::MakeEditable(this);
    setInsertPolicy(QComboBox::NoInsert);
}

bool TSiteCodeBox::event(QEvent *event)
{
    // Typing needs the focus: the completer is there before the line edit takes it.
    if (event->type() == QEvent::FocusIn)
        TLateCompleter::OwnCompleter(this, QCompleter::PopupCompletion);
    return QComboBox::event(event);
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
    // The table is made when first dropped down: it cost twice the rest of the box, and most
    // edits of a dossier never open the list.
    if (!m_table) {
        m_table = new QTableView(this);
        m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_table->verticalHeader()->hide();
        m_table->horizontalHeader()->setStretchLastSection(true);
        m_table->setShowGrid(false);
        m_table->setWordWrap(false);
        setView(m_table);
    }
    // Wide enough for both columns, from the font.
    m_table->resizeColumnsToContents();
    const int wanted = m_table->horizontalHeader()->length()
                       + m_table->verticalScrollBar()->sizeHint().width()
                       + 2 * m_table->frameWidth();
    m_table->setMinimumWidth(std::max(width(), wanted));
    QComboBox::showPopup();
}

} // namespace zandavo
