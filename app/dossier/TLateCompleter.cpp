#include "TLateCompleter.h"

#include <QComboBox>
#include <QLineEdit>

namespace zandavo {

namespace {

const QString kStandInName = QStringLiteral("TLateCompleterStandIn");

QCompleter *StandIn(QWidget *window)
{
    if (auto *found = window->findChild<QCompleter *>(kStandInName, Qt::FindDirectChildrenOnly))
        return found;
    auto *standIn = new QCompleter(window);
    standIn->setObjectName(kStandInName);
    // As the lists' own: choices match without regard to case, and no list pops up (asked for its
    // popup when it is replaced, an inline completer makes none).
    standIn->setCaseSensitivity(Qt::CaseInsensitive);
    standIn->setCompletionMode(QCompleter::InlineCompletion);
    return standIn;
}

} // namespace

void TLateCompleter::MakeEditable(QComboBox *list)
{
    if (list->isEditable())
        return;
    auto *line = new QLineEdit(list);
    line->setPalette(list->palette());
    line->setCompleter(StandIn(list->window()));
    list->setLineEdit(line);
}

QCompleter *TLateCompleter::OwnCompleter(QComboBox *list, QCompleter::CompletionMode mode)
{
    QCompleter *completer = list->completer();
    if (completer && completer->objectName() == kStandInName) {
        // The completer setLineEdit makes.
        completer = new QCompleter(list->model(), list->lineEdit());
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(mode);
        completer->setCompletionColumn(list->modelColumn());
        list->setCompleter(completer);
    }
    return completer;
}

} // namespace zandavo
