#include "TOfficialsGrid.h"

#include <QComboBox>
#include <QLineEdit>

namespace zandavo {

void TOfficialsGrid::cut() { SendToCellEditor("cut"); }

void TOfficialsGrid::copy() { SendToCellEditor("copy"); }

void TOfficialsGrid::paste() { SendToCellEditor("paste"); }

void TOfficialsGrid::SendToCellEditor(const char *request)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    if (!indexWidget(current))
        edit(current);
    QWidget *editor = indexWidget(current);
    // A drop-down with a text box takes the text commands in its text box; a pick list has none.
    if (auto *box = qobject_cast<QComboBox *>(editor))
        editor = box->lineEdit();
    if (auto *text = qobject_cast<QLineEdit *>(editor))
        QMetaObject::invokeMethod(text, request);
}

} // namespace zandavo
