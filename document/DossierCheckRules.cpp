#include "DossierCheckRules.h"

#include <array>
#include <cstdio>

#include "AsciiText.h"
#include "Cp1252.h"
#include "DossierChecks.h"

namespace zandavo {

namespace {

std::string Number(long double value)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.6Lg", value);
    return text.data();
}

std::string Allowed(TCheckRange range, const char *unit = "")
{
    return "allowed " + Number(range.low) + " to " + Number(range.high) + unit;
}

constexpr std::array<const char *, kRampRowCount> kRampRowNames = {"1m00", "1m25", "1m35",
                                                                   "1m50", "1m65", "1m80"};

std::string RampRule(TElementType kind, TRampRow row, TRampValue value)
{
    const TRampLimits &l = RampLimits(kind, row);
    switch (value) {
    case rvRightHeight:
    case rvLeftHeight:
        return "at most " + Number(l.maxHeight) + " m, right and left heights at most "
               + Number(kMaxUnevenHeights) + " m apart";
    case rvRightLength:
    case rvLeftLength:
        return Allowed({l.minLength, l.maxLength}, " m");
    default:
        return Allowed({l.minRatio, l.maxRatio}) + " (nominal " + Number(l.nominalRatio) + ")";
    }
}

bool NameHas(const TDossierFieldDef &f, std::string_view part)
{
    return f.name.find(part) != std::string_view::npos;
}

} // namespace

std::string CheckRule(const TDossierForm &form, int field)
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
        return "at least " + Number(kMinUnderWater) + " m";
    case C::dcLength650: {
        const long double l = RampLimits(form.Kind(), rr165).minLength;
        return Allowed({l - kRampMarkTolerance, l + kRampMarkTolerance}, " m");
    }
    case C::dcLength700:
    case C::dcOldLength700: {
        const long double l = RampLimits(form.Kind(), rr180).maxLength;
        return Allowed({l - kRampMarkTolerance, l + kRampMarkTolerance}, " m");
    }
    case C::dcDeviation:
        return NameHas(f, "Center") ? "at most " + Number(kMaxCentreDeviation) + " cm"
                                    : "at least " + Number(kMinDeviationPoint) + " m";
    case C::dcOldDeviation:
        return NameHas(f, "Point") ? "within 0.5 m of half the length to the 7.00 m line"
                                   : "at most 2 cm";
    case C::dcAverageWidth:
        return Allowed(kAverageSideWidthRange, " m") + ", the two sides at most "
               + Number(kMaxAverageSideWidthDifference) + " m apart";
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
        return Allowed({20, 100}, " %");
    case C::dcGpsSlalomWidth:
        return Allowed({11.385L, 11.615L}, " m");
    case C::dcGpsJumpCentre:
        return Allowed({14.5L, 15.5L}, " m");
    }
    return {};
}

std::string FieldPaperCaption(const TDossierForm &form, int field)
{
    const TDossierFieldDef &f = form.Field(field);
    if (f.rampRow >= 0 && f.rampValue >= 0) {
        static constexpr std::array<const char *, kRampValueCount> kValues = {
            "right side, height", "right side, length", "right side, ratio",
            "left side, height",  "left side, length",  "left side, ratio"};
        return std::string("Ramp ") + kRampRowNames[std::size_t(f.rampRow)] + ", "
               + kValues[std::size_t(f.rampValue)];
    }
    std::string caption(Trimmed(f.caption));
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' '))
        caption.pop_back();
    return caption.empty() ? std::string(f.name) : caption;
}

TTextLines ChecksNotMetSection(const TDossierForm &form)
{
    TTextLines lines = {"Checks not met"};
    for (int i = 0; i < form.FieldCount(); ++i) {
        if (!form.Shown(i) || form.Status(i) != TFieldStatus::fsRed)
            continue;
        const std::string value(Trimmed(form.Value(i)));
        std::string line = "  " + Utf8ToCp1252(FieldPaperCaption(form, i)).bytes + ": "
                           + (value.empty() ? std::string("(empty)") : value);
        const std::string rule = CheckRule(form, i);
        line += rule.empty() ? std::string(" - outside its limits") : " - " + rule;
        lines.push_back(line);
    }
    if (lines.size() == 1)
        lines.push_back("  All checks met.");
    return lines;
}

} // namespace zandavo
