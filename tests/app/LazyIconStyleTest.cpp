/*
 * Compares icons from TLazyIconStyle with its base style's, pixel by pixel at sizes 16 and 32,
 * also when an icon is first drawn after the style that made it is destroyed.
 */
#include "TLazyIconStyle.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace zandavo::test {

namespace {

QImage Pixels(const QIcon &icon, int size)
{
    // Both images get one pixel format, so equality depends on the pixels and not on the storage
    // format each pixmap came in.
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The pictures read on first use are the style's own, also once that style is gone.
TEST(LazyIconStyle, PicturesReadLaterAreTheStylesOwn)
{
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_ToolBarHorizontalExtensionButton,
                                               QStyle::SP_ToolBarVerticalExtensionButton,
                                               QStyle::SP_DirOpenIcon};
    for (const QStyle::StandardPixmap which : pictures) {
        SCOPED_TRACE(int(which));
        auto style = std::make_unique<TLazyIconStyle>();
        const QIcon lazy = style->standardIcon(which);
        const QIcon direct = style->baseStyle()->standardIcon(which);
        EXPECT_FALSE(lazy.isNull());
        for (int size : {16, 32})
            EXPECT_EQ(Pixels(lazy, size), Pixels(direct, size)) << size;
        // The temporary style is destroyed at the end of this statement, before Pixels first draws
        // the icon.
        const QIcon afterStyle = std::make_unique<TLazyIconStyle>()->standardIcon(which);
        EXPECT_EQ(Pixels(afterStyle, 16), Pixels(direct, 16));
    }
}

} // namespace zandavo::test
