/*
 * Lays out three printed pages for fixing a course: the per-point corrections with a sketch, the
 * setting-out sheet of angles and distances per station, and the comparison of two surveys. Each
 * page starts with StartPage and PrintHeader and writes a line of explanation at 19 mm. It then
 * fills its rows into PrintTable, which draws ruled cells, breaks onto new pages and returns the Y
 * under the table so the caller can place what follows. Positions are millimetres from the top
 * left. Values go through Fixed, which leaves a cell blank when the value is missing.
 */
#include "CorrectionsPrint.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AngleUnits.h"
#include "HomologationPrint.h"
#include "PointsHomo.h"
#include "SettingOut.h"
#include "SurveyComparison.h"
#include "SurveyCorrections.h"
#include "SurveyElement.h"
#include "SurveyResults.h"
#include "SurveySketch.h"
#include "TFileText.h"

namespace zandavo {

namespace {

constexpr double kLeftMm = 12;
constexpr double kRowMm = 4;

QString Tr(const char *text)
{
    return QCoreApplication::translate("zandavo::CorrectionsPrint", text);
}

QString Fixed(long double x, int decimals, char separator)
{
    if (!HasValue(x))
        return {};
    return QString::fromStdString(FormatFixed(0, decimals, 0, x, separator));
}

QString Label(int index) { return TFileText::ToDisplay(PointLabel(index)); }

QString Numbers(const std::vector<int> &numbers)
{
    QStringList out;
    for (const int n : numbers)
        out << QString::number(n);
    return out.join(QStringLiteral(" "));
}

// A ruled table of text rows: the first row is the title row; a column whose width is negative is
// right-aligned. Continues on a new page (the header again) when the page is full; returns the Y
// under the table.
double PrintTable(THomologationPrint &page, const QString &caption, double top,
                  const std::vector<double> &widths, const std::vector<QStringList> &rows)
{
    double y = top;
    // Draws one row at y and moves y down by one row; each cell's text is fitted into its width
    // less 1.5 mm. Cells beyond the widths are not drawn, and missing cells stay empty.
    const auto row = [&](const QStringList &cells, bool title) {
        double x = kLeftMm;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const double w = std::fabs(widths[c]);
            page.RectangleMm(x, y, x + w, y + kRowMm);
            const QString text = c < std::size_t(cells.size()) ? cells[int(c)] : QString();
            // Right alignment skips the title row, so the column headings stay left-aligned over
            // right-aligned numbers.
            if (widths[c] < 0 && !title)
                page.TextOutMmFitted(0, 1, -(x + w - 1), y, page.SmallFont, text, w - 1.5);
            else
                page.TextOutMmFitted(1, 1, x, y, page.SmallFont, text, w - 1.5);
            x += w;
        }
        y += kRowMm;
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Before every row but the first, a row that would cross the body's bottom starts a new
        // page: header again, y back to 19, and the title row repeated before the row itself.
        if (r > 0 && y + kRowMm > page.BodyBottomMm()) {
            page.NewPage();
            page.PrintHeader(caption);
            y = 19;
            row(rows.front(), true);
        }
        row(rows[r], r == 0);
    }
    return y;
}

} // namespace

