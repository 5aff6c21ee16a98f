#pragma once

#include <QCompleter>

class QComboBox;

namespace zandavo {

// Editable drop-down lists whose completer is made when the list first takes the focus. Given a
// line edit without a completer, QComboBox makes one at once and fills it from the choices: the
// most of making an editable list, and most lists of a form are never typed in. Until its first
// focus such a list's line edit holds an empty stand-in, shared by the lists of a window, that
// completes nothing (typing needs the focus).
class TLateCompleter
{
public:
    // As setEditable(true) makes the list editable, but with the stand-in, and without making the
    // drop-down list (made when first needed, with the delegate of an editable list, as Qt does).
    // A list's model is set before: QComboBox hands a new model to the completer it holds.
    static void MakeEditable(QComboBox *list);
    // The completer QComboBox would have made (case-insensitive, over the list's choices), in the
    // given mode, made now if the list still holds the stand-in.
    static QCompleter *OwnCompleter(QComboBox *list,
                                    QCompleter::CompletionMode mode = QCompleter::InlineCompletion);
};

} // namespace zandavo
