#pragma once

#include <QString>

#include <array>
#include <string>
#include <vector>

#include "CableskiTables.h"

namespace zandavo {

class THomologationPrint;

// The audio slalom rope table as its dialog shows it: "Ropes", "Left", "Right", "Exact", "Min",
// "Max", then one row per rope.
using TAudioRopeCells = std::array<std::array<std::string, 6>, 10>;
TAudioRopeCells AudioRopeCells(const TSurveyElement &e);

// The rope table on the open page with its top-left corner at (x, y) millimetres: the title
// "Rope deviations", then the grid; widths out of range are printed white on black. Returns
// y + 56.5, 10 mm below the top of the last row.
double PrintAudioRopeTable(THomologationPrint &page, const TAudioRopeCells &cells, double x,
                           double y);

// What the cableski dialog prints: the six fields as they are shown, and the two tables.
struct TCableskiPrintContent {
    QString caption;                    // the element caption
    std::array<std::string, 3> heights; // "Height A :" .. "Height C :" field texts
    std::array<std::string, 3> lengths; // "Slalom Axe1-Axe2", "Jump C1-C2", "Jump C3-C4"
    std::vector<TCableskiRow> ropes;    // 12 rows, titles first
    std::vector<TCableskiRow> speeds;   // 27 rows, titles first
};

// The dialog's fields and tables as the element shows them (FormatFixed(9, 3, 0)).
TCableskiPrintContent MakeCableskiPrintContent(const TSurveyElement &e, const QString &caption);

// One portrait page with the header, the fields and both tables.
void PrintCableskiPage(THomologationPrint &page, const TCableskiPrintContent &content);

struct TPrintDestination;
// The cableski dialog's "Print" and "PDF...": that page alone as a document titled with the
// element caption.
void PrintCableskiDocument(const TPrintDestination &destination,
                           const TCableskiPrintContent &content);

} // namespace zandavo
