/*
 * Lists the ".theo" profiles of the shipped folder and the user folder, where the user folder
 * overrides the shipped one; every query rescans both folders. The constructor drops a user folder
 * that resolves to the shipped one, so editing cannot copy a file onto itself.
 */
#include "TTheodoliteFiles.h"

#include "EnumComPorts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>

namespace zandavo {

namespace {

// Name (lower case) to path; the later folder wins.
QMap<QString, QString> Profiles(const QStringList &folders)
{
    // Keyed by lower-case name, so a user "Foo.THEO" replaces a shipped "foo.theo"; the later
    // folder's insert overwrites.
    QMap<QString, QString> profiles;
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        const QDir dir(folder);
        const QFileInfoList files =
            dir.entryInfoList({QStringLiteral("*.theo")}, QDir::Files | QDir::Readable,
                              QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &file : files) {
            if (file.suffix().compare(QLatin1String("theo"), Qt::CaseInsensitive) == 0)
                profiles.insert(file.fileName().toLower(), file.absoluteFilePath());
        }
    }
    return profiles;
}

} // namespace

TTheodoliteFiles::TTheodoliteFiles(QString shippedFolder, QString userFolder)
    : m_shipped(std::move(shippedFolder)), m_user(std::move(userFolder))
{
    // Two missing folders both give an empty canonical path; the exists check keeps the user
    // folder then.
    if (!m_user.isEmpty() && !m_shipped.isEmpty()
        && QFileInfo(m_user).canonicalFilePath() == QFileInfo(m_shipped).canonicalFilePath()
        && QFileInfo::exists(m_user))
        m_user.clear();
}

QStringList TTheodoliteFiles::Names() const
{
    QStringList names;
    for (const QString &path : Profiles({m_shipped, m_user}))
        names.append(QFileInfo(path).fileName());
    // The names keep the letter case of the winning file.
    std::sort(names.begin(), names.end(), NaturalLess);
    return names;
}

QString TTheodoliteFiles::PathOf(const QString &name) const
{
    return Profiles({m_shipped, m_user}).value(name.toLower());
}

QString TTheodoliteFiles::EditablePath(const QString &name) const
{
    const QString path = PathOf(name);
    // A profile that is not found, one with no user folder, or one already outside the shipped
    // folder is returned as is.
    if (path.isEmpty() || m_user.isEmpty()
        || QFileInfo(path).absolutePath() != QDir(m_shipped).absolutePath())
        return path;
    if (!QDir().mkpath(m_user))
        return {};
    const QString copy = QDir(m_user).filePath(QFileInfo(path).fileName());
    // An existing copy is kept, so earlier edits are not overwritten.
    if (!QFile::exists(copy) && !QFile::copy(path, copy))
        return {};
    // The owner may write even when the shipped file was read-only.
    QFile(copy).setPermissions(QFile(copy).permissions() | QFileDevice::WriteOwner);
    return copy;
}

} // namespace zandavo
