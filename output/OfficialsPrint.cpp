#include "OfficialsPrint.h"

#include <QCoreApplication>

#include <array>

#include "HomologationPrint.h"
#include "TFileText.h"

namespace zandavo {

namespace {

constexpr double kLeftMm = 12;
constexpr double kRuleLengthMm = 186;
constexpr double kCellGapMm = 1; // between a text and the next column

struct TReportColumn
{
    const char *heading;
    double headingMm; // from the left margin
    double dataMm;    // negative: no data (the signature)
};

// "Country" stands 6 mm left of the codes below it; the region prints under "License/Id".
constexpr std::array<TReportColumn, 9> kColumns{{
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Position"), 0, 0},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Official name"), 36, 36},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Country"), 74, 80},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Qual."), 92, 92},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "License/Id"), 102, 102},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Slalom"), 122, 122},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Tricks"), 134, 134},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Jump"), 146, 146},
    {QT_TRANSLATE_NOOP("zandavo::OfficialsPrint", "Signature"), 162, -1},
}};

TPrintFont Arial(double points, bool bold)
{
    TPrintFont font{ArialFont(points)};
    font.font.setBold(bold);
    return font;
}

// The texts of a named row, column by column (the signature column empty).
std::array<QString, kColumns.size()> RowTexts(const TOfficialRow &row)
{
    return {TFileText::ToDisplay(row[ocPosition]),
            TFileText::ToDisplay(row.PrintedName()),
            TFileText::ToDisplay(row[ocCountry].substr(0, 3)),
            TFileText::ToDisplay(QualificationCodeOf(row[ocQualification])),
            TFileText::ToDisplay(row[ocRegion]),
            TFileText::ToDisplay(row[ocSlalom]),
            TFileText::ToDisplay(row[ocTricks]),
            TFileText::ToDisplay(row[ocJump]),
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

    // A cell's text, smaller where it would reach the next column.
    void WriteCell(double xMm, double nextMm, const TPrintFont &font, const QString &text)
    {
        page_.TextOutMmFitted(0, 0, kLeftMm + xMm, Mm(y_), font, text,
                              nextMm - xMm - kCellGapMm);
    }

    void Title()
    {
        const TPrintFont title = Arial(16, true);
        Write(0, title,
              QCoreApplication::translate("zandavo::OfficialsPrint",
                                          "CHIEF JUDGE and OFFICIALS REPORT"));
        y_ += 2 * Height(title);
        const TPrintFont statement = Arial(14, false);
        const int h = Height(statement);
        Write(0, statement,
              QCoreApplication::translate("zandavo::OfficialsPrint",
                                          "Chief Judge and panel Officials to subscribe:"));
        y_ += h;
        Write(0, statement,
              QCoreApplication::translate(
                  "zandavo::OfficialsPrint",
                  "\"I certify compliance with all IWWF and E&A Rules governing the "
                  "competition."));
        y_ += h;
        Write(0, statement,
              QCoreApplication::translate("zandavo::OfficialsPrint",
                                          "I am satisfied with the conduct of the event.\""));
        y_ += 2 * h;
    }

    void Headings()
    {
        const TPrintFont bold = Arial(10, true);
        const int h = Height(bold);
        for (std::size_t i = 0; i < kColumns.size(); ++i)
            WriteCell(kColumns[i].headingMm,
                      i + 1 < kColumns.size() ? kColumns[i + 1].headingMm : kRuleLengthMm, bold,
                      QCoreApplication::translate("zandavo::OfficialsPrint",
                                                  kColumns[i].heading));
        y_ += 3 * h / 2;
    }

    void Row(const TOfficialRow &row)
    {
        const TPrintFont font = Arial(10, false);
        const int h = Height(font);
        const int rowHeight = 2 * h;
        const bool named = !row.PrintedName().empty();
        // A named row that would pass the page's foot continues on a new page.
        if (named && y_ + rowHeight > page_.PrintableHeightPixels()) {
            page_.NewPage();
            page_.PrintHeader(caption_);
            y_ = page_.YPixels(page_.PenMm().y());
            Headings();
        }
        page_.LineMm(kLeftMm, Mm(y_), kLeftMm + kRuleLengthMm, Mm(y_));
        if (!named)
            return; // nothing to sign: the next row is drawn on the same rule
        const int top = y_;
        y_ += h / 2;
        const auto texts = RowTexts(row);
        for (std::size_t i = 0; i + 1 < kColumns.size(); ++i) {
            // The last data column reaches to the signature's heading.
            const double next =
                kColumns[i + 1].dataMm >= 0 ? kColumns[i + 1].dataMm : kColumns[i + 1].headingMm;
            WriteCell(kColumns[i].dataMm, next, font, texts[i]);
        }
        y_ = top + rowHeight;
    }

    THomologationPrint &page_;
    QString caption_;
    int y_ = 0; // pixels from the top of the printable area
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

} // namespace zandavo
