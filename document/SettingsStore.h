#pragma once

#include <cstdint>
#include <string>

namespace zandavo {

// One stored setting as read back.
struct TSettingsValue {
    // svOther: something neither integer nor text (a stored window place, a list...).
    enum TKind : std::uint8_t { svNone, svInteger, svText, svOther };

    TKind kind = svNone;
    long long integer = 0;
    std::string text; // UTF-8

    static TSettingsValue Integer(long long value) { return {svInteger, value, {}}; }
    static TSettingsValue Text(std::string value) { return {svText, 0, std::move(value)}; }
    static TSettingsValue Other() { return {svOther, 0, {}}; }
};

// The program's persistent settings: values under "Group/Key" paths below the program's settings
// root ("HomologationMode", "LastFiles/MRU1", "etOfficials/UseOfficialList"). Writes that fail are
// silently lost; reads of missing or unusable values give the caller's default.
class TSettingsStore
{
public:
    virtual ~TSettingsStore() = default;

    virtual TSettingsValue Value(const std::string &path) const = 0;
    virtual void WriteInteger(const std::string &path, long long value) = 0;
    virtual void WriteString(const std::string &path, const std::string &value) = 0;
    virtual void Remove(const std::string &path) = 0;
    // Pushes what was written to the backing storage.
    virtual void Sync() {}

    // Booleans are stored as the integers 1 and 0.
    void WriteBool(const std::string &path, bool value) { WriteInteger(path, value ? 1 : 0); }

    // An integer, or a text holding a decimal integer; anything else gives the default.
    long long ReadInteger(const std::string &path, long long defaultValue) const;
    // An integer (true when not 0), or a text: true when "1" or, in any letter case, "Ja", "Wahr",
    // "Yes", "True", "Oui" or "Vrai", false for any other text; else the default.
    bool ReadBool(const std::string &path, bool defaultValue) const;
    // A text, or an integer in decimal; else the default.
    std::string ReadString(const std::string &path, const std::string &defaultValue) const;
};

} // namespace zandavo