void PrintCorrectionsPage(THomologationPrint &page, const TSurveyElement &element,
                          const QString &caption, char decimalSeparator)
{
    const QString title = caption + QStringLiteral(" - ")
                          + Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Corrections"));
    page.StartPage(TPageOrientation::Portrait);
    page.PrintHeader(title);
    page.TextOutMm(0, 0, kLeftMm, 19, page.TextFont,
                   Tr(QT_TRANSLATE_NOOP(
                       "zandavo::CorrectionsPrint",
                       "Moves that bring each point to its exact place (metres); along: towards "
                       "the axis end, across: towards the boat path.")));
    const std::vector<TPointCorrection> corrections = ComputeCorrections(element);
    std::vector<QStringList> rows{
        {Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Point")),
         Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Along")),
         Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Across")),
         Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Distance")),
         Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Bearing °")),
         Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Fixes measures"))}};
    for (const TPointCorrection &c : corrections) {
        // Points whose move is under kNoMove are left out, so points already in place get no row.
        if (c.distance < kNoMove)
            continue;
        rows.push_back({Label(c.index), Fixed(c.along, 3, decimalSeparator),
                        Fixed(c.across, 3, decimalSeparator),
                        Fixed(c.distance, 3, decimalSeparator),
                        Fixed(c.bearingDeg, 1, decimalSeparator), Numbers(c.fixes)});
    }
    // With only the title row left, no point needs a move; the message then sits in the first
    // cell, fitted to its 22 mm.
    if (rows.size() == 1)
        rows.push_back({Tr(
            QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Every point is at its exact place."))});
    // The widths are 22 mm for the label, four right-aligned 20 mm number columns and 80 mm for
    // the measures fixed, 182 mm in all.
    const double bottom = PrintTable(page, title, 25, {22, -20, -20, -20, -20, 80}, rows);

    // The sketch with the moves as arrows, when it still has room on the page.
    const double top = bottom + 8;
    // The sketch goes 8 mm under the table only with more than 60 mm left, and at most 130 mm
    // high: with the body ending at 280 mm and the table at 150 mm, top is 158 and the height 122
    // mm.
    if (page.BodyBottomMm() - top > 60) {
        const double height = std::min(130.0, page.BodyBottomMm() - top);
        // The 10 mm margins on each side are converted to device pixels for the canvas.
        const QRect area(page.XPixels(10), page.YPixels(top),
                         page.PrintableWidthPixels() - 2 * page.XPixels(10), page.YPixels(height));
        TSurveySketch sketch(element, decimalSeparator);
        sketch.SetCorrectionArrows(true);
        RecordSketch(page, sketch.DrawCourse(*page.Canvas(), area, 8), 8);
    }
    page.EndPage();
}

void PrintSettingOutSheet(THomologationPrint &page, const TSettingOut &sheet,
                          const QString &caption, char decimalSeparator)
{
    const QString title = caption + QStringLiteral(" - ")
                          + Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Setting-out sheet"));
    page.StartPage(TPageOrientation::Landscape);
    page.PrintHeader(title);
    const QString unit = QString::fromLatin1(AngleUnitListName(sheet.unit).data(),
                                             int(AngleUnitListName(sheet.unit).size()));
    double y = 19;
    page.TextOutMm(
        0, 0, kLeftMm, y, page.TextFont,
        Tr(QT_TRANSLATE_NOOP(
               "zandavo::CorrectionsPrint",
               "Horizontal angles (%1) and horizontal distances (m) to the exact places."))
            .arg(unit));
    y += 5;
    const int decimals = sheet.unit == auRadians ? 6 : 4;
    for (const TSettingOutStation &s : sheet.stations) {
        QString line =
            Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Station %1 at X %2, Y %3"))
                .arg(s.station)
                .arg(Fixed(s.at.x, 3, decimalSeparator), Fixed(s.at.y, 3, decimalSeparator));
        // A reference of 0 means no sighting station, so the zero direction stays as the survey
        // had it.
        if (!s.reference)
            line += Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint",
                                         ": zero direction as in the survey"));
        else
            line += Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint",
                                         ": sight station %1 and set the reading to %2"))
                        .arg(s.reference)
                        .arg(Fixed(s.referenceAngle, decimals, decimalSeparator));
        page.TextOutMm(0, 0, kLeftMm, y, page.SmallFont, line);
        y += kRowMm;
    }
    y += 2;
    // Each station gets two right-aligned columns, angle 28 mm and distance 24 mm; with two
    // stations the table is 22 + 2 × 52 = 126 mm wide.
    std::vector<double> widths{22};
    QStringList head{Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Point"))};
    for (const TSettingOutStation &s : sheet.stations) {
        head << Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "St%1 angle")).arg(s.station)
             << Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "St%1 distance")).arg(s.station);
        widths.push_back(-28);
        widths.push_back(-24);
    }
    std::vector<QStringList> rows{head};
    for (std::size_t k = 0; k < sheet.targets.size(); ++k) {
        QStringList cells{Label(sheet.targets[k])};
        // Each station's sights are indexed by target, so every station needs at least as many
        // sights as there are targets.
        for (const TSettingOutStation &s : sheet.stations)
            cells << Fixed(s.sights[k].angle, decimals, decimalSeparator)
                  << Fixed(s.sights[k].distance, 3, decimalSeparator);
        rows.push_back(cells);
    }
    PrintTable(page, title, y, widths, rows);
    page.EndPage();
}

