#include "TElementIcons.h"

#include "BakedIcons.h"
#include "TIconArt.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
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

const QList<int> kIconSizes = {16, 24, 32, 48, 64, 96};

// An icon whose pictures are drawn when one of their size is first asked for: the program makes
// icons for dozens of commands whose menus may never open, and a tool bar asks for one size only;
// drawing every size of every icon delayed the first paint. A command icon prefers the desktop
// theme's picture of its name; that look-up (the theme's index files) also waits for the first use.
// The SVG file is read only for a size not drawn while building.
class TLazyIconEngine : public QIconEngine
{
public:
    TLazyIconEngine(QString svgPath, std::optional<TElementType> kind, QList<int> sizes,
                    QString themeName, QString bakedKey)
        : m_svgPath(std::move(svgPath)), m_kind(kind), m_sizes(std::move(sizes)),
          m_themeName(std::move(themeName)), m_bakedKey(std::move(bakedKey))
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
    bool isNull() override { return !HasPicture() && !Theme(); }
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

    const QByteArray &Svg()
    {
        if (!m_svgRead) {
            m_svgRead = true;
            m_svg = ReadResource(m_svgPath);
            if (m_kind)
                m_svg = TIconArt::KindSvg(m_svg, *m_kind);
        }
        return m_svg;
    }

    // A picture drawn while building, or an SVG file to draw one from.
    bool HasPicture()
    {
        if (!m_hasPicture)
            m_hasPicture = HasBakedIcon(m_bakedKey) || !Svg().isEmpty();
        return *m_hasPicture;
    }

    bool IsInvalid()
    {
        if (!m_valid)
            m_valid = HasBakedIcon(m_bakedKey) || QSvgRenderer(Svg()).isValid();
        return !*m_valid;
    }

    // The pictures drawn so far, with the one for this request among them (or the theme's icon).
    const QIcon &DrawnFor(const QSize &size, qreal scale)
    {
        if (const QIcon *theme = Theme())
            return *theme;
        const int side = SizeFor(size, scale);
        if (!m_drawnSizes.contains(side) && !IsInvalid()) {
            // Drawn while building (a kind's with its badge), else from the SVG.
            QPixmap pixmap = BakedIcon(m_bakedKey, side);
            if (pixmap.isNull())
                pixmap = QPixmap::fromImage(m_kind ? TIconArt::DrawKind(Svg(), *m_kind, side)
                                                   : TIconArt::Draw(Svg(), side));
            m_drawn.addPixmap(pixmap);
            m_drawnSizes.append(side);
        }
        return m_drawn;
    }

    QString m_svgPath;
    bool m_svgRead = false;
    QByteArray m_svg;
    std::optional<bool> m_hasPicture;
    std::optional<TElementType> m_kind; // an element kind's picture: with its badge
    QList<int> m_sizes;
    QString m_themeName;
    QString m_bakedKey;
    bool m_themeLooked = false;
    QIcon m_theme;
    std::optional<bool> m_valid;
    QIcon m_drawn;
    QList<int> m_drawnSizes;
};

// Null (isNull) when there is neither a picture nor a theme's.
QIcon RenderIcon(const QString &svgPath, std::optional<TElementType> kind, const QList<int> &sizes,
                 const QString &themeName, const QString &bakedKey)
{
    return QIcon(new TLazyIconEngine(svgPath, kind, sizes, themeName, bakedKey));
}

} // namespace

QColor TElementIcons::AccentColor(TElementType kind) { return TIconArt::AccentColor(kind); }

QString TElementIcons::Badge(TElementType kind) { return TIconArt::Badge(kind); }

QIcon TElementIcons::Icon(TElementType kind)
{
    static std::array<QIcon, kElementTypeCount> cache;
    const int ordinal = int(kind) < kElementTypeCount ? int(kind) : int(etUnknown);
    QIcon &icon = cache[ordinal];
    if (icon.isNull()) {
        const TElementType k = TElementType(ordinal);
        icon =
            RenderIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(TIconArt::TemplateOf(k))),
                       k, kIconSizes, {}, QStringLiteral("kind/%1").arg(ordinal));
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
    const QIcon icon = RenderIcon(QStringLiteral(":/icons/%1.svg").arg(name), {}, kIconSizes,
                                  themeName, QStringLiteral("tool/") + name);
    cache.insert(key, icon);
    return icon;
}

QIcon TElementIcons::AppIcon()
{
    // Also drawn large: the window icon and the empty element pane.
    static const QIcon icon = RenderIcon(QStringLiteral(":/icons/zandavo.svg"), {},
                                         TIconArt::AppIconSizes(), {}, QStringLiteral("app"));
    return icon;
}

} // namespace zandavo
