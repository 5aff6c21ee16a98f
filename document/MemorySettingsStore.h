#pragma once

#include <map>
#include <memory>

#include "SettingsStore.h"

namespace zandavo {

// Settings kept in memory. Stores made from the same backing see each other's values, as two runs
// of the program see the same registry.
class TMemorySettingsStore final : public TSettingsStore
{
public:
    using TBacking = std::map<std::string, TSettingsValue>;

    TMemorySettingsStore() : backing_(std::make_shared<TBacking>()) {}
    explicit TMemorySettingsStore(std::shared_ptr<TBacking> backing) : backing_(std::move(backing))
    {}

    const std::shared_ptr<TBacking> &Backing() const { return backing_; }

    // Stores any value as it is, for example a text where an integer is expected.
    void Put(const std::string &path, TSettingsValue value)
    {
        (*backing_)[path] = std::move(value);
    }

    TSettingsValue Value(const std::string &path) const override;
    void WriteInteger(const std::string &path, long long value) override;
    void WriteString(const std::string &path, const std::string &value) override;
    void Remove(const std::string &path) override;

private:
    std::shared_ptr<TBacking> backing_;
};

} // namespace zandavo
