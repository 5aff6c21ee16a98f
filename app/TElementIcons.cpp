#include "TElementIcons.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgRenderer>

#include <array>
#include <optional>

// Resources of a static library must be registered by hand.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace zandavo {

namespace {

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

const char *TemplateOf(TElementType kind)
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

QByteArray ReadResource(const QString &path)
{
    InitIconResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void DrawBadge(QPainter &painter, int size, const QString &text, const QColor &color)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(std::max(7, size * 9 / 32));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int height = metrics.height();
    const int width = std::max(height, metrics.horizontalAdvance(text) + height / 2);
    const QRectF box(size - width, size - height, width, height);
    QPainterPath path;
    path.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), height / 2.5, height / 2.5);
    painter.setPen(QPen(Qt::white, std::max(1.0, size / 24.0)));
    painter.setBrush(color.darker(115));
    painter.drawPath(path);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
}

const QList<int> kIconSizes = {16, 24, 32, 48, 64, 96};

QIcon DrawIcon(const QByteArray &svg, const QString &badge, const QColor &badgeColor,
               const QList<int> &sizes)
{
    QSvgRenderer renderer(svg);
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (int size : sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        // Below 24 pixels a badge would cover the picture without being readable.
        if (!badge.isEmpty() && size >= 24)
            DrawBadge(painter, size, badge, badgeColor);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// An icon whose pictures are drawn the first time one is asked for: the program makes icons for
// dozens of commands whose menus may never open, and drawing them all delayed the first paint.
class TLazyIconEngine : public QIconEngine
{
public:
    TLazyIconEngine(QByteArray svg, QString badge, QColor badgeColor, QList<int> sizes)
        : m_svg(std::move(svg)), m_badge(std::move(badge)), m_badgeColor(badgeColor),
          m_sizes(std::move(sizes))
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Drawn().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return Drawn().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Drawn().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Drawn().availableSizes(mode, state);
    }
    bool isNull() override { return m_svg.isEmpty(); }
    QString key() const override { return QStringLiteral("zandavo-lazy"); }
    QIconEngine *clone() const override { return new TLazyIconEngine(*this); }

private:
    const QIcon &Drawn()
    {
        if (!m_drawn)
            m_drawn = DrawIcon(m_svg, m_badge, m_badgeColor, m_sizes);
        return *m_drawn;
    }

    QByteArray m_svg;
    QString m_badge;
    QColor m_badgeColor;
    QList<int> m_sizes;
    std::optional<QIcon> m_drawn;
};

QIcon RenderIcon(const QByteArray &svg, const QString &badge, const QColor &badgeColor,
                 const QList<int> &sizes = kIconSizes)
{
    if (svg.isEmpty())
        return {};
    return QIcon(new TLazyIconEngine(svg, badge, badgeColor, sizes));
}

} // namespace

QColor TElementIcons::AccentColor(TElementType kind)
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

QString TElementIcons::Badge(TElementType kind)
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

QIcon TElementIcons::Icon(TElementType kind)
{
    static std::array<QIcon, kElementTypeCount> cache;
    const int ordinal = int(kind) < kElementTypeCount ? int(kind) : int(etUnknown);
    QIcon &icon = cache[ordinal];
    if (icon.isNull()) {
        const TElementType k = TElementType(ordinal);
        QByteArray svg =
            ReadResource(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(TemplateOf(k))));
        svg.replace(kAccentPlaceholder, AccentColor(k).name().toLatin1());
        icon = RenderIcon(svg, Badge(k), AccentColor(k));
    }
    return icon;
}

QIcon TElementIcons::Icon(int kindOrdinal)
{
    if (kindOrdinal < 0 || kindOrdinal >= kElementTypeCount)
        return Icon(etUnknown);
    return Icon(TElementType(kindOrdinal));
}

QIcon TElementIcons::ToolIcon(const QString &name, const QString &themeName)
{
    static QHash<QString, QIcon> cache;
    const QString key = name + QLatin1Char('|') + themeName;
    auto it = cache.find(key);
    if (it != cache.end())
        return it.value();
    QIcon icon;
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        icon = QIcon::fromTheme(themeName);
    else
        icon = RenderIcon(ReadResource(QStringLiteral(":/icons/%1.svg").arg(name)), {}, {});
    cache.insert(key, icon);
    return icon;
}

QIcon TElementIcons::AppIcon()
{
    // Also drawn large: the window icon and the empty element pane.
    static const QIcon icon = RenderIcon(ReadResource(QStringLiteral(":/icons/zandavo.svg")), {},
                                         {}, {16, 24, 32, 48, 64, 96, 128, 256});
    return icon;
}

} // namespace zandavo
