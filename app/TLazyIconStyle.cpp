#include "TLazyIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>

#include <algorithm>
#include <array>

namespace zandavo {

namespace {

// Made by every bar whether shown or not.
constexpr std::array kLazyPictures = {QStyle::SP_ToolBarHorizontalExtensionButton,
                                      QStyle::SP_ToolBarVerticalExtensionButton};

// Asks the style for its picture on first use.
class TStandardIconEngine : public QIconEngine
{
public:
    TStandardIconEngine(const TLazyIconStyle *style, QStyle::StandardPixmap which,
                        const QStyleOption *option)
        : m_style(style), m_which(which), m_hasOption(option != nullptr)
    {
        if (option)
            m_option = *option;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    // The style has these pictures: not read to answer.
    bool isNull() override { return m_read && m_icon.isNull(); }
    QString key() const override { return QStringLiteral("zandavo-standard"); }
    QIconEngine *clone() const override { return new TStandardIconEngine(*this); }

private:
    const QIcon &Icon()
    {
        if (!m_read) {
            m_read = true;
            // The application's style, if this one was replaced meanwhile.
            const QStyle *style = m_style ? m_style->baseStyle() : QApplication::style();
            m_icon = style->standardIcon(m_which, m_hasOption ? &m_option : nullptr);
        }
        return m_icon;
    }

    QPointer<const TLazyIconStyle> m_style;
    QStyle::StandardPixmap m_which;
    // The option's state as it was asked with (its direction picks the picture).
    bool m_hasOption;
    QStyleOption m_option;
    bool m_read = false;
    QIcon m_icon;
};

} // namespace

QIcon TLazyIconStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                                   const QWidget *widget) const
{
    // A plain option is kept for later; one of a kind of its own is not.
    const bool lazy = (!option || option->type == QStyleOption::SO_Default)
                      && std::ranges::find(kLazyPictures, which) != kLazyPictures.end();
    if (!lazy)
        return QProxyStyle::standardIcon(which, option, widget);
    return QIcon(new TStandardIconEngine(this, which, option));
}

} // namespace zandavo
