#include "QtSettingsStore.h"

namespace zandavo {

namespace {

QString Key(const std::string &path)
{
    return QString::fromStdString(path);
}

} // namespace

TQtSettingsStore::TQtSettingsStore()
    : settings_(std::make_unique<QSettings>(QStringLiteral("Vantrel"), QStringLiteral("Quorvel")))
{}

TQtSettingsStore::TQtSettingsStore(const QString &iniFileName)
    : settings_(std::make_unique<QSettings>(iniFileName, QSettings::IniFormat))
{}

TQtSettingsStore::~TQtSettingsStore() = default;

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
    settings_->setValue(Key(path), value);
}

void TQtSettingsStore::WriteString(const std::string &path, const std::string &value)
{
    settings_->setValue(Key(path), QString::fromStdString(value));
}

void TQtSettingsStore::Remove(const std::string &path)
{
    settings_->remove(Key(path));
}

void TQtSettingsStore::Sync()
{
    settings_->sync();
}

} // namespace zandavo
