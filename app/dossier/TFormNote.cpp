/*
 * Edits a note as plain text. LoadFromLines fills the memo with the element's lines joined by
 * newlines, SaveToLines splits the memo's text back into lines converted for the file, and
 * ImportFile decodes a file and goes through LoadFromLines. Every user edit marks the form
 * modified through textChanged, while loading blocks that signal and puts back the earlier flag.
 * Characters the file cannot store are refused as they are typed, with an error naming the note.
 */
#include "TFormNote.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "FileBytes.h"
#include "LineText.h"
#include "NotePrint.h"
#include "TBusyCursor.h"
#include "TFileText.h"
#include "TStorableTextGuard.h"
#include "dialogs/TDialogs.h"

namespace zandavo {

namespace {

constexpr int kTextPixelSize = 13;
constexpr int kHeadingPixelSize = 11;

} // namespace

TFormNote::TFormNote(THomologationElement *element, QWidget *pane)
    : TFormElement(element, pane), m_labelNoteName(new QLabel(this)),
      m_memoNote(new QPlainTextEdit(this))
{
    QFont heading(QStringLiteral("Tahoma"));
    heading.setStyleHint(QFont::SansSerif);
    heading.setPixelSize(kHeadingPixelSize);
    heading.setBold(true);
    m_labelNoteName->setFont(heading);
    // The name is the user's text, never markup.
    m_labelNoteName->setObjectName(QStringLiteral("LabelNoteName"));
    m_labelNoteName->setTextFormat(Qt::PlainText);

    m_memoNote->setObjectName(QStringLiteral("MemoNote"));
    m_memoNote->setFont(NoteFont(kTextPixelSize));
    m_memoNote->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memoNote->setWordWrapMode(QTextOption::NoWrap);
    // The Tab key inserts a tab into the text instead of moving the focus.
    m_memoNote->setTabChangesFocus(false);
    m_memoNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memoNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A tab stop of eight characters, as the print lays tabs out.
    m_memoNote->setTabStopDistance(8 * QFontMetricsF(m_memoNote->font()).horizontalAdvance(' '));

    auto *layout = new QVBoxLayout(this);
    // Margins and spacing are a third of the heading's line height, so they follow its font.
    const int gap = m_labelNoteName->fontMetrics().height() / 3;
    layout->setContentsMargins(gap, gap, gap, gap);
    layout->setSpacing(gap);
    layout->addWidget(m_labelNoteName);
    layout->addWidget(m_memoNote, 1);

    connect(TStorableTextGuard::Guard(m_memoNote), &TStorableTextGuard::Refused, this,
            [this](const QString &character) {
                Dialogs().ShowError(TFileText::RefusalMessage(tr("The note"), character));
            });
    connect(m_memoNote, &QPlainTextEdit::textChanged, this, &TFormNote::MemoNoteChange);
}

void TFormNote::LoadFromLines(const std::vector<std::string> &lines)
{
    TFormElement::LoadFromLines(lines);
    // Read after the base load: the blocker keeps setPlainText from firing textChanged, and
    // SetModified restores the flag the base load left.
    const bool modified = GetModified();
    {
        const QSignalBlocker blocker(m_memoNote);
        m_memoNote->setPlainText(TFileText::ToDisplay(lines).join(QLatin1Char('\n')));
    }
    SetModified(modified);
    // Without an element, the name label keeps its earlier text.
    if (Element())
        m_labelNoteName->setText(TFileText::ToDisplay(Element()->Name()));
}

QStringList TFormNote::TextLines() const
{
    const QString text = m_memoNote->toPlainText();
    // An empty memo gives no lines rather than one empty line; a trailing newline gives a last
    // empty line, so "a\nb\n" yields "a", "b", "".
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TFormNote::SaveToLines(std::vector<std::string> &lines)
{
    std::vector<std::string> stored;
    for (const QString &line : TextLines())
        stored.push_back(TFileText::ToFile(line, tr("The note")));
    lines = std::move(stored);
    TFormElement::SaveToLines(lines);
}

void TFormNote::ImportFile(const QString &fileName)
{
    const std::string bytes = ReadFileBytes(fileName.toStdString());
    // Goes through the load path, so the modified flag ends as LoadFromLines leaves it.
    LoadFromLines(SplitLines(DecodeText(bytes).text));
}

void TFormNote::ScaleZoom(long double ratio)
{
    TFormElement::ScaleZoom(ratio);
    // The text area lays its lines out anew for the new font.
    m_memoNote->updateGeometry();
    m_memoNote->viewport()->update();
}

void TFormNote::PrintTo(THomologationPrint &page)
{
    // The busy cursor lasts for the print and is restored when busy leaves scope.
    TBusyCursor busy;
    // Without an element, the note prints with an empty caption.
    PrintNote(page, Element() ? TFileText::ToDisplay(Element()->ElementCaption()) : QString(),
              TextLines());
}

void TFormNote::MemoNoteChange() { SetModified(true); }

} // namespace zandavo
