#pragma once

#include <QComboBox>

class QCompleter;

namespace zandavo {

// A drop-down list of a dossier form. Making a form stays quick with a page of them:
// - its list opens as wide as its widest choice, measured when it opens (a country list holds
//   two hundred);
// - it is sized from its minimum contents length as AdjustToMinimumContentsLengthWithIcon sizes
//   a box, without that policy (setting it makes the drop-down list at once);
// - a box that takes typed text (SetTypable) is editable from the start, with its line edit, but
//   makes its completer (the one Qt would make) when it first takes the focus, and its drop-down
//   list when first needed, as Qt does.
class TDossierChoiceBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TDossierChoiceBox(QWidget *parent) : QComboBox(parent) {}

    // Editable, as setEditable(true) makes it, with its completer made on its first focus.
    void SetTypable();
    // The completer typing uses, made now if the box has not had the focus yet.
    QCompleter *TypingCompleter();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    bool event(QEvent *event) override;
};

} // namespace zandavo
