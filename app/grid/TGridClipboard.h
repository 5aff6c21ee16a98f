#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zandavo {

// The clipboard text of a range of grid cells, in both directions. Several cells travel as rows
// separated by CR LF and cells separated by TAB, each cell in double quotes; spreadsheets read and
// write the same text.
class TGridClipboard
{
public:
    // One cell gives its text unchanged; several cells give the quoted block.
    static QString FormatCells(const QList<QStringList> &rows);

    struct TPasteBlock {
        // A single value goes into every selected cell.
        bool singleValue = false;
        QString value;
        // Otherwise: rows of fields written from the selection's top-left cell.
        QList<QStringList> rows;
    };

    static TPasteBlock ParsePaste(const QString &text);

    // Text without TAB, CR or LF that is not enclosed in double quotes.
    static bool IsPlainValue(const QString &text);
};

} // namespace zandavo
