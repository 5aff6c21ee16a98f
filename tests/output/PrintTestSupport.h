#pragma once

// Shared pieces of the print tests: a private folder, PDF page sizes read back with poppler's
// pdfinfo, and the items a page model recorded.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <vector>

#include "HomologationPrint.h"

namespace zandavo::test {

struct TPdfPage {
    double width = 0; // points
    double height = 0;
};

// The pages of a PDF file as pdfinfo reports them; empty when the file is not a PDF.
inline std::vector<TPdfPage> PdfPages(const QString &fileName)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                           QStringLiteral("-l"), QStringLiteral("9999"), fileName});
    info.waitForFinished(30000);
    std::vector<TPdfPage> pages;
    if (info.exitCode() != 0)
        return pages;
    static const QRegularExpression size(
        QStringLiteral("Page +\\d+ size: +([0-9.]+) x ([0-9.]+) pts"));
    const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
    for (auto it = size.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return pages;
}

// The text of pages first..last (1-based) of a PDF file, laid out as on the page.
inline QString PdfText(const QString &fileName, int first = 1, int last = 9999)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(first),
                QStringLiteral("-l"), QString::number(last), fileName, QStringLiteral("-")});
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

inline std::vector<TPrintItem> ItemsOfKind(const std::vector<TPrintItem> &items,
                                           TPrintItem::TKind kind, int page = 0)
{
    std::vector<TPrintItem> out;
    for (const TPrintItem &item : items)
        if (item.kind == kind && (page == 0 || item.page == page))
            out.push_back(item);
    return out;
}

inline int PageCountOf(const std::vector<TPrintItem> &items)
{
    return static_cast<int>(ItemsOfKind(items, TPrintItem::ikPage).size());
}

} // namespace zandavo::test
