/*
 * Property checks driven by fuzz input, each reported through Check with a message. The first byte
 * picks a dossier form kind and one of three checks; the rest of the input is the data. Stored
 * dossiers are opened, their field values checked, then saved and reopened to test that saving
 * settles and that a remarks memo reads back; templates are opened through a template source; site
 * code lists are checked for field sizes and order.
 */
#include "DossierFormProperties.h"

#include <algorithm>
#include <iterator>

#include "DossierCheckRules.h"
#include "DossierForm.h"
#include "FuzzCheck.h"
#include "LineText.h"
#include "NumberText.h"
#include "SiteCodes.h"

namespace zandavo::fuzz {

namespace {

TDossierForm Open(TElementType kind, const TTextLines &lines,
                  const TDossierTemplateSource &templates)
{
    TDossierForm form(*DossierFormOf(kind), kind);
    // A fixed current year makes the outcome of each input independent of the clock.
    form.SetCurrentYear(2026);
    form.Load(lines, templates);
    return form;
}

void CheckFieldValues(const TDossierForm &form)
{
    std::size_t red = 0;
    for (int i = 0; i < form.FieldCount(); ++i) {
        const TDossierFieldDef &f = form.Field(i);
        // Computed text fields are exempt from the width bound.
        if (f.kind == TDossierFieldKind::fkText && !(f.flags & ffComputed))
            Check(int(form.Value(i).size()) <= f.width, "a text value longer than its span",
                  f.name);
        if (form.Shown(i) && form.Status(i) == TFieldStatus::fsRed) {
            // Only shown red fields count, matching the lines the checks section is expected to
            // hold.
            ++red;
            Check(!CheckRule(form, i).empty(), "a red field without the rule it breaks", f.name);
        }
    }
    // The printed section: its heading, then one line per red field or "All checks met.".
    Check(ChecksNotMetSection(form).size() == 1 + std::max<std::size_t>(red, 1),
          "the checks section does not list every red field");
}

// Opening and saving settles after one round.
void CheckSettles(TElementType kind, const TTextLines &first)
{
    // Reopened with an empty template source, so only the saved lines decide the result.
    TDossierForm again = Open(kind, first, {});
    TTextLines second;
    again.Save(second);
    Check(second == first, "a saved dossier changes when opened and saved again");
}

void CheckStoredDossier(TElementType kind, const TTextLines &lines)
{
    // Empty lines are left to CheckTemplate, which opens a form with no stored lines.
    if (lines.empty())
        return; // the templates' case
    TDossierForm form = Open(kind, lines, {});
    CheckFieldValues(form);
    TTextLines saved;
    if (!form.Save(saved)) {
        // A typed date that is no date ends the save and leaves the lines alone.
        Check(saved.empty(), "a refused save wrote lines");
        return;
    }
    if (form.ReadOnly()) {
        Check(saved == lines, "a short dossier is not saved unchanged");
        return;
    }
    CheckSettles(kind, saved);

    // A memo with marker lines reads back as typed; the protection is in the stored copy only.
    if (!form.HasMemoSection(dmRemarks) || !form.HasMemoSection(dmScorer))
        return;
    // Lines shaped like section markers and element headers test that the memo's protection does
    // not leak into what it reads back.
    const TTextLines remarks = {"Scorer:",        "Homologation notice", "[x]",
                                "Element=etNote", std::string(40, '-'),  "text"};
    form.SetMemo(dmRemarks, remarks);
    // The save's result is not checked here; the reopened memo is what is compared.
    form.Save(saved);
    const TDossierForm reopened = Open(kind, saved, {});
    Check(reopened.Memo(dmRemarks) == remarks, "a remarks memo does not read back");
}

void CheckTemplate(TElementType kind, const TTextLines &lines)
{
    // The notice text is the template lines under a "Homologation notice" heading.
    TTextLines notice = {"Homologation notice"};
    notice.insert(notice.end(), lines.begin(), lines.end());
    // No stored lines are given, so the form's content comes from the template source alone.
    TDossierForm form = Open(kind, {}, [&] { return TDossierTexts{lines, notice}; });
    CheckFieldValues(form);
    TTextLines saved;
    form.Save(saved);
    // Whatever its lines, a template opens as its saved element reads back.
    CheckSettles(kind, saved);
}

void CheckSiteCodes(std::string_view bytes)
{
    const auto sites = ReadSiteCodes(bytes);
    for (const TSiteCode &s : sites) {
        // The bounds match the cut sizes in ReadSiteCodes, and a line without a code must never
        // yield a site.
        Check(!s.code.empty() && s.code.size() <= 10, "a site code's size", s.code);
        Check(s.name.size() <= 120 && s.city.size() <= 40 && s.state.size() <= 24
                  && s.country.size() <= 3,
              "a site field's size", s.code);
    }
    // The same case-ignoring order that ReadSiteCodes sorts by.
    Check(std::is_sorted(sites.begin(), sites.end(),
                         [](const TSiteCode &a, const TSiteCode &b) {
                             return UpperAscii(a.code) < UpperAscii(b.code);
                         }),
          "site codes out of order");
}

} // namespace

void CheckDossierFormInput(std::string_view input)
{
    if (input.empty())
        return;
    const unsigned char selector = static_cast<unsigned char>(input[0]);
    const std::string_view rest = input.substr(1);
    // The forms by bits 3 to 5, each with its classic and disabled kind (the cableski form has one).
    static constexpr TElementType kKinds[][2] = {{etClassicDossier2026, etDisabledDossier2026},
                                                 {etClassicDossier2025, etDisabledDossier2025},
                                                 {etClassicDossier2024, etDisabledDossier2024},
                                                 {etClassicDossier2023, etDisabledDossier2023},
                                                 {etClassicDossier, etDisabledDossier},
                                                 {etCableskiDossier, etCableskiDossier}};
    // Example: selector 0x0A gives row (10 >> 3) % 6 = 1, column 10 & 1 = 0 (the classic kind),
    // and check (10 >> 1) & 3 = 1, the template check.
    const TElementType kind = kKinds[(selector >> 3) % std::size(kKinds)][selector & 1];
    switch ((selector >> 1) & 3) {
    case 0:
        CheckStoredDossier(kind, SplitLines(DecodeText(rest).text));
        break;
    case 1:
        CheckTemplate(kind, SplitLines(DecodeText(rest).text));
        break;
    // Values 2 and 3 both go to the site code check, which takes the raw bytes because
    // ReadSiteCodes decodes them itself.
    default:
        CheckSiteCodes(rest);
        break;
    }
}

} // namespace zandavo::fuzz
