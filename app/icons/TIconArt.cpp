/*
 * Turns SVG templates into the element and tool pictures. TemplateOf picks a kind's template file,
 * and KindSvg swaps the template's placeholder colour for the one AccentColor gives. Draw renders
 * any SVG into a transparent square, and DrawKind then adds the text from Badge at 24 pixels and
 * above. BakedSizes and AppIconSizes fix which squares are drawn in advance.
 */
#include "TIconArt.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>

namespace zandavo {

namespace {

// Discipline colours as RGB bytes: AccentColor gives one to each kind, and AddBadge darkens it for
// the badge fill.
const QColor kClassic(0x15, 0x65, 0xc0);
const QColor kDisabled(0x2e, 0x7d, 0x32);
const QColor kCableski(0xef, 0x6c, 0x00);
const QColor kBarefoot(0x6a, 0x1b, 0x9a);
const QColor kTables(0x54, 0x6e, 0x7a);
const QColor kFormatted(0x00, 0x83, 0x8f);
const QColor kNote(0xd3, 0x2f, 0x2f);
const QColor kUnknown(0x9e, 0x9e, 0x9e);

// The placeholder colour of the element pictures, replaced by the kind's colour.
constexpr const char *kAccentPlaceholder = "#acce57";

} // namespace

// Kinds sharing a template differ only in colour and badge: etDisabledDossier2024 uses
// element-dossier, drawn in kDisabled with the badge "24". Kinds not listed fall to
// element-unknown.
const char *TIconArt::TemplateOf(TElementType kind)
{
    switch (kind) {
    case etClassicDossier:
    case etClassicDossier2023:
    case etClassicDossier2024:
    case etClassicDossier2025:
    case etClassicDossier2026:
    case etDisabledDossier:
    case etDisabledDossier2023:
    case etDisabledDossier2024:
    case etDisabledDossier2025:
    case etDisabledDossier2026:
    case etCableskiDossier:
        return "element-dossier";
    case etOfficials:
    case etDisabledOfficials:
    case etCableskiOfficials:
    case etBarefootOfficials:
        return "element-officials";
    case etClassicSlalomCourse:
    case etClassicSlalomCourse8:
    case etDisabledSlalomCourse:
    case etDisabledSlalomCourse8:
    case etAudioSlalomCourse:
        return "element-slalom";
    case etClassicJumpCourse:
    case etSkiFlyingCourse:
    case etDisabledJumpCourse:
    case etBarefootJumpCourse:
        return "element-jump";
    case etClassicTrickCourse:
        return "element-trick";
    case etCableskiCourse:
    case etCableskiCourse4:
        return "element-cableski";
    case etVideoJump:
    case etBarefootVideoJump:
        return "element-videojump";
    case etDirectMethodTables:
    case etIndirectMethodTables:
        return "element-tables";
    case etFormattedDossier:
        return "element-formatted";
    case etNote:
        return "element-note";
    case etUnknown:
    default:
        return "element-unknown";
    }
}

// Kinds not named here, the classic ones and etSkiFlyingCourse among them, get kClassic, while
// etUnknown has a colour of its own.
QColor TIconArt::AccentColor(TElementType kind)
{
    switch (kind) {
    case etDisabledDossier:
    case etDisabledDossier2023:
    case etDisabledDossier2024:
    case etDisabledDossier2025:
    case etDisabledDossier2026:
    case etDisabledOfficials:
    case etDisabledSlalomCourse:
    case etDisabledSlalomCourse8:
    case etAudioSlalomCourse:
    case etDisabledJumpCourse:
        return kDisabled;
    case etCableskiDossier:
    case etCableskiOfficials:
    case etCableskiCourse:
    case etCableskiCourse4:
        return kCableski;
    case etBarefootOfficials:
    case etBarefootJumpCourse:
    case etBarefootVideoJump:
        return kBarefoot;
    case etDirectMethodTables:
    case etIndirectMethodTables:
        return kTables;
    case etFormattedDossier:
        return kFormatted;
    case etNote:
        return kNote;
    case etUnknown:
        return kUnknown;
    default:
        return kClassic;
    }
}

QByteArray TIconArt::KindSvg(const QByteArray &templateSvg, TElementType kind)
{
    QByteArray svg = templateSvg;
    // Every occurrence is replaced, case-sensitively, so a template must spell the colour exactly
    // as the placeholder does to be recoloured. QColor::name() supplies the "#rrggbb" form.
    svg.replace(kAccentPlaceholder, AccentColor(kind).name().toLatin1());
    return svg;
}

QImage TIconArt::Draw(const QByteArray &svg, int size)
{
    QSvgRenderer renderer(svg);
    // An unreadable SVG gives a null image, which Bake in the build step treats as failure and
    // DrawKind returns without a badge.
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // BakedIcon reads the stored bytes back as this same premultiplied format, so the two must
    // match. The fill clears the new buffer before the SVG is rendered over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales the whole SVG into the size x size square.
    renderer.render(&painter, QRectF(0, 0, size, size));
    // Finishes painting before the image is returned, instead of when the painter leaves scope
    // after the return value is made.
    painter.end();
    return image;
}

// BakedIcon matches sizes exactly, so a request for any other size finds no baked picture.
const QList<int> &TIconArt::BakedSizes()
{
    static const QList<int> sizes = {16, 24, 32, 48};
    return sizes;
}

// The baker draws the "app" key at these sizes and every other key at BakedSizes.
const QList<int> &TIconArt::AppIconSizes()
{
    static const QList<int> sizes = {16, 24, 32, 48, 64, 96, 128, 256};
    return sizes;
}

// The 20xx dossiers show their last two digits, and course and table variants show a number or
// letter. Every other kind gets an empty string, which DrawKind treats as no badge.
QString TIconArt::Badge(TElementType kind)
{
    switch (kind) {
    case etClassicDossier2023:
    case etDisabledDossier2023:
        return QStringLiteral("23");
    case etClassicDossier2024:
    case etDisabledDossier2024:
        return QStringLiteral("24");
    case etClassicDossier2025:
    case etDisabledDossier2025:
        return QStringLiteral("25");
    case etClassicDossier2026:
    case etDisabledDossier2026:
        return QStringLiteral("26");
    case etClassicSlalomCourse8:
    case etDisabledSlalomCourse8:
        return QStringLiteral("8");
    case etCableskiCourse4:
        return QStringLiteral("4");
    case etAudioSlalomCourse:
        return QStringLiteral("A");
    case etSkiFlyingCourse:
        return QStringLiteral("F");
    case etDirectMethodTables:
        return QStringLiteral("D");
    case etIndirectMethodTables:
        return QStringLiteral("I");
    default:
        return {};
    }
}

QImage TIconArt::DrawKind(const QByteArray &kindSvg, TElementType kind, int size)
{
    QImage image = Draw(kindSvg, size);
    const QString badge = Badge(kind);
    // For example, etClassicSlalomCourse8 gets no badge at 16 pixels and "8" at 24 and 48.
    if (!image.isNull() && !badge.isEmpty() && size >= 24)
        AddBadge(image, badge, AccentColor(kind));
    return image;
}

void TIconArt::AddBadge(QImage &image, const QString &text, const QColor &color)
{
    const int size = image.width();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // The font size follows the picture: 48 * 9 / 32 = 13 pixels and 32 gives 9, while 24 gives 6,
    // which is raised to the floor of 7.
    font.setPixelSize(std::max(7, size * 9 / 32));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int height = metrics.height();
    // The box is never narrower than it is tall, so a one-character badge stays at least square.
    // Longer text gets half a line height of margin shared between its ends.
    const int width = std::max(height, metrics.horizontalAdvance(text) + height / 2);
    // The box sits flush with the picture's lower right corner.
    const QRectF box(size - width, size - height, width, height);
    QPainterPath path;
    // The half-pixel inset keeps the outline's stroke inside the picture.
    path.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), height / 2.5, height / 2.5);
    // The outline widens with the picture: 1 pixel at 24, 1.33 at 32, 2 at 48.
    painter.setPen(QPen(Qt::white, std::max(1.0, size / 24.0)));
    // The fill is the kind's colour with its value divided by 1.15, so the white text and outline
    // stand out against it.
    painter.setBrush(color.darker(115));
    painter.drawPath(path);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace zandavo
