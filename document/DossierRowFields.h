#pragma once

#include "DossierFormDef.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// What the dossier form tables share. Their rows are field definitions written with designated
// initialisers; a table gives the tab and section of its rows.

namespace zandavo {

// Appends rows of one tab and section. A checklist row ("OK", "X", "NA") is 2 characters wide.
inline void AddRows(std::vector<TDossierFieldDef> &out, TDossierTab tab, TDossierSection section,
                    std::initializer_list<TDossierFieldDef> rows)
{
    for (TDossierFieldDef f : rows) {
        f.tab = tab;
        f.section = section;
        if (f.kind == TDossierFieldKind::fkChecklist) {
            f.choices = DossierChecklistChoices();
            f.width = 2;
        }
        out.push_back(f);
    }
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
    return {.name = names.back(),
            .kind = TDossierFieldKind::fkText,
            .tab = TDossierTab::dtRampSetting,
            .section = TDossierSection::dsRampSetting,
            .offset = offset,
            .fixedLine = fixedLine,
            .column = 12 + 7 * value,
            .width = ratio && wide ? 6 : 5,
            .check = ratio ? TDossierCheck::dcNone : TDossierCheck::dcRampRow,
            .variants = variants,
            .flags = ratio ? ffComputed : ffNone,
            .rampRow = std::int8_t(row),
            .rampValue = std::int8_t(value)};
}

} // namespace zandavo
