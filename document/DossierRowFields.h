#pragma once

#include "DossierFormDef.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zandavo {

// Short names for the form tables, which are long lists of rows.
namespace dossier_rows {
using K = TDossierFieldKind;
using S = TDossierSection;
using T = TDossierTab;
using C = TDossierCheck;
} // namespace dossier_rows

// What a row of the form tables may give after its place and width, in this order (a row's last
// braces): its choices, its check, the kinds it belongs to, its flags and its place on the notice.
struct TRowOptions {
    TDossierChoices choices = {};
    TDossierCheck check = TDossierCheck::dcNone;
    std::uint8_t variants = dvBoth;
    std::uint8_t flags = ffNone;
    int noticeLine = 0;
    int noticeColumn = 0;
};

// The members the row types of the dossier form tables share, copied into a field definition;
// where a row sits (tab, section, label or item) and its width are the row type's own.
template <class Row>
void CopySharedRowFields(TDossierFieldDef &f, const Row &r)
{
    f.name = r.name;
    f.caption = r.caption;
    f.kind = r.kind;
    f.offset = r.offset;
    f.fixedLine = r.fixedLine;
    f.column = r.column;
    const TRowOptions &o = r.options;
    f.choices = r.kind == TDossierFieldKind::fkChecklist ? DossierChecklistChoices() : o.choices;
    f.check = o.check;
    f.variants = o.variants;
    f.flags = o.flags;
    f.noticeLine = o.noticeLine;
    f.noticeColumn = o.noticeColumn;
}

// The homologation boxes of the competition's rounds: four rounds of slalom, tricks and jump.
inline constexpr std::array<std::string_view, 12> kHomologationRoundNames = {
    "ComboBoxHomoSlalom1", "ComboBoxHomoSlalom2", "ComboBoxHomoSlalom3", "ComboBoxHomoSlalom4",
    "ComboBoxHomoTricks1", "ComboBoxHomoTricks2", "ComboBoxHomoTricks3", "ComboBoxHomoTricks4",
    "ComboBoxHomoJump1",   "ComboBoxHomoJump2",   "ComboBoxHomoJump3",   "ComboBoxHomoJump4"};

// Field names of a ramp row's values, "EditRightHeight180".
inline constexpr std::array<std::string_view, kRampValueCount> kRampValuePrefix = {
    "EditRightHeight", "EditRightLength", "EditRightRatio",
    "EditLeftHeight",  "EditLeftLength",  "EditLeftRatio"};

// The field of one value of a ramp row on the ramp setting tab. Its name is appended to names,
// which must keep it for the form's lifetime (reserve beforehand: the field only views it).
inline TDossierFieldDef RampSettingField(std::vector<std::string> &names, TRampRow row,
                                         std::string_view suffix, int value, int offset,
                                         int fixedLine, std::uint8_t variants)
{
    names.push_back(std::string(kRampValuePrefix[std::size_t(value)]) + std::string(suffix));
    const bool ratio = value == rvRightRatio || value == rvLeftRatio;
    const bool wide = row == rr150 || row == rr165 || row == rr180;
    TDossierFieldDef f;
    f.name = names.back();
    f.kind = TDossierFieldKind::fkText;
    f.tab = TDossierTab::dtRampSetting;
    f.section = TDossierSection::dsRampSetting;
    f.offset = offset;
    f.fixedLine = fixedLine;
    f.column = 12 + 7 * value;
    f.width = ratio && wide ? 6 : 5;
    f.variants = variants;
    f.check = ratio ? TDossierCheck::dcNone : TDossierCheck::dcRampRow;
    f.flags = ratio ? ffComputed : ffNone;
    f.rampRow = std::int8_t(row);
    f.rampValue = std::int8_t(value);
    return f;
}

} // namespace zandavo
