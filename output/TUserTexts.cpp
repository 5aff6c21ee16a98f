/*
 * Turns the core's text keys into the strings the user sees. Each TTextKey indexes a table of
 * English source texts marked for lupdate in the context "TUserTexts". SourceText returns the
 * English text, and Text returns its Qt translation. A TText pairs a key with arguments, either
 * byte strings or further keys, which are filled into the translated pattern's %1 to %9 places in
 * one pass. The Text and Utf8Text overloads for a TText differ only in how they decode the
 * byte-string arguments, and ErrorText uses the UTF-8 one for file errors.
 */
#include "TUserTexts.h"

#include "FileError.h"
#include "TFileText.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace zandavo {

namespace {

// Must equal the context written in every QT_TRANSLATE_NOOP below, or translate() finds none of
// the translations lupdate collected.
constexpr char kContext[] = "TUserTexts";

// One line per key, in the key's order, for lupdate to list; a test compares each with the core's
// English text.
constexpr std::array<const char *, std::size_t(TTextKey::Count)> kSource = {
    QT_TRANSLATE_NOOP("TUserTexts", "Normal"),
    QT_TRANSLATE_NOOP("TUserTexts", "Ranking List & record"),
    QT_TRANSLATE_NOOP("TUserTexts", "Classic"),
    QT_TRANSLATE_NOOP("TUserTexts", "Barefoot"),
    QT_TRANSLATE_NOOP("TUserTexts", "Polar"),
    QT_TRANSLATE_NOOP("TUserTexts", "3 stations"),
    QT_TRANSLATE_NOOP("TUserTexts", "Stations 1,2"),
    QT_TRANSLATE_NOOP("TUserTexts", "Stations 1,3"),
    QT_TRANSLATE_NOOP("TUserTexts", "Stations 2,3"),
    QT_TRANSLATE_NOOP("TUserTexts", "X,Y coordinates"),
    QT_TRANSLATE_NOOP("TUserTexts", "GPS coordinates"),
    QT_TRANSLATE_NOOP("TUserTexts", "Grades"),
    QT_TRANSLATE_NOOP("TUserTexts", "Decimal degrees"),
    QT_TRANSLATE_NOOP("TUserTexts", "Min sec degrees"),
    QT_TRANSLATE_NOOP("TUserTexts", "Radians"),
    QT_TRANSLATE_NOOP("TUserTexts", "<---- Right to left"),
    QT_TRANSLATE_NOOP("TUserTexts", "----> Left to right"),
    QT_TRANSLATE_NOOP("TUserTexts", "Counterclockwise"),
    QT_TRANSLATE_NOOP("TUserTexts", "Clockwise"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cam1 - Cam2"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cam1 - Cam3"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cam2 - Cam3"),
    QT_TRANSLATE_NOOP("TUserTexts", "15st - 15mt"),
    QT_TRANSLATE_NOOP("TUserTexts", "jcB - jcE"),
    QT_TRANSLATE_NOOP("TUserTexts", "Ramp perpendicular"),
    QT_TRANSLATE_NOOP("TUserTexts", "8 buoys outer center line"),
    QT_TRANSLATE_NOOP("TUserTexts", "6 buoys Left to Right -->"),
    QT_TRANSLATE_NOOP("TUserTexts", "6 buoys Right to Left <--"),
    QT_TRANSLATE_NOOP("TUserTexts", "Axis reading missing"),
    QT_TRANSLATE_NOOP("TUserTexts", "Axis reading ok"),
    QT_TRANSLATE_NOOP("TUserTexts", "%1 is below the limits of level %2: %3 to %4 (exact %5)"),
    QT_TRANSLATE_NOOP("TUserTexts", "%1 is within the limits of level %2: %3 to %4 (exact %5)"),
    QT_TRANSLATE_NOOP("TUserTexts", "%1 is above the limits of level %2: %3 to %4 (exact %5)"),
    QT_TRANSLATE_NOOP("TUserTexts", "Ranking: the lines %1 and %2 of the guide buoys lie %3 out "
                                    "of symmetry about %4, allowed %5"),
    QT_TRANSLATE_NOOP("TUserTexts", "Ranking: %1 from the line %2 of the guide buoys, allowed %3"),
    QT_TRANSLATE_NOOP("TUserTexts", "'%1' is not a valid date and time"),
    QT_TRANSLATE_NOOP("TUserTexts", "The text"),
    QT_TRANSLATE_NOOP("TUserTexts", "%1 holds a NUL byte at offset %2; the %3 bytes from there on "
                                    "were ignored."),
    QT_TRANSLATE_NOOP("TUserTexts", "%1 does not end with a line end: it may have been cut short."),
    QT_TRANSLATE_NOOP("TUserTexts", "Ramp"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cameras"),
    QT_TRANSLATE_NOOP("TUserTexts", "Towers"),
    QT_TRANSLATE_NOOP("TUserTexts", "Guide buoys"),
    QT_TRANSLATE_NOOP("TUserTexts", "Gate buoys"),
    QT_TRANSLATE_NOOP("TUserTexts", "Skier buoys"),
    QT_TRANSLATE_NOOP("TUserTexts", "Jump box buoys"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cannot open file \"%1\": it is a folder"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cannot open file \"%1\": it is not a regular file"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cannot open file \"%1\": it cannot be opened"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cannot open file \"%1\": %2"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cannot open file \"%1\": read error"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cannot save file \"%1\": no file name given"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cannot save file \"%1\": the folder \"%2\" does not exist"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cannot save file \"%1\": \"%2\" is not a folder"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cannot save file \"%1\": it is a folder"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cannot save file \"%1\": it is not a regular file"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cannot save file \"%1\": the file is read-only"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cannot save file \"%1\": cannot create a temporary file in "
                                    "\"%2\": %3"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cannot save file \"%1\": %2"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cannot save file \"%1\": the disk takes no more data"),
    QT_TRANSLATE_NOOP("TUserTexts", "No free name for a copy of \"%1\" in its folder."),
    QT_TRANSLATE_NOOP("TUserTexts", "Cannot save file \"%1\": it is a link to \"%2\", which "
                                    "does not exist"),
    QT_TRANSLATE_NOOP("TUserTexts", "Cannot save file \"%1\": %2. The file as it was is kept in "
                                    "\"%3\""),
    QT_TRANSLATE_NOOP("TUserTexts", "The file holds no text."),
    QT_TRANSLATE_NOOP("TUserTexts", "Its first line is no header of at least four column names "
                                    "separated by \";\" or \",\"."),
    QT_TRANSLATE_NOOP("TUserTexts", "Its header has no \"Name\" or \"Buoy\" column."),
    QT_TRANSLATE_NOOP("TUserTexts", "Its header names no readings: \"Station1\" to \"Station3\", "
                                    "\"Distance\", \"X\" and \"Y\", or \"Latitude\" and "
                                    "\"Longitude\"."),
    QT_TRANSLATE_NOOP("TUserTexts", "None of its lines names a point of this course."),
    QT_TRANSLATE_NOOP("TUserTexts", "Read as %1: the text after '%2' was ignored"),
    QT_TRANSLATE_NOOP("TUserTexts", "Read as %1: the text before '%2' was ignored"),
    QT_TRANSLATE_NOOP("TUserTexts", "Read as %1: the text around '%2' was ignored"),
    QT_TRANSLATE_NOOP("TUserTexts", "'%1' is too large for a survey value: read as no value"),
    QT_TRANSLATE_NOOP("TUserTexts", "Buoy diameter %1 cm: expected from %2 to %3 cm"),
    QT_TRANSLATE_NOOP("TUserTexts", "Sight height %1 cm: expected from %2 to %3 cm"),
    QT_TRANSLATE_NOOP("TUserTexts", "Height %1 m: expected from %2 to %3 m"),
    QT_TRANSLATE_NOOP("TUserTexts", "Height of the camera or tower above the water, in metres"),
    QT_TRANSLATE_NOOP("TUserTexts",
                      "Every point lies more than 1 km from the instrument's position (%1; %2): "
                      "the buoy radius is added away from it. Is the instrument's position "
                      "missing?"),
    QT_TRANSLATE_NOOP("TUserTexts", "%1 points imported: %2"),
    QT_TRANSLATE_NOOP("TUserTexts", "Readings cleared, taken in another survey mode: %1"),
    QT_TRANSLATE_NOOP("TUserTexts", "Not in the file, left unchanged: %1"),
    QT_TRANSLATE_NOOP("TUserTexts", "%1 is named on lines %2: line %3 was imported"),
    QT_TRANSLATE_NOOP("TUserTexts", "Line %1 skipped: no point of this course is named '%2'"),
    QT_TRANSLATE_NOOP("TUserTexts", "Line %1 skipped: %2 fields where the header has %3"),
    QT_TRANSLATE_NOOP("TUserTexts", "The date must have the format dd/mm/yyyy."),
    QT_TRANSLATE_NOOP("TUserTexts", "This dossier has %1 lines, fewer than the %2 of a complete "
                                    "form: it is shown as stored and cannot be edited."),
    QT_TRANSLATE_NOOP("TUserTexts", "Homologation level"),
    QT_TRANSLATE_NOOP("TUserTexts", "Calcul mode"),
    QT_TRANSLATE_NOOP("TUserTexts", "Homologation mode"),
    QT_TRANSLATE_NOOP("TUserTexts", "Angle unit"),
    QT_TRANSLATE_NOOP("TUserTexts", "X-Axis:"),
    QT_TRANSLATE_NOOP("TUserTexts", "Checks not met"),
    QT_TRANSLATE_NOOP("TUserTexts", "All checks met."),
    QT_TRANSLATE_NOOP("TUserTexts", "(empty)"),
    QT_TRANSLATE_NOOP("TUserTexts", "outside its limits"),
    QT_TRANSLATE_NOOP("TUserTexts", "allowed %1 to %2"),
    QT_TRANSLATE_NOOP("TUserTexts", "allowed %1 to %2 (nominal %3)"),
    QT_TRANSLATE_NOOP("TUserTexts", "at least %1"),
    QT_TRANSLATE_NOOP("TUserTexts", "at most %1"),
    QT_TRANSLATE_NOOP("TUserTexts", "at most %1, right and left heights at most %2 apart"),
    QT_TRANSLATE_NOOP("TUserTexts", "allowed %1 to %2, the two sides at most %3 apart"),
    QT_TRANSLATE_NOOP("TUserTexts", "within 0.5 m of half the length to the 7.00 m line"),
    QT_TRANSLATE_NOOP("TUserTexts", "Ramp %1, right side, height"),
    QT_TRANSLATE_NOOP("TUserTexts", "Ramp %1, right side, length"),
    QT_TRANSLATE_NOOP("TUserTexts", "Ramp %1, right side, ratio"),
    QT_TRANSLATE_NOOP("TUserTexts", "Ramp %1, left side, height"),
    QT_TRANSLATE_NOOP("TUserTexts", "Ramp %1, left side, length"),
    QT_TRANSLATE_NOOP("TUserTexts", "Ramp %1, left side, ratio"),
};
// Entries missing from a shorter initializer list would be value-initialized to nullptr, so a null
// last entry means the list has fewer lines than TTextKey has keys; a list that is too long does
// not compile at all.
static_assert(kSource.back() != nullptr, "a key without its source text");

} // namespace

// The untranslated English of a key; an out-of-range key, including Count itself, gives an empty
// string instead of reading past the table.
QString TUserTexts::SourceText(TTextKey key)
{
    return key < TTextKey::Count ? QString::fromUtf8(kSource[std::size_t(key)]) : QString();
}

QString TUserTexts::Text(TTextKey key)
{
    // When no translation is installed, or the key has none, QCoreApplication::translate returns
    // the source text, so the English shows.
    return key < TTextKey::Count ? QCoreApplication::translate(kContext, kSource[std::size_t(key)])
                                 : QString();
}

QString TUserTexts::Text(const TText &text, TDecode decode)
{
    QStringList args;
    for (const TTextArg &arg : text.args) {
        const auto *written = std::get_if<std::string>(&arg);
        // A byte-string argument is decoded by the caller's decode function; otherwise the
        // argument is a key and is translated on its own, with no arguments of its own.
        args << (written ? decode(*written) : Text(std::get<TTextKey>(arg)));
    }
    // One pass, so that a "%2" inside an argument (a typed text) stays as it is.
    const QString pattern = Text(text.key);
    // The result is built character by character rather than with QString::arg, so text already
    // inserted is never scanned again.
    QString result;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // n is the argument index of the character after '%': "%1" gives 0 and "%9" gives 8. A '%'
        // at the end gives -1. A non-digit gives -2, because digitValue is -1. "%0" also gives -1.
        const int n = i + 1 < pattern.size() ? pattern[i + 1].digitValue() - 1 : -1;
        // A '%' followed by no digit from 1 to 9 is copied as it stands, as is every other
        // character.
        if (pattern[i] != QLatin1Char('%') || n < 0) {
            result += pattern[i];
            continue;
        }
        // An index beyond the given arguments inserts an empty string, because QStringList::value
        // returns a default QString. Only one digit is read, so "%12" would become argument 1
        // followed by "2".
        result += args.value(n);
        // Skips the digit just consumed so it is not copied after the argument.
        ++i;
    }
    return result;
}

QString TUserTexts::Text(const TText &text)
{
    // Byte arguments are shown through TFileText::ToDisplay, the same conversion the grid captions
    // use for the core's texts.
    return Text(text, [](std::string_view bytes) { return TFileText::ToDisplay(bytes); });
}

QString TUserTexts::Utf8Text(const TText &text)
{
    // For texts whose byte arguments are already UTF-8, such as the paths and messages carried by
    // a TFileError; the size is passed explicitly, so the view need not be NUL-terminated.
    return Text(text, [](std::string_view bytes) {
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    });
}

// A TFileError is rendered from its structured text, so its message is translated and its
// arguments are filled in. Any other exception shows its what() text, read as UTF-8 and
// untranslated.
QString TUserTexts::ErrorText(const std::exception &error)
{
    if (const auto *file = dynamic_cast<const TFileError *>(&error))
        return Utf8Text(file->Text());
    return QString::fromUtf8(error.what());
}

} // namespace zandavo
