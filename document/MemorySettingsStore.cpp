/*
 * Implements the in-memory settings store over a shared map: reads of unknown paths give an empty
 * TSettingsValue, both writes replace any earlier value through Put, and Remove erases the key.
 */
#include "MemorySettingsStore.h"

namespace zandavo {

TSettingsValue TMemorySettingsStore::Value(const std::string &path) const
{
    const auto it = backing_->find(path);
    return it == backing_->end() ? TSettingsValue() : it->second;
}

void TMemorySettingsStore::WriteInteger(const std::string &path, long long value)
{
    Put(path, TSettingsValue::Integer(value));
}

void TMemorySettingsStore::WriteString(const std::string &path, const std::string &value)
{
    Put(path, TSettingsValue::Text(value));
}

void TMemorySettingsStore::Remove(const std::string &path) { backing_->erase(path); }

} // namespace zandavo
