#include "TGridCaptions.h"

#include "MesuresHomo.h"
#include "PointsHomo.h"
#include "SurveyResults.h"
#include "TFileText.h"

#include <QCoreApplication>

#include <algorithm>

namespace zandavo {

QString TGridCaptions::Text(std::string_view caption)
{
    const QString shown = TFileText::ToDisplay(caption);
    // Numbers (a table's speeds and lengths, the count of checked measures) are no captions.
    if (!std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); }))
        return shown;
    return QCoreApplication::translate("SurveyGrid", shown.toUtf8().constData());
}

QString TGridCaptions::MeasureCaption(int number)
{
    if (number < 1 || number > kMesureCount)
        return {};
    const TMesureHomo &m = MesuresHomo[number];
    if (m.caption.find('%') == std::string_view::npos)
        return Text(MeasureRowCaption(number));
    // The wording is translated with its places ("%0:s") for the points' names, then filled.
    QString caption = Text(m.caption);
    const int points[3] = {m.p1, m.p2, m.p3};
    for (int i = 0; i < 3; ++i)
        caption.replace(QLatin1Char('%') + QString::number(i) + QLatin1String(":s"),
                        TFileText::ToDisplay(PointLabel(points[i])));
    return caption;
}

QString TGridCaptions::MeasureCell(const TResultsTable &table, int row, int column)
{
    const std::string &text = table.rows[std::size_t(row)][std::size_t(column)].text;
    if (row == 0)
        return Text(text);
    // A row of no measure of the catalogue shows its text as it is.
    const std::size_t at = std::size_t(row);
    const int number = at < table.rowMesure.size() ? table.rowMesure[at] : 0;
    if (number < 1 || number > kMesureCount)
        return TFileText::ToDisplay(text);
    if (column == 0)
        return MeasureCaption(number);
    return MesuresHomo[std::size_t(number)].kind == mkCaption ? Text(text)
                                                              : TFileText::ToDisplay(text);
}

} // namespace zandavo
