/*
 * Collects, in a fixed order, the folders where the program may look for its data. These are its
 * own folder, the source data folder when the executable sits inside the build directory, and the
 * user's writable generic data location plus the sub-folder. Then come the shared candidates: the
 * install prefix's share folder and each system generic data location. Every path is handed on as
 * UTF-8.
 */
#include "PlatformFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "ZandavoVersion.h"

namespace zandavo {

namespace {

const QString kSubFolder = QStringLiteral("Vantrel/Homologation");

std::string Utf8(const QString &text) { return text.toStdString(); }

bool IsInside(const QString &folder, const QString &root)
{
    // Canonical paths resolve links and dot steps, and they are empty for a path that does not
    // exist, which makes the answer false.
    const QString a = QFileInfo(folder).canonicalFilePath();
    const QString b = QFileInfo(root).canonicalFilePath();
    return !a.isEmpty() && !b.isEmpty() && (a == b || a.startsWith(b + QLatin1Char('/')));
}

} // namespace

TDataFolderCandidates PlatformDataFolderCandidates()
{
    TDataFolderCandidates where;
    const QString program = QCoreApplication::applicationDirPath();
    where.programFolder = Utf8(program);
    if (IsInside(program, QString::fromUtf8(kBuildDir)))
        where.buildTreeDataFolder = kSourceDataDir;

    const QString writable = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!writable.isEmpty())
        where.userFolder = Utf8(writable + QLatin1Char('/') + kSubFolder);
    // Installed into a prefix: <prefix>/bin/../share, wherever the prefix is.
    where.sharedFolders.push_back(
        Utf8(QDir::cleanPath(program + QStringLiteral("/../share/") + kSubFolder)));
    for (const QString &location :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        // The writable location already became the user folder, so it is not listed again as a
        // shared one.
        if (location != writable)
            where.sharedFolders.push_back(Utf8(location + QLatin1Char('/') + kSubFolder));
    }
    return where;
}

} // namespace zandavo
