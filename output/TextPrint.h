#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "HomologationPrint.h"

namespace zandavo {

// Text printed line by line in one font, as it stands: notes and the dossier and notice texts.
// Lines are never wrapped or cut; a line wider than the page runs off its right edge.
class TTextPrint
{
public:
    // When the next line starts a new page.
    enum TPageBreak : std::uint8_t {
        pbLineWouldPass,   // the next line's bottom would pass the printable height (notes)
        pbTopReachesMargin // the next line would start at or below the printable height less
                           // the margin (dossier and notice)
    };

    struct TOptions
    {
        double marginMm = 12; // left margin; also the bottom margin of pbTopReachesMargin
        TPageBreak pageBreak = pbLineWouldPass;
        bool repeatHeader = true; // continuation pages: the page header again; otherwise the
                                  // first line stands marginMm below the top of the printable area
        bool hyphenMarks = false; // a line whose first 40 characters are hyphens starts a new
                                  // page and is not printed
        TPageOrientation orientation = TPageOrientation::Portrait;
    };

    // The note's print: 12 mm margin, header on every page, break when a line would not fit.
    static TOptions NoteOptions() { return {}; }
    // The dossier and notice print: 10 mm margins, hyphen marks, continuation pages without header.
    static TOptions DossierOptions()
    {
        return {10, pbTopReachesMargin, false, true, TPageOrientation::Portrait};
    }

    TTextPrint(const QFont &font, TOptions options) : m_font{font, Qt::black}, m_options(options) {}

    // Starts a page with the header titled caption, prints the lines and ends the last page (also
    // when drawing fails). The pen is left under the last line.
    void Print(THomologationPrint &page, const QString &caption, const QStringList &lines) const;
    // The same with lines of Windows-1252 bytes, as an element stores them.
    void Print(THomologationPrint &page, const QString &caption,
               const std::vector<std::string> &cp1252Lines) const;

    // Whether a line is the forced page-break mark.
    static bool IsPageBreakMark(const QString &line);

private:
    TPrintFont m_font;
    TOptions m_options;
};

} // namespace zandavo
