/*
 * Tests that each element kind and tool icon draws visible pixels at several sizes, and saves a
 * contact sheet of all of them as a PNG under the test build folder's screenshots directory. A
 * second test checks that every icon baked at build time matches, pixel for pixel, the same SVG
 * drawn now through TIconArt, and that a baked picture exists for every kind at every size in
 * TIconArt::BakedSizes().
 */
#include "BakedIcons.h"
#include "TElementIcons.h"
#include "TIconArt.h"

#include <QFile>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace zandavo;

namespace {

// Whether the picture has something drawn (a missing resource renders nothing).
bool HasInk(const QIcon &icon, int size)
{
    // Scans whatever pixmap the icon returns and stops at the first pixel with nonzero alpha, so a
    // fully transparent picture counts as missing.
    const QImage image = icon.pixmap(size, size).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

TEST(ElementIcons, EveryKindAndToolPictureIsDrawnAndTheSheetIsSaved)
{
    const QStringList tools = {"file-new",  "file-open",  "file-save",   "edit-cut",
                               "edit-copy", "edit-paste", "element-new", "element-delete",
                               "zoom-in",   "zoom-out",   "sketch",      "zandavo"};
    // A contact sheet of all pictures at two sizes, for a look at their consistency.
    const int cell = 120;
    // Rows use ceiling division: with 25 pictures, (25 + 5) / 6 gives 5 rows of six cells.
    QImage sheet(cell * 6, cell * ((kElementTypeCount + int(tools.size()) + 5) / 6),
                 QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font;
    font.setPixelSize(10);
    painter.setFont(font);
    auto place = [&](int i, const QIcon &icon, const QString &label) {
        // Picture i goes to column i % 6 and row i / 6: i = 7 gives origin (120, 120).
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
        // Tool cells continue after the kind cells, so the two groups never overlap on the sheet.
        place(kElementTypeCount + i, icon, tools[i]);
    }
    // Painting must end before the sheet is saved, so the saved file holds every drawn picture.
    painter.end();
    const QString folder = QStringLiteral(ZANDAVO_TEST_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(sheet.save(folder + "/element-icons.png"));
}

} // namespace

// The pictures drawn while building are those the program would draw from the SVG files now (with
// the kinds' badges): a changed picture, colour or badge cannot leave a stale one in the tool bar.
TEST(ElementIcons, PicturesDrawnAtBuildTimeAreTheSvgFilesDrawn)
{
    // Without at least one baked icon, the comparison loop below would pass without checking
    // anything.
    ASSERT_GT(kBakedIconCount, 0);
    auto svgOf = [](const QString &key) {
        auto read = [](const QString &path) {
            QFile file(path);
            // A resource that cannot be opened gives an empty array, so the comparison then runs
            // against a drawing of no SVG.
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // The icons resource must be registered before any ":/icons/" path can be read.
        Q_INIT_RESOURCE(icons);
        if (key == QLatin1String("app"))
            return read(QStringLiteral(":/icons/zandavo.svg"));
        if (key.startsWith(QLatin1String("kind/"))) {
            // The text after the first five characters is the kind number: "kind/3" gives kind 3,
            // which also selects that kind's template SVG.
            const auto kind = TElementType(key.mid(5).toInt());
            return TIconArt::KindSvg(read(QStringLiteral(":/icons/%1.svg")
                                              .arg(QLatin1String(TIconArt::TemplateOf(kind)))),
                                     kind);
        }
        return read(QStringLiteral(":/icons/%1.svg").arg(key.mid(5)));
    };
    for (int i = 0; i < kBakedIconCount; ++i) {
        const QString key = QLatin1String(kBakedIcons[i].key);
        const int size = kBakedIcons[i].size;
        const QImage baked =
            BakedIcon(key, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage drawn =
            key.startsWith(QLatin1String("kind/"))
                ? TIconArt::DrawKind(svgOf(key), TElementType(key.mid(5).toInt()), size)
                : TIconArt::Draw(svgOf(key), size);
        // Reports the key and size of any baked picture that differs from the fresh drawing.
        EXPECT_EQ(baked, drawn) << key.toStdString() << " " << size;
    }
    // Every kind and every size the list and tool bars ask for is among them.
    for (int k = 0; k < kElementTypeCount; ++k)
        for (int size : TIconArt::BakedSizes())
            EXPECT_FALSE(BakedIcon(QStringLiteral("kind/%1").arg(k), size).isNull())
                << k << " " << size;
}
