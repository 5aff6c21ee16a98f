#pragma once

#include "TFormElement.h"

class QLabel;
class QPlainTextEdit;

namespace zandavo {

// The editor of a note: a free text kept line by line in the element, shown in a fixed-pitch
// font without wrapping, with the element's name above it.
class TFormNote : public TFormElement
{
    Q_OBJECT

public:
    TFormNote(THomologationElement *element, QWidget *pane);

    void LoadFromLines(const std::vector<std::string> &lines) override;
    void SaveToLines(std::vector<std::string> &lines) override;
    void ImportFile(const QString &fileName) override;
    void ScaleZoom(long double ratio) override;
    void PrintTo(THomologationPrint &page) override;

    QPlainTextEdit *MemoNote() const { return m_memoNote; }
    QLabel *LabelNoteName() const { return m_labelNoteName; }
    // The text's lines as shown.
    QStringList TextLines() const;

private:
    void MemoNoteChange();

    QLabel *m_labelNoteName;
    QPlainTextEdit *m_memoNote;
};

} // namespace zandavo
