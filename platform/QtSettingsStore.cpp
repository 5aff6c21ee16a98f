#include "QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zandavo {

namespace {

QString Key(const std::string &path) { return QString::fromStdString(path); }

// The settings file holds the proxy password, only scrambled: it is readable by the user alone.
// A new file is made private before anything is written into it; an older one is tightened.
void KeepPrivate(const QSettings &settings)
{
#ifndef Q_OS_WIN // the registry has its own access rules
    const QString path = settings.fileName();
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly, owner))
            file.close();
    }
    if (QFile::permissions(path) != owner)
        QFile::setPermissions(path, owner);
#else
    Q_UNUSED(settings);
#endif
}

} // namespace

TQtSettingsStore::TQtSettingsStore()
    : settings_(std::make_unique<QSettings>(QStringLiteral("Vantrel"), QStringLiteral("Quorvel")))
{}

TQtSettingsStore::TQtSettingsStore(const QString &iniFileName)
    : settings_(std::make_unique<QSettings>(iniFileName, QSettings::IniFormat))
{}

TQtSettingsStore::~TQtSettingsStore()
{
    if (written_)
        Sync();
}

TSettingsValue TQtSettingsStore::Value(const std::string &path) const
{
    const QVariant value = settings_->value(Key(path));
    if (!value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return TSettingsValue::Integer(value.toLongLong());
    case QMetaType::Bool:
        return TSettingsValue::Integer(value.toBool() ? 1 : 0);
    case QMetaType::QString:
        // Text files of settings give every value back as text; the reading rules handle that.
        return TSettingsValue::Text(value.toString().toStdString());
    default:
        return TSettingsValue::Other();
    }
}

void TQtSettingsStore::WriteInteger(const std::string &path, long long value)
{
    written_ = true;
    settings_->setValue(Key(path), value);
}

void TQtSettingsStore::WriteString(const std::string &path, const std::string &value)
{
    written_ = true;
    settings_->setValue(Key(path), QString::fromStdString(value));
}

void TQtSettingsStore::Remove(const std::string &path)
{
    written_ = true;
    settings_->remove(Key(path));
}

void TQtSettingsStore::Sync()
{
    KeepPrivate(*settings_);
    settings_->sync();
    KeepPrivate(*settings_);
}

} // namespace zandavo
