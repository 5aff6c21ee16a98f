/*
 * Turns each dossier field's check into a rule text for the printed dossier, and gathers the shown
 * fields that fail their check. CheckRuleText chooses the limits in three steps: by the field's
 * ramp row and value, then by its name for the apron ratio, then by its check kind. It reads the
 * same limit constants and RampLimits table that the form's checks use, so the printed rule
 * matches the red mark. FieldPaperCaption names a field on paper. ChecksNotMetSection joins the
 * caption, the value and the rule into one line for each red field, in the form's order.
 */
#include "DossierCheckRules.h"

#include <array>
#include <cstdio>

#include "AsciiText.h"
#include "Cp1252.h"
#include "DossierChecks.h"

namespace zandavo {

namespace {

// Uses up to six significant digits and drops trailing zeros, so a limit of 7.0 prints as "7" and
// 6.75 as "6.75".
std::string Number(long double value)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.6Lg", value);
    return text.data();
}

using K = TTextKey;

// The unit follows the high value only, so kRampWidthRange gives "3.7" and "4.3 m".
TText Allowed(TCheckRange range, const char *unit = "")
{
    return {K::DossierRuleAllowed, {Number(range.low), Number(range.high) + unit}};
}

// Indexed by TRampRow, so the order must follow that enum.
constexpr std::array<const char *, kRampRowCount> kRampRowNames = {"1m00", "1m25", "1m35",
                                                                   "1m50", "1m65", "1m80"};

// Height fields get the row's maximum height and the allowed left/right height difference. Length
// fields get the row's length range. Any other value, which means the two ratios, gets the
// minimum, maximum and nominal ratio. For example, the 1m80 row outside the cableski dossier gives
// lengths "6.75" to "7 m".
TText RampRule(TElementType kind, TRampRow row, TRampValue value)
{
    const TRampLimits &l = RampLimits(kind, row);
    switch (value) {
    case rvRightHeight:
    case rvLeftHeight:
        return {K::DossierRuleHeights,
                {Number(l.maxHeight) + " m", Number(kMaxUnevenHeights) + " m"}};
    case rvRightLength:
    case rvLeftLength:
        return Allowed({l.minLength, l.maxLength}, " m");
    default:
        return {K::DossierRuleNominal,
                {Number(l.minRatio), Number(l.maxRatio), Number(l.nominalRatio)}};
    }
}

// A case-sensitive substring test on the control name.
bool NameHas(const TDossierFieldDef &f, std::string_view part)
{
    return f.name.find(part) != std::string_view::npos;
}

} // namespace

// Ramp row fields are matched by rampRow and rampValue before the switch, and the apron ratio by
// its name. The check kinds dcRampRow and dcApron, which sit on the input fields, give no rule
// text of their own.
TText CheckRuleText(const TDossierForm &form, int field)
{
    const TDossierFieldDef &f = form.Field(field);
    if (f.rampRow >= 0 && f.rampValue >= 0)
        return RampRule(form.Kind(), TRampRow(f.rampRow), TRampValue(f.rampValue));
    if (NameHas(f, "ApronRatio"))
        return Allowed(kApronRatioRange);
    using C = TDossierCheck;
    switch (f.check) {
    case C::dcNone:
    case C::dcApron:
    case C::dcRampRow:
        return {};
    case C::dcRampWidth:
        return Allowed(kRampWidthRange, " m");
    case C::dcUnderWater:
        return {K::DossierRuleAtLeast, {Number(kMinUnderWater) + " m"}};
    // The 1m65 row's minimum length is 6.5 in both dossier kinds, so this reads 6.49 to 6.51 m.
    case C::dcLength650: {
        const long double l = RampLimits(form.Kind(), rr165).minLength;
        return Allowed({l - kRampMarkTolerance, l + kRampMarkTolerance}, " m");
    }
    case C::dcLength700:
    case C::dcOldLength700: {
        // The 1m80 row's maximum length is 7.0 in both tables, giving 6.99 to 7.01 m.
        const long double l = RampLimits(form.Kind(), rr180).maxLength;
        return Allowed({l - kRampMarkTolerance, l + kRampMarkTolerance}, " m");
    }
    case C::dcDeviation:
        // One check kind covers two fields. A name containing "Center" gets the centre maximum in
        // cm; any other name gets the deviation point minimum in m.
        return NameHas(f, "Center")
                   ? TText{K::DossierRuleAtMost, {Number(kMaxCentreDeviation) + " cm"}}
                   : TText{K::DossierRuleAtLeast, {Number(kMinDeviationPoint) + " m"}};
    case C::dcOldDeviation:
        // The point's limits depend on the measured 7.00 m lengths (see CheckOlderDeviation), so
        // its rule is a key without numbers.
        return NameHas(f, "Point") ? TText{K::DossierRuleHalfLength, {}}
                                   : TText{K::DossierRuleAtMost, {std::string("2 cm")}};
    case C::dcAverageWidth:
        return {K::DossierRuleSideWidths,
                {Number(kAverageSideWidthRange.low), Number(kAverageSideWidthRange.high) + " m",
                 Number(kMaxAverageSideWidthDifference) + " m"}};
    case C::dcBpmsGateWidth:
        return Allowed(kBpmsGateWidthRange, " m");
    case C::dcBpmsSideWidth:
        return Allowed(kBpmsSideWidthRange, " m");
    case C::dcJumpCourseWidth:
        return Allowed(kJumpCourseWidthRange, " m");
    case C::dcJumpRampCentre:
        return Allowed(kJumpRampCentreRange, " m");
    case C::dcWaterLine: {
        const TRampLimits &l = RampLimits(form.Kind(), rr100);
        return Allowed({l.minLength, l.maxLength}, " m");
    }
    case C::dcScreenRatio:
        // These literal ranges repeat the ones in TDossierForm::RunCheck. Changing one place
        // without the other makes the paper and the red marks disagree.
        return Allowed({20, 100}, " %");
    case C::dcGpsSlalomWidth:
        return Allowed({11.385L, 11.615L}, " m");
    case C::dcGpsJumpCentre:
        return Allowed({14.5L, 15.5L}, " m");
    }
    return {};
}

