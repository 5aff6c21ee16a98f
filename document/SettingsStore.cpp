/*
 * Typed reads on top of the subclass's Value: each method fetches one TSettingsValue and converts
 * it by kind, returning the caller's default only when the value is missing or of another kind
 * (svNone, svOther), or, for integers, when a text does not parse.
 */
#include "SettingsStore.h"

#include "AsciiText.h"

namespace zandavo {

long long TSettingsStore::ReadInteger(const std::string &path, long long defaultValue) const
{
    const TSettingsValue value = Value(path);
    switch (value.kind) {
    case TSettingsValue::svInteger:
        return value.integer;
    case TSettingsValue::svText:
        // A text that ParseDecimal rejects gives the default rather than 0.
        return ParseDecimal(value.text).value_or(defaultValue);
    default:
        return defaultValue;
    }
}

bool TSettingsStore::ReadBool(const std::string &path, bool defaultValue) const
{
    const TSettingsValue value = Value(path);
    switch (value.kind) {
    case TSettingsValue::svInteger:
        return value.integer != 0;
    case TSettingsValue::svText: {
        // Any other text, "0" and "" included, reads false rather than the default.
        if (value.text == "1")
            return true;
        for (const char *yes : {"Ja", "Wahr", "Yes", "True", "Oui", "Vrai"}) {
            if (EqualsNoCase(value.text, yes))
                return true;
        }
        return false;
    }
    default:
        return defaultValue;
    }
}

std::string TSettingsStore::ReadString(const std::string &path,
                                       const std::string &defaultValue) const
{
    const TSettingsValue value = Value(path);
    switch (value.kind) {
    case TSettingsValue::svText:
        return value.text;
    case TSettingsValue::svInteger:
        // An integer is rendered in decimal, so 42 reads as "42".
        return std::to_string(value.integer);
    default:
        return defaultValue;
    }
}

} // namespace zandavo
