#include "OfficialsPrint.h"

#include <QCoreApplication>

#include <array>

#include "HomologationPrint.h"
#include "TFileText.h"
#include "TextPrint.h"

namespace zandavo {

namespace {

constexpr double kLeftMm = 12;
constexpr double kRuleLengthMm = 186;
constexpr double kCellGapMm = 1; // between a text and the next column

struct TReportColumn {
    const char *heading;
    double headingMm; // from the left margin
    double dataMm;    // negative: no data (the signature)
};

constexpr double kSmallestPoints = 7; // a cell's text wraps rather than being made smaller

// "Country" stands 4 mm left of the codes below it. The region and the licence id have a column
// each.
constexpr std::array<TReportColumn, 10> kColumns{{
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Position"), 0, 0},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Official name"), 34, 34},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Country"), 72, 76},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Qual."), 86, 86},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Region"), 97, 97},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "License/Id"), 112, 112},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Slalom"), 131, 131},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Tricks"), 144, 144},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Jump"), 156, 156},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Signature"), 166, -1},
}};

// The position groups' names in group order, listed for the translation files (a test keeps them
// equal to the document's table).
constexpr std::array<const char *, kPositionGroupCount> kPositionNames = {
    QT_TRANSLATE_NOOP("OfficialPosition", "Chief Judge"),
    QT_TRANSLATE_NOOP("OfficialPosition", "Assistant Chief Judge"),
    QT_TRANSLATE_NOOP("OfficialPosition", "Homologator"),
    QT_TRANSLATE_NOOP("OfficialPosition", "Assistant Homologator"),
    QT_TRANSLATE_NOOP("OfficialPosition", "Technical Officer"),
    QT_TRANSLATE_NOOP("OfficialPosition", "Operation officer"),
    QT_TRANSLATE_NOOP("OfficialPosition", "Calculator"),
    QT_TRANSLATE_NOOP("OfficialPosition", "Assistant Calculator"),
    QT_TRANSLATE_NOOP("OfficialPosition", "Judges"),
    QT_TRANSLATE_NOOP("OfficialPosition", "Chief Driver"),
    QT_TRANSLATE_NOOP("OfficialPosition", "Drivers"),
    QT_TRANSLATE_NOOP("OfficialPosition", "Video Trick Timers"),
    QT_TRANSLATE_NOOP("OfficialPosition", "Computer Operators"),
    QT_TRANSLATE_NOOP("OfficialPosition", "Video Operators"),
    QT_TRANSLATE_NOOP("OfficialPosition", "Cable Operators"),
    QT_TRANSLATE_NOOP("OfficialPosition", "Safety director"),
};

// A stored yes or no of an event column as the report shows it.
QString EventText(const std::string &stored)
{
    if (stored == "Yes")
        return QCoreApplication::translate("zandavo::OfficialsPrint", "Yes");
    if (stored == "No")
        return QCoreApplication::translate("zandavo::OfficialsPrint", "No");
    return TFileText::ToDisplay(stored);
}

TPrintFont Arial(double points, bool bold)
{
    TPrintFont font{ArialFont(points)};
    font.font.setBold(bold);
    return font;
}

// The texts of a named row, column by column (the signature column empty); the position name
// only where withPosition.
std::array<QString, kColumns.size()> RowTexts(const TOfficialRow &row, bool withPosition)
{
    return {withPosition ? PositionGroupName(PositionGroup(row.Group()).name) : QString(),
            TFileText::ToDisplay(row.PrintedName()),
            TFileText::ToDisplay(row[ocCountry].substr(0, 3)),
            TFileText::ToDisplay(QualificationCodeOf(row[ocQualification])),
            TFileText::ToDisplay(row[ocRegion]),
            TFileText::ToDisplay(row[ocOfficialId]),
            EventText(row[ocSlalom]),
            EventText(row[ocTricks]),
            EventText(row[ocJump]),
            QString()};
}

class TReport
{
public:
    TReport(THomologationPrint &page, const QString &caption) : page_(page), caption_(caption) {}

    void Print(const std::vector<TOfficialRow> &rows)
    {
        page_.StartPage(TPageOrientation::Portrait);
        page_.PrintHeader(caption_);
        y_ = page_.YPixels(page_.PenMm().y());
        Title();
        Headings();
        for (const TOfficialRow &row : rows)
            Row(row);
        page_.MoveToMm(kLeftMm, Mm(y_));
    }

private:
    double Mm(int pixels) const { return pixels / page_.PixelsPerMm(); }
    int Height(const TPrintFont &font) const { return page_.TextHeight(font); }

    void Write(double xMm, const TPrintFont &font, const QString &text)
    {
        page_.TextOutMm(0, 0, kLeftMm + xMm, Mm(y_), font, text);
    }

    // A line of the statement, broken where it would run past the table's rule (a longer
    // translation); the line after it starts below.
    void WriteStatement(const TPrintFont &font, const QString &text)
    {
        const QStringList rows = TTextPrint::WrappedRows(
            text, page_.XPixels(kLeftMm + kRuleLengthMm) - page_.XPixels(kLeftMm) - 2,
            [&](const QString &t) { return page_.TextWidth(font, t); }, false);
        for (const QString &row : rows) {
            Write(0, font, row);
            y_ += Height(font);
        }
    }