std::string CheckRule(const TDossierForm &form, int field)
{
    return EnglishText(CheckRuleText(form, field));
}

TText RampFieldCaption(const TDossierForm &form, int field)
{
    const TDossierFieldDef &f = form.Field(field);
    if (f.rampRow < 0 || f.rampValue < 0)
        return {};
    static constexpr std::array<TTextKey, kRampValueCount> kValues = {
        K::DossierRampRightHeight, K::DossierRampRightLength, K::DossierRampRightRatio,
        K::DossierRampLeftHeight,  K::DossierRampLeftLength,  K::DossierRampLeftRatio};
    // Both arrays are sized by the enum counts, so a field table must hold rampValue below
    // kRampValueCount and rampRow below kRampRowCount.
    return {kValues[std::size_t(f.rampValue)],
            {std::string(kRampRowNames[std::size_t(f.rampRow)])}};
}

std::string FieldPaperCaption(const TDossierForm &form, int field)
{
    const TDossierFieldDef &f = form.Field(field);
    if (f.rampRow >= 0 && f.rampValue >= 0)
        return EnglishText(RampFieldCaption(form, field));
    // After trimming, trailing colons and spaces are removed, so "Ramp width: " becomes "Ramp
    // width". A caption made only of such characters falls back to the control name.
    std::string caption(Trimmed(f.caption));
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' '))
        caption.pop_back();
    return caption.empty() ? std::string(f.name) : caption;
}

std::vector<int> FieldsNotMet(const TDossierForm &form)
{
    std::vector<int> fields;
    for (int i = 0; i < form.FieldCount(); ++i) {
        // Hidden fields are left out even when their status is red.
        if (form.Shown(i) && form.Status(i) == TFieldStatus::fsRed)
            fields.push_back(i);
    }
    return fields;
}

TTextLines ChecksNotMetSection(const TDossierForm &form)
{
    // The heading is the only line until a red field is added; a size of 1 after the loop selects
    // the "all met" line.
    TTextLines lines = {std::string(EnglishText(K::DossierChecksNotMet))};
    for (const int i : FieldsNotMet(form)) {
        const std::string value(Trimmed(form.Value(i)));
        const TText rule = CheckRuleText(form, i);
        lines.push_back(
            "  " + Utf8ToCp1252(FieldPaperCaption(form, i)).bytes + ": "
            + (value.empty() ? std::string(EnglishText(K::DossierCheckEmpty)) : value) + " - "
            + EnglishText(rule.key == K::Count ? TText{K::DossierRuleOutside, {}} : rule));
    }
    if (lines.size() == 1)
        lines.push_back("  " + std::string(EnglishText(K::DossierChecksAllMet)));
    return lines;
}

} // namespace zandavo
