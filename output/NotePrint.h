#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace zandavo {

class THomologationPrint;

// The font with the fixed-pitch hint; where its family is not installed, the system's fixed-pitch
// family, so that columns of characters stay columns.
QFont WithFixedPitch(QFont font);
// The note's fixed-pitch font: "Lucida Console", or another fixed-pitch font where it is missing.
QFont NoteFont(int pixelSize);
// The note on paper: its lines in the note's font at 10 points, 12 mm from the left, under the
// page header; a page too short for the text continues on a new portrait page under the header.
void PrintNote(THomologationPrint &page, const QString &caption, const QStringList &lines);

} // namespace zandavo