    // The lines of a cell's text in its font: made smaller where it would reach the next
    // column, down to kSmallestPoints, then wrapped.
    std::pair<TPrintFont, QStringList> CellLines(double xMm, double nextMm, const TPrintFont &font,
                                                 const QString &text) const
    {
        const double room = nextMm - xMm - kCellGapMm;
        TPrintFont fitted = page_.FittedFont(font, text, room);
        if (fitted.font.pointSizeF() >= kSmallestPoints)
            return {fitted, {text}};
        fitted.font.setPointSizeF(kSmallestPoints);
        return {fitted, TTextPrint::WrappedRows(
                            text, page_.XPixels(room) - 2,
                            [&](const QString &t) { return page_.TextWidth(fitted, t); }, false)};
    }

    // Writes a cell at the current line; returns its height in pixels.
    int WriteCell(double xMm, double nextMm, const TPrintFont &font, const QString &text)
    {
        const auto [fitted, lines] = CellLines(xMm, nextMm, font, text);
        const int h = Height(fitted);
        for (qsizetype i = 0; i < lines.size(); ++i)
            page_.TextOutMm(0, 0, kLeftMm + xMm, Mm(y_ + int(i) * h), fitted, lines[i]);
        return int(lines.size()) * h;
    }

    void Title()
    {
        const TPrintFont title = Arial(16, true);
        Write(0, title,
              QCoreApplication::translate("zandavo::OfficialsPrint",
                                          "CHIEF JUDGE and OFFICIALS REPORT"));
        y_ += 2 * Height(title);
        const TPrintFont statement = Arial(14, false);
        WriteStatement(statement, QCoreApplication::translate(
                                      "zandavo::OfficialsPrint",
                                      "Chief Judge and panel Officials to subscribe:"));
        WriteStatement(statement, QCoreApplication::translate(
                                      "zandavo::OfficialsPrint",
                                      "\"I certify compliance with all IWWF and E&A Rules "
                                      "governing the competition."));
        WriteStatement(statement, QCoreApplication::translate(
                                      "zandavo::OfficialsPrint",
                                      "I am satisfied with the conduct of the event.\""));
        y_ += Height(statement);
    }

    void Headings()
    {
        const TPrintFont bold = Arial(10, true);
        const int h = Height(bold);
        int height = h;
        for (std::size_t i = 0; i < kColumns.size(); ++i)
            height =
                std::max(height, WriteCell(kColumns[i].headingMm,
                                           i + 1 < kColumns.size() ? kColumns[i + 1].headingMm
                                                                   : kRuleLengthMm,
                                           bold,
                                           QCoreApplication::translate("zandavo::OfficialsPrint",
                                                                       kColumns[i].heading)));
        y_ += height + h / 2;
        lastGroup_ = -1; // a group continued on this page names its position again
    }

    // The data column's right limit: the next data column, or the signature's heading.
    static double NextDataMm(std::size_t i)
    {
        return kColumns[i + 1].dataMm >= 0 ? kColumns[i + 1].dataMm : kColumns[i + 1].headingMm;
    }

    void Row(const TOfficialRow &row)
    {
        const TPrintFont font = Arial(10, false);
        const int h = Height(font);
        const bool named = !row.PrintedName().empty();
        // The position stands on the group's first printed row (not the group's first row of
        // the list, which may be empty) and again on a new page.
        auto texts = RowTexts(row, row.Group() != lastGroup_);
        int textHeight = h;
        for (std::size_t i = 0; i + 1 < kColumns.size(); ++i)
            textHeight = std::max(
                textHeight,
                int(CellLines(kColumns[i].dataMm, NextDataMm(i), font, texts[i]).second.size())
                    * Height(Arial(kSmallestPoints, false)));
        const int rowHeight = std::max(2 * h, textHeight + h);
        // A named row that would pass the page's foot continues on a new page.
        if (named && y_ + rowHeight > page_.YPixels(page_.BodyBottomMm())) {
            page_.NewPage();
            page_.PrintHeader(caption_);
            y_ = page_.YPixels(page_.PenMm().y());
            Headings();
            texts = RowTexts(row, true);
        }
        page_.LineMm(kLeftMm, Mm(y_), kLeftMm + kRuleLengthMm, Mm(y_));
        if (!named)
            return; // nothing to sign: the next row is drawn on the same rule
        const int top = y_;
        y_ += h / 2;
        for (std::size_t i = 0; i + 1 < kColumns.size(); ++i)
            WriteCell(kColumns[i].dataMm, NextDataMm(i), font, texts[i]);
        lastGroup_ = row.Group();
        y_ = top + rowHeight;
    }

    THomologationPrint &page_;
    QString caption_;
    int y_ = 0;          // pixels from the top of the printable area
    int lastGroup_ = -1; // the group of the last printed row on this page
};

} // namespace

void PrintOfficialsReport(THomologationPrint &page, const QString &caption,
                          const std::vector<TOfficialRow> &rows)
{
    try {
        TReport(page, caption).Print(rows);
    } catch (...) {
        page.EndPage();
        throw;
    }
    page.EndPage();
}

QString PositionGroupName(std::string_view name)
{
    for (const char *listed : kPositionNames) {
        if (name == listed)
            return QCoreApplication::translate("OfficialPosition", listed);
    }
    return TFileText::ToDisplay(name);
}

} // namespace zandavo
