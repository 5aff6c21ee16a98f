/*
 * Builds a setting-out sheet for one survey element and prints it as text or JSON, and also writes
 * a PDF with -o. With --station, up to three typed stations are passed to SettingOutFromStations
 * for the element's course type and angle unit. Without it, the stations are derived from the
 * survey's own readings, which needs a station mode or Polar. Both paths produce a TSettingOut
 * whose stations each hold one sight per target. TextSheet and JsonSheet only format that result,
 * and a PDF sent to stdout replaces the text output.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <optional>
#include <string>

#include "AngleUnits.h"
#include "CliSupport.h"
#include "Commands.h"
#include "CorrectionsPrint.h"
#include "NumberText.h"
#include "PointsHomo.h"
#include "SettingOut.h"
#include "SurveyCommandSupport.h"
#include "TFileText.h"

namespace zandavo::cli {

namespace {

// "X,Y" in metres, full stop as decimal separator.
TPlanePoint ParseStation(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    bool okX = false, okY = false;
    const double x = parts.size() == 2 ? parts[0].trimmed().toDouble(&okX) : 0;
    const double y = parts.size() == 2 ? parts[1].trimmed().toDouble(&okY) : 0;
    if (!okX || !okY)
        throw TCliError(QStringLiteral("--station wants X,Y in metres, not \"%1\"").arg(text));
    return {x, y};
}

// A missing value prints as an empty string, so a blank appears in the text sheet in place of a
// number.
QString Fixed(long double x, int decimals)
{
    return HasValue(x) ? QString::fromStdString(FormatFixed(0, decimals, 0, x)) : QString();
}

std::string TextSheet(const QString &name, const TSettingOut &sheet)
{
    // Angles get 6 decimals in radians and 4 in other units. Coordinates and distances are printed
    // with 3 decimals below.
    const int decimals = sheet.unit == auRadians ? 6 : 4;
    const auto station = [](int n) { return QStringLiteral("St%1").arg(n); };
    QString out = QStringLiteral("Setting-out sheet of %1, angles in %2, distances in m\n")
                      .arg(name, QString::fromLatin1(AngleUnitListName(sheet.unit).data(),
                                                     int(AngleUnitListName(sheet.unit).size())));
    // A reference of 0 means the station keeps the survey's zero. Otherwise the zero is set on the
    // referenced station and reads referenceAngle.
    for (const TSettingOutStation &s : sheet.stations) {
        out += QStringLiteral("%1 at X %2, Y %3")
                   .arg(station(s.station), Fixed(s.at.x, 3), Fixed(s.at.y, 3));
        if (!s.reference)
            out += QStringLiteral(": zero as in the survey");
        else
            out += QStringLiteral(": zero on %1 reading %2")
                       .arg(station(s.reference), Fixed(s.referenceAngle, decimals));
        out += QLatin1Char('\n');
    }
    // The header has two columns per station, angle then distance, in the same station order as
    // the rows.
    out += QStringLiteral("Point");
    for (const TSettingOutStation &s : sheet.stations)
        out += QStringLiteral("\t%1 angle\t%1 distance").arg(station(s.station));
    out += QLatin1Char('\n');
    // There is one row per target. The sight of each station is taken by the target's position k,
    // so every station's sights must run parallel to sheet.targets.
    for (std::size_t k = 0; k < sheet.targets.size(); ++k) {
        out += TFileText::ToDisplay(PointLabel(sheet.targets[k]));
        for (const TSettingOutStation &s : sheet.stations)
            out += QStringLiteral("\t%1\t%2")
                       .arg(Fixed(s.sights[k].angle, decimals), Fixed(s.sights[k].distance, 3));
        out += QLatin1Char('\n');
    }
    return out.toStdString();
}

// The unit is written as its integer enum value. Missing numbers become JSON null through
// JsonNumber, and each sight's label is derived from its index.
QJsonObject JsonSheet(const QString &name, const TSettingOut &sheet)
{
    QJsonObject o;
    o[QStringLiteral("element")] = name;
    o[QStringLiteral("unit")] = int(sheet.unit);
    QJsonArray stations;
    for (const TSettingOutStation &s : sheet.stations) {
        QJsonObject st;
        st[QStringLiteral("station")] = s.station;
        st[QStringLiteral("x")] = JsonNumber(s.at.x);
        st[QStringLiteral("y")] = JsonNumber(s.at.y);
        st[QStringLiteral("reference")] = s.reference;
        st[QStringLiteral("referenceAngle")] = JsonNumber(s.referenceAngle);
        QJsonArray sights;
        for (const TSettingOutSight &sight : s.sights) {
            QJsonObject j;
            j[QStringLiteral("index")] = sight.index;
            j[QStringLiteral("label")] = TFileText::ToDisplay(PointLabel(sight.index));
            j[QStringLiteral("angle")] = JsonNumber(sight.angle);
            j[QStringLiteral("distance")] = JsonNumber(sight.distance);
            sights.append(j);
        }
        st[QStringLiteral("sights")] = sights;
        stations.append(st);
    }
    o[QStringLiteral("stations")] = stations;
    return o;
}

} // namespace

int CommandSettingOut(const QStringList &arguments)
{
    TCommandLine commandLine(
        QStringLiteral("setting-out"),
        QStringLiteral(
            "Prints, for each station of a survey element, the horizontal angle (in "
            "the element's angle unit, the station's zero as in the survey; in Polar the one "
            "instrument's) and the "
            "horizontal distance to the exact place of every point of the course. "
            "With --station (up to three times, St1 to St3, X,Y in metres in the "
            "course's axes) the sheet is made for the element's course type as the "
            "rule book lays it out, from those stations, each reading 0 towards the "
            "first other station. -o writes the printed sheet as a PDF file."),
        QStringLiteral("FILE.hom --element NAME [--station X,Y]... [--json] [-o OUT.pdf]"));
    const QCommandLineOption jsonOption(QStringList{QStringLiteral("json")},
                                        QStringLiteral("Prints one JSON document."));
    const QCommandLineOption stationOption(
        QStringList{QStringLiteral("station")},
        QStringLiteral("A station typed in the course's axes (St1, then St2, then St3)."),
        QStringLiteral("X,Y"));
    commandLine.AddElementOption(QStringLiteral("The survey element to work on."));
    commandLine.AddOption(jsonOption);
    commandLine.AddOption(stationOption);
    commandLine.AddOutputOption(QStringLiteral("The PDF file of the printed sheet."),
                                QStringLiteral("OUT.pdf"));
    if (!commandLine.Parse(arguments, 1, 1))
        return 0;
    const QStringList names = commandLine.ElementNames();
    if (names.size() != 1 || names.front().isEmpty())
        throw TCliError(QStringLiteral("setting-out needs one element: --element NAME"));
    // The typed stations are taken in the order given: the first is St1, the second St2, the third
    // St3.
    const QStringList typed = commandLine.Parser().values(stationOption);
    if (typed.size() > 3)
        throw TCliError(QStringLiteral("setting-out takes at most three --station"));

    const QString source = commandLine.Arguments().at(0);
    const auto dossier = OpenDossier(source);
    const TNamedSurvey named = LoadNamedSurvey(*dossier, source, names.front());
    const TSurveyElement &e = *named.survey;
    TSettingOut sheet;
    // Only the typed positions are filled; for example, two --station options set St1 and St2 and
    // leave St3 empty.
    if (!typed.isEmpty()) {
        std::array<std::optional<TPlanePoint>, 3> stations;
        for (int k = 0; k < typed.size(); ++k)
            stations[std::size_t(k)] = ParseStation(typed[k]);
        sheet = SettingOutFromStations(e.courseType, e.unit, stations);
    } else {
        // Without typed stations, the survey must be taken from stations or in Polar, since the
        // stations come from its readings.
        if (!IsStationMode(e.mode) && e.mode != hmPolar)
            throw TCliError(QStringLiteral("\"%1\" is not surveyed from stations or with an "
                                           "instrument; type the stations with --station X,Y")
                                .arg(named.name));
        sheet = SettingOutFromSurvey(e);
        // An empty station list means no station could be placed, and it is refused rather than
        // printing an empty sheet.
        if (sheet.stations.empty())
            throw TCliError(QStringLiteral("\"%1\": no station could be placed from its readings")
                                .arg(named.name));
    }

    // The PDF is written whenever -o is set. After that, a stdout target ends the command so no
    // text is mixed into the PDF stream; a file target still gets the text or JSON sheet on
    // stdout.
    const bool pdf = commandLine.Parser().isSet(QStringLiteral("output"));
    if (pdf)
        WritePdf(commandLine.Output(), named.name,
                 [&](THomologationPrint &page) { PrintSettingOutSheet(page, sheet, named.name); });
    // A PDF on the standard output is all it gets.
    if (pdf && commandLine.Output() == kStandardStream)
        return 0;
    if (commandLine.Parser().isSet(jsonOption))
        WriteStdout(QJsonDocument(JsonSheet(named.name, sheet))
                        .toJson(QJsonDocument::Indented)
                        .toStdString());
    else
        WriteStdout(TextSheet(named.name, sheet));
    return 0;
}

} // namespace zandavo::cli
