/*
 * Shows an element too large for its editor. IsLarge decides this from the element's size hint
 * alone, whatever its kind. The constructor writes a notice with the element's name, its size and
 * both limits, then loads only the first kShownBytes of its content into a read-only, non-wrapping
 * view.
 */
#include "TLargeNoteView.h"

#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "HomologationElement.h"
#include "NotePrint.h"
#include "TFileText.h"

namespace zandavo {

bool TLargeNoteView::IsLarge(const THomologationElement &element)
{
    // Any kind: a dossier form's memos take a text apart as a note does, and no editor answers
    // quickly on a text this large.
    return element.SectionSizeHint() > kEditableBytes;
}

TLargeNoteView::TLargeNoteView(THomologationElement *element, QWidget *pane)
    : TFormElement(element, pane), m_notice(new QLabel(this)), m_text(new QPlainTextEdit(this))
{
    // The sizes in the notice are formatted in the default locale's number style and units.
    const QLocale locale;
    m_notice->setObjectName(QStringLiteral("LargeNoteNotice"));
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    m_notice->setText(
        tr("%1 holds %2, more than an editor takes (%3): it is shown read-only as stored, its "
           "first %4. It is saved and printed whole.")
            .arg(TFileText::ToDisplay(element->Name()),
                 locale.formattedDataSize(qint64(element->SectionSizeHint())),
                 locale.formattedDataSize(qint64(kEditableBytes)),
                 locale.formattedDataSize(qint64(kShownBytes))));
    m_text->setObjectName(QStringLiteral("LargeNoteText"));
    m_text->setReadOnly(true);
    // The same 13-pixel note font as the note editor.
    m_text->setFont(NoteFont(13));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QString shown = TFileText::ToDisplay(element->ContentPrefix(kShownBytes));
    // CR LF pairs in the stored text become single newlines for the view; the shown prefix may end
    // partway through a line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text->setPlainText(shown);

    auto *layout = new QVBoxLayout(this);
    const int gap = m_notice->fontMetrics().height() / 3;
    layout->setContentsMargins(gap, gap, gap, gap);
    layout->setSpacing(gap);
    layout->addWidget(m_notice);
    layout->addWidget(m_text, 1);
}

} // namespace zandavo
