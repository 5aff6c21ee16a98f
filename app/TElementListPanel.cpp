/*
 * Builds the left panel: a header with a bold title label and a drop-down options button, above
 * the element list view bound to its own model. List hands the document to the model and finds the
 * position of its active element; the rows are read from the document only when shown. Whenever
 * the model inserts, removes or resets rows, CountKinds scans the listed document again to refresh
 * the kinds it holds. The focus helpers go through the model's ElementAt, so a current index that
 * no longer names an element gives null rather than a stale element.
 */
#include "TElementListPanel.h"

#include "AsciiText.h"
#include "HomoDossier.h"
#include "TElementListModel.h"
#include "TElementListView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace zandavo {

TElementListPanel::TElementListPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelListView"));
    setMinimumWidth(30);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("PanelListHeader"));
    header->setAutoFillBackground(true);
    QPalette headerPalette = header->palette();
    // The header takes the button colour as its background, so it stands apart from the list;
    // autoFillBackground is what makes the palette's Window colour actually paint.
    headerPalette.setColor(QPalette::Window, headerPalette.color(QPalette::Button));
    header->setPalette(headerPalette);
    m_title = new QLabel(header);
    m_title->setObjectName(QStringLiteral("LabelFileTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    // Plain text, so a file name that looks like markup is shown literally.
    m_title->setTextFormat(Qt::PlainText);
    // A minimum width of 1 lets the layout squeeze the title below its text width when the panel
    // is narrowed towards its 30-pixel minimum.
    m_title->setMinimumWidth(1);
    m_options = new QToolButton(header);
    m_options->setObjectName(QStringLiteral("ButtonListOptions"));
    m_options->setPopupMode(QToolButton::InstantPopup);
    m_options->setAutoRaise(true);
    // Its texts keep the main window's translations.
    m_options->setToolTip(
        QCoreApplication::translate("zandavo::TMainForm", "Display options of the element list"));
    m_options->setArrowType(Qt::DownArrow);
    // The down arrow already marks the button as a menu, so the style's extra menu indicator is
    // hidden.
    m_options->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(6, 3, 2, 3);
    headerLayout->addWidget(m_title, 1);
    headerLayout->addWidget(m_options);

    m_model = new TElementListModel(this);
    m_view = new TElementListView(this);
    m_view->setModel(m_model);
    m_view->setStatusTip(
        QCoreApplication::translate("zandavo::TMainForm", "Click to show an element"));
    // With a custom policy the view emits customContextMenuRequested instead of showing a menu of
    // its own.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The kinds present change only with the rows.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TElementListPanel::CountKinds);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &TElementListPanel::CountKinds);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TElementListPanel::CountKinds);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(m_view, 1);
}

void TElementListPanel::SetTitle(const QString &name, const QString &toolTip)
{
    m_title->setText(name);
    m_title->setToolTip(toolTip);
}

QString TElementListPanel::Title() const { return m_title->text(); }

void TElementListPanel::SetOptionsMenu(QMenu *menu) { m_options->setMenu(menu); }

int TElementListPanel::List(THomologationDossier *dossier)
{
    int activePosition = 0;
    if (dossier) {
        // Searches from the last element down to index 1 and stops at the first match, so the last
        // of equal names wins; element 0 is never tested, so a match there or no match both give
        // 0. Example: names A, B, a with active "A" gives 2.
        for (int i = dossier->Count() - 1; i > 0; --i) {
            if (EqualsNoCase(dossier->Element(i).Name(), dossier->ActiveElement())) {
                activePosition = i;
                break;
            }
        }
    }
    // The rows read the document as they are shown: nothing is made per element.
    m_model->SetDossier(dossier);
    return activePosition;
}

THomologationElement *TElementListPanel::FocusRow(int row)
{
    // A row outside the model gives an invalid index, for which ElementAt returns null, so no
    // selection is touched.
    const QModelIndex index = m_model->index(row);
    THomologationElement *element = m_model->ElementAt(index);
    if (!element)
        return nullptr;
    // Select adds the row to the selection rather than replacing it, and the current index is
    // moved with the same flag.
    m_view->selectionModel()->select(index, QItemSelectionModel::Select);
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select);
    m_view->scrollTo(index);
    return element;
}

THomologationElement *TElementListPanel::FocusedElement() const
{
    return m_model->ElementAt(m_view->currentIndex());
}

bool TElementListPanel::HasFocus() const
{
    QWidget *focus = QApplication::focusWidget();
    // isAncestorOf also counts the in-place caption editor, a descendant of the view, so editing a
    // name still counts as being in the list.
    return focus && (focus == m_view || m_view->isAncestorOf(focus));
}

bool TElementListPanel::ListCondition() const
{
    // With the keyboard elsewhere a current element is enough; inside the list the current row
    // must also come with a selection, so a current row the user has deselected does not count.
    return FocusedElement() && (!HasFocus() || m_view->selectionModel()->hasSelection());
}

void TElementListPanel::CountKinds()
{
    // In one pass: a file may hold 100,000 elements.
    m_kinds.reset();
    const THomologationDossier *listed = m_model->Dossier();
    // The null check in the loop condition leaves the kinds empty when no document is listed.
    for (int i = 0; listed && i < listed->Count(); ++i)
        m_kinds.set(std::size_t(listed->Element(i).Kind()));
}

} // namespace zandavo
