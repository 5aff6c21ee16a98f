#pragma once

#include "ElementType.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace zandavo {

// How the program's pictures are made from their SVG files: which picture and colour each element
// kind has, and the drawing of a picture at one size. Shared by the program and the build step that
// draws the common sizes in advance (zandavo_icon_baker), so both give the same pixels.
class TIconArt
{
public:
    // The SVG file (without ".svg") an element kind's picture is drawn from.
    static const char *TemplateOf(TElementType kind);
    // The discipline colour a kind is drawn in.
    static QColor AccentColor(TElementType kind);
    // The kind's picture: its template with the placeholder colour replaced by the kind's.
    static QByteArray KindSvg(const QByteArray &templateSvg, TElementType kind);
    // The SVG drawn into a square of `size` pixels, antialiased, on transparency; null when the
    // SVG cannot be read.
    static QImage Draw(const QByteArray &svg, int size);
    // The badge telling kinds of one group apart ("8", "26"...), empty when none.
    static QString Badge(TElementType kind);
    // The kind's picture at one size: its SVG (KindSvg) drawn, with the kind's badge from 24
    // pixels up (below, a badge would cover the picture without being readable).
    static QImage DrawKind(const QByteArray &kindSvg, TElementType kind, int size);
    // Puts a badge in the picture's lower right corner.
    static void AddBadge(QImage &image, const QString &text, const QColor &color);

    // The sizes drawn in advance: those of menus, tool bars and the element list.
    static const QList<int> &BakedSizes();
    // The program's own icon is also drawn large (window icon, empty element pane).
    static const QList<int> &AppIconSizes();
};

} // namespace zandavo
