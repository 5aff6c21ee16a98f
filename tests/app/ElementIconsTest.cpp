#include "TElementIcons.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace zandavo;

namespace {

// Whether the picture has something drawn (a missing resource renders nothing).
bool HasInk(const QIcon &icon, int size)
{
    const QImage image = icon.pixmap(size, size).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

TEST(ElementIcons, EveryKindAndToolPictureIsDrawnAndTheSheetIsSaved)
{
    const QStringList tools = {"file-new",     "file-open", "file-save", "edit-cut",
                               "edit-copy",    "edit-paste", "element-new", "element-delete",
                               "zoom-in",      "zoom-out",  "sketch",    "zandavo"};
    // A contact sheet of all pictures at two sizes, for a look at their consistency.
    const int cell = 120;
    QImage sheet(cell * 6, cell * ((kElementTypeCount + int(tools.size()) + 5) / 6), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font;
    font.setPixelSize(10);
    painter.setFont(font);
    auto place = [&](int i, const QIcon &icon, const QString &label) {
        const QPoint origin((i % 6) * cell, (i / 6) * cell);
        painter.drawPixmap(origin + QPoint(8, 8), icon.pixmap(64, 64));
        painter.drawPixmap(origin + QPoint(80, 8), icon.pixmap(16, 16));
        painter.drawPixmap(origin + QPoint(80, 30), icon.pixmap(32, 32));
        painter.drawText(QRect(origin.x() + 2, origin.y() + 76, cell - 4, 40),
                         Qt::AlignHCenter | Qt::TextWordWrap, label);
    };
    for (int k = 0; k < kElementTypeCount; ++k) {
        const QIcon icon = TElementIcons::Icon(k);
        EXPECT_TRUE(HasInk(icon, 16)) << k;
        EXPECT_TRUE(HasInk(icon, 32)) << k;
        place(k, icon, QString::fromLatin1(KindName(TElementType(k)).data()));
    }
    for (int i = 0; i < tools.size(); ++i) {
        const QIcon icon = TElementIcons::ToolIcon(tools[i]);
        EXPECT_TRUE(HasInk(icon, 24)) << tools[i].toStdString();
        place(kElementTypeCount + i, icon, tools[i]);
    }
    painter.end();
    const QString folder = QStringLiteral(ZANDAVO_TEST_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(sheet.save(folder + "/element-icons.png"));
}

} // namespace