void PrintComparisonPage(THomologationPrint &page, const TSurveyComparison &comparison,
                         const QString &before, const QString &after, char decimalSeparator)
{
    const QString title = Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Comparison"))
                          + QStringLiteral(": ") + before + QStringLiteral(" → ") + after;
    page.StartPage(TPageOrientation::Portrait);
    page.PrintHeader(title);
    page.TextOutMm(0, 0, kLeftMm, 19, page.TextFont,
                   Tr(QT_TRANSLATE_NOOP(
                       "zandavo::CorrectionsPrint",
                       "Drift of every point in the course's axes (metres), then the verdicts "
                       "that changed.")));
    std::vector<QStringList> rows{{Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Point")),
                                   Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "X before")),
                                   Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Y before")),
                                   Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "dX")),
                                   Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "dY")),
                                   Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Distance"))}};
    // Every point of the comparison gets a row, with no filtering, so this table may run over
    // several pages.
    for (const TPointDrift &d : comparison.points)
        rows.push_back({Label(d.index), Fixed(d.before.x, 3, decimalSeparator),
                        Fixed(d.before.y, 3, decimalSeparator), Fixed(d.dx, 3, decimalSeparator),
                        Fixed(d.dy, 3, decimalSeparator), Fixed(d.distance, 3, decimalSeparator)});
    double y = PrintTable(page, title, 25, {22, -24, -24, -20, -20, -20}, rows);
    // A check not made says so whatever its status; a made check with status 0 passed, and any
    // other status is printed as its severity.
    const auto verdict = [](bool checked, int status) {
        if (!checked)
            return Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "not checked"));
        return status == 0
                   ? Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "ok"))
                   : Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "failed (severity %1)"))
                         .arg(status);
    };
    std::vector<QStringList> changes{
        {Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "No.")),
         Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Measure")),
         Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Before")),
         Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "After")),
         Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Verdict before")),
         Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "Verdict after"))}};
    for (const TVerdictChange &v : comparison.verdicts)
        changes.push_back(
            {QString::number(v.number), TFileText::ToDisplay(MeasureRowCaption(v.number)).trimmed(),
             Fixed(v.valueBefore, 3, decimalSeparator), Fixed(v.valueAfter, 3, decimalSeparator),
             verdict(v.checkedBefore, v.statusBefore), verdict(v.checkedAfter, v.statusAfter)});
    // With only the title row left, a single row says that no verdict changed, in the second
    // column.
    if (changes.size() == 1)
        changes.push_back(
            {QString(), Tr(QT_TRANSLATE_NOOP("zandavo::CorrectionsPrint", "No verdict changed."))});
    // The verdict table needs a 6 mm gap, its title row and one row, plus 2 mm; when those 16 mm
    // no longer fit below y, it moves to a new page at y 15, so the table starts at 21.
    if (y + 8 + 2 * kRowMm > page.BodyBottomMm()) {
        page.NewPage();
        page.PrintHeader(title);
        y = 15;
    }
    // The widths are number, caption, two right-aligned values and two verdict columns, 166 mm in
    // all.
    PrintTable(page, title, y + 6, {12, 50, -20, -20, 32, 32}, changes);
    page.EndPage();
}

} // namespace zandavo
