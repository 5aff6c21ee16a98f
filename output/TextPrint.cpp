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

QStringList TTextPrint::WrappedRows(const QString &line, int width,
                                    const std::function<int(const QString &)> &textWidth,
                                    bool hangingIndent)
{
    if (textWidth(line) <= width)
        return {line};
    const auto firstNonBlank = [](const QString &text) {
        qsizetype i = 0;
        while (i < text.size() && text.at(i) == QLatin1Char(' '))
            ++i;
        return i;
    };
    QString indent(firstNonBlank(line) + 2, QLatin1Char(' '));
    if (!hangingIndent || textWidth(indent) > width / 2)
        indent.clear();
    QStringList rows;
    QString prefix;
    QString rest = line;
    while (!rest.isEmpty()) {
        if (textWidth(prefix + rest) <= width) {
            rows << prefix + rest;
            break;
        }
        // The most characters of rest that fit after the prefix; at least one, so that a
        // page narrower than a character still moves on.
        qsizetype low = 1, high = rest.size();
        while (low < high) {
            const qsizetype mid = (low + high + 1) / 2;
            if (textWidth(prefix + rest.left(mid)) <= width)
                low = mid;
            else
                high = mid - 1;
        }
        qsizetype cut = low;
        const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), low);
        if (blank > firstNonBlank(rest))
            cut = blank;
        QString row = prefix + rest.left(cut);
        while (row.endsWith(QLatin1Char(' ')))
            row.chop(1);
        rows << row;
        rest = rest.mid(cut);
        rest.remove(0, firstNonBlank(rest));
        prefix = indent;
    }
    return rows;
}

void TTextPrint::Print(THomologationPrint &page, const QString &caption,
                       const QStringList &lines) const
{
    page.StartPage(m_options.orientation);
    try {
        page.PrintHeader(caption);
        const double lineHeight = page.TextHeight(m_font) / page.PixelsPerMm();
        const double x = m_options.marginMm;
        // TextOutMm writes one pixel right of x.
        const int width =
            page.XPixels(page.PrintableWidthMm() - m_options.marginMm) - page.XPixels(x) - 2;
        const auto textWidth = [&](const QString &text) { return page.TextWidth(m_font, text); };
        const auto isMark = [&](const QString &line) {
            return m_options.hyphenMarks && IsPageBreakMark(line);
        };
        std::vector<QStringList> rows;
        rows.reserve(std::size_t(lines.size()));
        for (const QString &line : lines)
            rows.push_back(isMark(line) ? QStringList()
                                        : WrappedRows(ExpandedTabs(line), width, textWidth));
        const auto isText = [&](qsizetype i) {
            return i >= 0 && i < lines.size() && !isMark(lines[i]) && !lines[i].trimmed().isEmpty();
        };
        // The rows a line needs on its page: the first line of a block takes the two lines after
        // it along.
        const auto rowsKeptTogether = [&](qsizetype i) {
            qsizetype count = rows[std::size_t(i)].size();
            if (isText(i) && !isText(i - 1))
                for (qsizetype k = i + 1; k <= i + 2 && isText(k); ++k)
                    count += rows[std::size_t(k)].size();
            return count;
        };

        double y = page.PenMm().y();
        const auto continueOnNewPage = [&] {
            page.NewPage();
            page.PrintHeader(caption);
            y = page.PenMm().y();
        };
        // A page that holds no line yet takes the next line whatever its height, so that a
        // page too small for one line cannot make an endless run of pages.
        bool pageHasLine = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (isMark(lines[i])) {
                continueOnNewPage();
                pageHasLine = false;
                continue;
            }
            if (pageHasLine && y + double(rowsKeptTogether(i)) * lineHeight > page.BodyBottomMm()) {
                continueOnNewPage();
                pageHasLine = false;
            }
            for (const QString &row : rows[std::size_t(i)]) {
                if (pageHasLine && y + lineHeight > page.BodyBottomMm())
                    continueOnNewPage();
                page.TextOutMm(0, 0, x, y, m_font, row);
                y += lineHeight;
                pageHasLine = true;
            }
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
