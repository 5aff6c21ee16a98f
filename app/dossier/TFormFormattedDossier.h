#pragma once

#include "TFormElement.h"

class QScrollArea;

namespace zandavo {

// The editor of a formatted dossier: a form laid out by a format file in the program's or the
// data folders. Its fields are read-only; the element's lines are kept as they are.
class TFormFormattedDossier : public TFormElement
{
    Q_OBJECT

public:
    TFormFormattedDossier(THomologationElement *element, QWidget *pane);

    void LoadFromLines(const std::vector<std::string> &lines) override;

    QScrollArea *ScrollBox() const { return m_scrollBox; }
    // The widget that holds the form's controls; empty when no format file was found.
    QWidget *Form() const { return m_form; }
    // The format file read, or empty.
    QString FormatFilePath() const { return m_formatFilePath; }

    // Where the format file a stored "FormatFile" value names is: only its file name counts,
    // looked up in the program's folder, then the data folder and its discipline folders. Empty
    // when it is in none of them.
    QString FindFormatFile(const std::string &storedValue) const;

private:
    void BuildForm();

    QScrollArea *m_scrollBox;
    QWidget *m_form = nullptr;
    QString m_formatFilePath;
    std::vector<std::string> m_formatLines;
};

} // namespace zandavo
