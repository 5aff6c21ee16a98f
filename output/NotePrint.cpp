/*
 * Chooses monospaced fonts for notes and prints a note as 10-point monospaced text through
 * TTextPrint with its note options. Lucida Console is asked for first, and the system's fixed font
 * family replaces it where the resolved face is not monospaced.
 */
#include "NotePrint.h"

#include <QFontDatabase>
#include <QFontInfo>

#include "TextPrint.h"

namespace zandavo {

namespace {

constexpr int kPrintPointSize = 10;

} // namespace

QFont WithFixedPitch(QFont font)
{
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // QFontInfo reports the face that was actually matched, so a fallback that is not monospaced
    // is caught here.
    if (!QFontInfo(font).fixedPitch())
        font.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    return font;
}

QFont NoteFont(int pixelSize)
{
    QFont font(QStringLiteral("Lucida Console"));
    // A size in pixels, unlike PrintNote's size in points.
    font.setPixelSize(pixelSize);
    return WithFixedPitch(font);
}

void PrintNote(THomologationPrint &page, const QString &caption, const QStringList &lines)
{
    QFont font(QStringLiteral("Lucida Console"), kPrintPointSize);
    TTextPrint(WithFixedPitch(font), TTextPrint::NoteOptions()).Print(page, caption, lines);
}

} // namespace zandavo
