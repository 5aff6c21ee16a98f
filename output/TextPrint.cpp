#include "TextPrint.h"

#include "TFileText.h"

namespace zandavo {

namespace {

constexpr int kMarkLength = 40;
constexpr int kTabWidth = 8; // columns between tab stops

// A painter draws a tab as a small blank; the fixed-pitch text keeps its columns with blanks.
QString ExpandedTabs(const QString &line)
{
    if (!line.contains(QLatin1Char('\t')))
        return line;
    QString out;
    for (const QChar c : line) {
        if (c == QLatin1Char('\t'))
            out.append(QString(kTabWidth - out.size() % kTabWidth, QLatin1Char(' ')));
        else
            out.append(c);
    }
    return out;
}

} // namespace

bool TTextPrint::IsPageBreakMark(const QString &line)
{
    if (line.size() < kMarkLength)
        return false;
    for (int i = 0; i < kMarkLength; ++i)
        if (line.at(i) != QLatin1Char('-'))
            return false;
    return true;
}

void TTextPrint::Print(THomologationPrint &page, const QString &caption,
                       const QStringList &lines) const
{
    page.StartPage(m_options.orientation);
    try {
        page.PrintHeader(caption);
        const double lineHeight = page.TextHeight(m_font) / page.PixelsPerMm();
        const double printableHeight = page.PrintableHeightMm();
        const double x = m_options.marginMm;
        double y = page.PenMm().y();
        const auto continueOnNewPage = [&] {
            page.NewPage();
            if (m_options.repeatHeader) {
                page.PrintHeader(caption);
                y = page.PenMm().y();
            } else {
                y = m_options.marginMm;
            }
        };
        const auto lineFits = [&] {
            if (m_options.pageBreak == pbLineWouldPass)
                return y + lineHeight <= printableHeight;
            return y < printableHeight - m_options.marginMm;
        };
        // A page that holds no line yet takes the next line whatever its height, so that a
        // page too small for one line cannot make an endless run of pages.
        bool pageHasLine = false;
        for (const QString &line : lines) {
            if (m_options.hyphenMarks && IsPageBreakMark(line)) {
                continueOnNewPage();
                pageHasLine = false;
                continue;
            }
            if (pageHasLine && !lineFits())
                continueOnNewPage();
            page.TextOutMm(0, 0, x, y, m_font, ExpandedTabs(line));
            y += lineHeight;
            pageHasLine = true;
        }
        page.MoveToMm(x, y);
    } catch (...) {
        page.EndPage();
        throw;
    }
    page.EndPage();
}

void TTextPrint::Print(THomologationPrint &page, const QString &caption,
                       const std::vector<std::string> &cp1252Lines) const
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(cp1252Lines.size()));
    for (const std::string &line : cp1252Lines)
        lines.append(TFileText::ToDisplay(line));
    Print(page, caption, lines);
}

} // namespace zandavo
