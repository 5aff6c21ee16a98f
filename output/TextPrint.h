#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

#include "HomologationPrint.h"

namespace zandavo {

// Text printed line by line in one font: notes and the dossier and notice texts. A line wider
// than the page is wrapped at a blank (or within a word wider than the line) and continues on the
// next lines with a hanging indent; the text itself is not changed. The first line of a block
// (after an empty line) is kept with the two lines after it, so that a heading never ends a page.
// Continuation pages repeat the page header.
class TTextPrint
{
public:
    struct TOptions {
        double marginMm = 12;     // left and right margin
        bool hyphenMarks = false; // a line whose first 40 characters are hyphens starts a new
                                  // page and is not printed
        TPageOrientation orientation = TPageOrientation::Portrait;
    };

    // The note's print: 12 mm margins.
    static TOptions NoteOptions() { return {}; }
    // The dossier and notice print: 10 mm margins, hyphen marks.
    static TOptions DossierOptions() { return {10, true, TPageOrientation::Portrait}; }

    TTextPrint(const QFont &font, TOptions options) : m_font{font, Qt::black}, m_options(options) {}

    // Starts a page with the header titled caption, prints the lines and ends the last page (also
    // when drawing fails). The pen is left under the last line.
    void Print(THomologationPrint &page, const QString &caption, const QStringList &lines) const;
    // The same with lines of Windows-1252 bytes, as an element stores them.
    void Print(THomologationPrint &page, const QString &caption,
               const std::vector<std::string> &cp1252Lines) const;

    // Whether a line is the forced page-break mark.
    static bool IsPageBreakMark(const QString &line);

    // The printed rows of a line at most width pixels wide as measured by textWidth: cut at the
    // last blank that lets a row fit (inside a word when none does), continuation rows indented
    // by the line's own indent and two more characters (unless hangingIndent is false). Nothing
    // is dropped but the blanks a row ends at.
    static QStringList WrappedRows(const QString &line, int width,
                                   const std::function<int(const QString &)> &textWidth,
                                   bool hangingIndent = true);

private:
    TPrintFont m_font;
    TOptions m_options;
};

} // namespace zandavo
