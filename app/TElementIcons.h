#pragma once

#include "ElementType.h"

#include <QColor>
#include <QIcon>
#include <QString>

namespace zandavo {

// The pictures of the program: one icon per element kind (a picture per group of kinds in the
// colour of its discipline, with a badge where kinds of a group must be told apart) and the tool
// bar pictures. All are drawn from SVG, so they stay sharp at any screen scale.
class TElementIcons
{
public:
    static QIcon Icon(TElementType kind);
    static QIcon Icon(int kindOrdinal);
    // A standard picture from the desktop's icon theme when it has one, else ours.
    static QIcon ToolIcon(const QString &name, const QString &themeName = QString());
    static QIcon AppIcon();

    // The discipline colour a kind is drawn in.
    static QColor AccentColor(TElementType kind);
    // The badge telling kinds of one group apart ("8", "26"...), empty when none.
    static QString Badge(TElementType kind);
};

} // namespace zandavo
