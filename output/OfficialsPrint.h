#pragma once

#include <QString>

#include <string_view>
#include <vector>

#include "OfficialRows.h"

namespace zandavo {

class THomologationPrint;

// The "CHIEF JUDGE and OFFICIALS REPORT": a portrait page with the title, the statement to sign
// and one ruled row per named official, with room for the signatures. Rows that do not fit on
// the page continue on a new page under the page header and the column headings. Every page it
// starts is ended before it returns.
void PrintOfficialsReport(THomologationPrint &page, const QString &caption,
                          const std::vector<TOfficialRow> &rows);

// A position group's name (as the document's table writes it, Windows-1252) in the user's
// language, as the officials grid and the report show it.
QString PositionGroupName(std::string_view name);

} // namespace zandavo
