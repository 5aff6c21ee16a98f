#pragma once

#include <QString>
#include <QStringList>

namespace zandavo {

// The theodolite profiles the user may pick: the "*.theo" files (any letter case) of the shipped
// folder and of the user's writable folder, where a file of the same name (letter case ignored)
// wins over the shipped one.
class TTheodoliteFiles
{
public:
    TTheodoliteFiles(QString shippedFolder, QString userFolder);

    // The file names, sorted, each once.
    QStringList Names() const;
    // The full path of a listed name (letter case ignored); empty when there is no such file.
    QString PathOf(const QString &name) const;
    // A path the user may edit: a shipped profile is first copied to the user's folder (shared
    // data stay as shipped, and the copy then wins). Empty when that fails.
    QString EditablePath(const QString &name) const;

    const QString &ShippedFolder() const { return m_shipped; }
    const QString &UserFolder() const { return m_user; }

private:
    QString m_shipped;
    QString m_user;
};

} // namespace zandavo
