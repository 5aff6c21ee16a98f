// Build step: draws the program's pictures at the sizes menus, tool bars and the element list ask
// for, and writes their pixels into a C++ source the program is built with. Drawing them from SVG
// at every start took a good part of the time before the window's first paint; reading them from
// PNG took nearly as long, so the pixels are stored as they are drawn.
//
// Usage: zandavo_icon_baker OUTPUT.cpp ICON_FOLDER APP_ICON.svg

#include "TIconArt.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSet>

#include <cstdio>
#include <optional>

using namespace zandavo;

namespace {

struct TBaked {
    QString key;
    int size;
    QImage image;
};

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Draws the picture at each size, an element kind's with its badge; false when the SVG cannot be
// drawn.
bool Bake(const QString &key, const QByteArray &svg, const QList<int> &sizes, QList<TBaked> &out,
          std::optional<TElementType> kind = std::nullopt)
{
    for (int size : sizes) {
        const QImage image =
            kind ? TIconArt::DrawKind(svg, *kind, size) : TIconArt::Draw(svg, size);
        if (image.isNull())
            return false;
        out.append({key, size, image});
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: zandavo_icon_baker OUTPUT.cpp ICON_FOLDER APP_ICON.svg\n");
        return 2;
    }
    const QDir folder(args[2]);
    QList<TBaked> baked;
    QSet<QString> templates;
    for (int k = 0; k < kElementTypeCount; ++k) {
        const auto kind = TElementType(k);
        const QString name = QString::fromLatin1(TIconArt::TemplateOf(kind));
        templates.insert(name);
        const QByteArray svg = TIconArt::KindSvg(ReadAll(folder.filePath(name + ".svg")), kind);
        if (!Bake(QStringLiteral("kind/%1").arg(k), svg, TIconArt::BakedSizes(), baked, kind)) {
            std::fprintf(stderr, "zandavo_icon_baker: cannot draw %s.svg\n", qPrintable(name));
            return 1;
        }
    }
    for (const QString &file :
         folder.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
        const QString name = file.chopped(4);
        if (templates.contains(name))
            continue;
        if (!Bake(QStringLiteral("tool/") + name, ReadAll(folder.filePath(file)),
                  TIconArt::BakedSizes(), baked)) {
            std::fprintf(stderr, "zandavo_icon_baker: cannot draw %s\n", qPrintable(file));
            return 1;
        }
    }
    if (!Bake(QStringLiteral("app"), ReadAll(args[3]), TIconArt::AppIconSizes(), baked)) {
        std::fprintf(stderr, "zandavo_icon_baker: cannot draw %s\n", qPrintable(args[3]));
        return 1;
    }

    // The pixels as string literals (which compilers read far faster than lists of numbers),
    // aligned for QImage.
    QByteArray source = "// Written by zandavo_icon_baker when the program is built; do not edit.\n"
                        "#include \"BakedIcons.h\"\n\nnamespace zandavo {\nnamespace {\n";
    for (int i = 0; i < baked.size(); ++i) {
        const QImage &image = baked[i].image;
        source += "alignas(4) const char kPixels" + QByteArray::number(i) + "[] =";
        const auto *bytes = reinterpret_cast<const uchar *>(image.constBits());
        const qsizetype length = image.sizeInBytes();
        for (qsizetype b = 0; b < length; ++b) {
            if (b % 32 == 0)
                source += b == 0 ? "\n    \"" : "\"\n    \"";
            source += "\\x" + QByteArray::number(bytes[b], 16).rightJustified(2, '0');
        }
        source += "\";\n";
    }
    source += "} // namespace\n\nextern const TBakedIcon kBakedIcons[] = {\n";
    for (int i = 0; i < baked.size(); ++i)
        source += "    {\"" + baked[i].key.toLatin1() + "\", " + QByteArray::number(baked[i].size)
                  + ", kPixels" + QByteArray::number(i) + "},\n";
    source += "};\nextern const int kBakedIconCount = " + QByteArray::number(baked.size())
              + ";\n\n} // namespace zandavo\n";

    QSaveFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.commit()) {
        std::fprintf(stderr, "zandavo_icon_baker: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
