#pragma once

#include "TFormElement.h"

class QLabel;
class QPlainTextEdit;

namespace zandavo {

// What the window shows of an element too large to edit (a note, or a dossier form with a huge
// memo): a notice and its beginning, read-only. The element keeps its lines as read (they are never
// taken apart into an editor), so it is saved and printed whole, and the window stays responsive
// however large the text is.
class TLargeNoteView : public TFormElement
{
    Q_OBJECT

public:
    // Larger elements are shown here rather than in their editor.
    static constexpr std::size_t kEditableBytes = 8 * 1024 * 1024;
    // How much of the note is shown.
    static constexpr std::size_t kShownBytes = 256 * 1024;

    static bool IsLarge(const THomologationElement &element);

    TLargeNoteView(THomologationElement *element, QWidget *pane);

    QLabel *Notice() const { return m_notice; }
    QPlainTextEdit *Text() const { return m_text; }

private:
    QLabel *m_notice;
    QPlainTextEdit *m_text;
};

} // namespace zandavo
