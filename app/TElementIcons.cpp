#include "TElementIcons.h"

#include "BakedIcons.h"
#include "TIconArt.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

// Resources of a static library must be registered by hand.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace zandavo {

namespace {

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

// The picture at one size: drawn at build time when it was, else from the SVG; the badge on top.
QPixmap DrawPixmap(const QString &bakedKey, const QByteArray &svg, int size, const QString &badge,
                   const QColor &badgeColor)
{
    QPixmap pixmap = bakedKey.isEmpty() ? QPixmap() : BakedIcon(bakedKey, size);
    if (pixmap.isNull())
        pixmap = QPixmap::fromImage(TIconArt::Draw(svg, size));
    // Below 24 pixels a badge would cover the picture without being readable.
    if (!pixmap.isNull() && !badge.isEmpty() && size >= 24) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        DrawBadge(painter, size, badge, badgeColor);
    }
    return pixmap;
}

// An icon whose pictures are drawn when one of their size is first asked for: the program makes
// icons for dozens of commands whose menus may never open, and a tool bar asks for one size only;
// drawing every size of every icon delayed the first paint. A command icon prefers the desktop
// theme's picture of its name; that look-up (the theme's index files) also waits for the first use.
class TLazyIconEngine : public QIconEngine
{
public:
    TLazyIconEngine(QByteArray svg, QString badge, QColor badgeColor, QList<int> sizes,
                    QString themeName, QString bakedKey)
        : m_svg(std::move(svg)), m_badge(std::move(badge)), m_badgeColor(badgeColor),
          m_sizes(std::move(sizes)), m_themeName(std::move(themeName)),
          m_bakedKey(std::move(bakedKey))
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        DrawnFor(rect.size(), scale).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return DrawnFor(size, 1.0).pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return DrawnFor(size, scale).pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (const QIcon *theme = Theme())
            return theme->actualSize(size, mode, state);
        if (IsInvalid())
            return {};
        const int side = std::min({size.width(), size.height(), SizeFor(size, 1.0)});
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (const QIcon *theme = Theme())
            return theme->availableSizes(mode, state);
        QList<QSize> sizes;
        if (!IsInvalid())
            for (int size : m_sizes)
                sizes.append(QSize(size, size));
        return sizes;
    }
    // An icon with its own picture is never null, whatever the theme holds.
    bool isNull() override { return m_svg.isEmpty() && !Theme(); }
    QString key() const override { return QStringLiteral("zandavo-lazy"); }
    QIconEngine *clone() const override { return new TLazyIconEngine(*this); }

private:
    // The drawn size that serves a request: the smallest at least as large, else the largest.
    int SizeFor(const QSize &size, qreal scale) const
    {
        const int wanted = qRound(std::min(size.width(), size.height()) * scale);
        for (int candidate : m_sizes)
            if (candidate >= wanted)
                return candidate;
        return m_sizes.isEmpty() ? wanted : m_sizes.back();
    }

    // The theme's icon of the name, looked up once; null when there is none. Without a desktop
    // theme Qt falls back to "hicolor", which holds application icons and no command pictures,
    // and searching it took half a millisecond per name.
    const QIcon *Theme()
    {
        if (!m_themeLooked) {
            m_themeLooked = true;
            const QString desktopTheme = QIcon::themeName();
            if (!m_themeName.isEmpty() && !desktopTheme.isEmpty()
                && desktopTheme != QLatin1String("hicolor") && QIcon::hasThemeIcon(m_themeName))
                m_theme = QIcon::fromTheme(m_themeName);
        }
        return m_theme.isNull() ? nullptr : &m_theme;
    }

    bool IsInvalid()
    {
        if (!m_valid)
            m_valid = HasBakedIcon(m_bakedKey) || QSvgRenderer(m_svg).isValid();
        return !*m_valid;
    }

    // The pictures drawn so far, with the one for this request among them (or the theme's icon).
    const QIcon &DrawnFor(const QSize &size, qreal scale)
    {
        if (const QIcon *theme = Theme())
            return *theme;
        const int side = SizeFor(size, scale);
        if (!m_drawnSizes.contains(side) && !IsInvalid()) {
            m_drawn.addPixmap(DrawPixmap(m_bakedKey, m_svg, side, m_badge, m_badgeColor));
            m_drawnSizes.append(side);
        }
        return m_drawn;
    }

    QByteArray m_svg;
    QString m_badge;
    QColor m_badgeColor;
    QList<int> m_sizes;
    QString m_themeName;
    QString m_bakedKey;
    bool m_themeLooked = false;
    QIcon m_theme;
    std::optional<bool> m_valid;
    QIcon m_drawn;
    QList<int> m_drawnSizes;
};

QIcon RenderIcon(const QByteArray &svg, const QString &badge, const QColor &badgeColor,
                 const QList<int> &sizes, const QString &themeName, const QString &bakedKey)
{
    if (svg.isEmpty() && themeName.isEmpty())
        return {};
    return QIcon(new TLazyIconEngine(svg, badge, badgeColor, sizes, themeName, bakedKey));
}

} // namespace

QColor TElementIcons::AccentColor(TElementType kind) { return TIconArt::AccentColor(kind); }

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
        const QByteArray svg = TIconArt::KindSvg(
            ReadResource(
                QStringLiteral(":/icons/%1.svg").arg(QLatin1String(TIconArt::TemplateOf(k)))),
            k);
        icon = RenderIcon(svg, Badge(k), AccentColor(k), kIconSizes, {},
                          QStringLiteral("kind/%1").arg(ordinal));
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
    const QIcon icon = RenderIcon(ReadResource(QStringLiteral(":/icons/%1.svg").arg(name)), {}, {},
                                  kIconSizes, themeName, QStringLiteral("tool/") + name);
    cache.insert(key, icon);
    return icon;
}

QIcon TElementIcons::AppIcon()
{
    // Also drawn large: the window icon and the empty element pane.
    static const QIcon icon = RenderIcon(ReadResource(QStringLiteral(":/icons/zandavo.svg")), {},
                                         {}, TIconArt::AppIconSizes(), {}, QStringLiteral("app"));
    return icon;
}

} // namespace zandavo
