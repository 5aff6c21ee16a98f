#include "grid/TGridClipboard.h"

namespace zandavo {

namespace {

QString Quoted(const QString &cell)
{
    QString out;
    out.reserve(cell.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : cell) {
        if (c == QLatin1Char('"'))
            out += QLatin1Char('"');
        out += c;
    }
    out += QLatin1Char('"');
    return out;
}

// Splits the block into rows of fields. Quotes are special only at the start of a field (as
// spreadsheets write them), so a lone inch sign inside a value does not swallow the rest.
// Rows end at CR LF, CR or LF outside quotes.
QList<QStringList> SplitBlock(const QString &text)
{
    QList<QStringList> rows;
    QStringList fields;
    QString field;
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool atFieldStart = true;
    while (i < n) {
        const QChar c = text[i];
        if (atFieldStart && c == QLatin1Char('"')) {
            atFieldStart = false;
            ++i;
            while (i < n) {
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            continue;
        }
        if (c == QLatin1Char('\t')) {
            fields << field;
            field.clear();
            atFieldStart = true;
            ++i;
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            fields << field;
            field.clear();
            rows << fields;
            fields.clear();
            atFieldStart = true;
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            ++i;
            continue;
        }
        atFieldStart = false;
        field += c;
        ++i;
    }
    fields << field;
    rows << fields;
    return rows;
}

bool IsEmptyRow(const QStringList &row) { return row.size() == 1 && row.front().isEmpty(); }

} // namespace

bool TGridClipboard::IsPlainValue(const QString &text)
{
    for (QChar c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return false;
    }
    const bool quoted =
        text.size() >= 2 && text.front() == QLatin1Char('"') && text.back() == QLatin1Char('"');
    return !quoted;
}

QString TGridClipboard::FormatCells(const QList<QStringList> &rows)
{
    if (rows.size() == 1 && rows.front().size() == 1)
        return rows.front().front();
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList &row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QString &cell : row)
            cells << Quoted(cell);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QStringLiteral("\r\n"));
}

TGridClipboard::TPasteBlock TGridClipboard::ParsePaste(const QString &text)
{
    TPasteBlock block;
    if (IsPlainValue(text)) {
        block.singleValue = true;
        block.value = text;
        return block;
    }
    QString body = text;
    while (!body.isEmpty()
           && (body.back() == QLatin1Char('\r') || body.back() == QLatin1Char('\n')))
        body.chop(1);
    if (IsPlainValue(body)) {
        block.rows << QStringList{body};
        return block;
    }
    block.rows = SplitBlock(body);
    // Empty lines at the end carry no cells; an empty line inside the block is an empty cell of a
    // one-column block and keeps its place, like an empty field inside a row.
    while (!block.rows.isEmpty() && IsEmptyRow(block.rows.back()))
        block.rows.removeLast();
    return block;
}

} // namespace zandavo
