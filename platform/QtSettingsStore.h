#pragma once

#include <QSettings>

#include <memory>

#include "SettingsStore.h"

namespace zandavo {

// The settings store of the running program: QSettings of organisation "Vantrel" and application
// "Quorvel" (on Windows the registry key Software\Vantrel\Quorvel, on Linux
// ~/.config/Vantrel/Quorvel.conf, readable by the user only). Sub-keys are groups:
// "LastFiles/MRU1".
class TQtSettingsStore final : public TSettingsStore
{
public:
    TQtSettingsStore();
    // A store in the given INI file, for tools and tests.
    explicit TQtSettingsStore(const QString &iniFileName);
    ~TQtSettingsStore() override;

    // For values only Qt knows how to keep (window places, tool bar layout). Sync after writing
    // here keeps the file private too.
    QSettings &Settings() { return *settings_; }

    TSettingsValue Value(const std::string &path) const override;
    void WriteInteger(const std::string &path, long long value) override;
    void WriteString(const std::string &path, const std::string &value) override;
    void Remove(const std::string &path) override;
    void Sync() override;

private:
    std::unique_ptr<QSettings> settings_;
    bool written_ = false; // the file is written (and kept private) only after a change
};

} // namespace zandavo
