#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The texts the core and the document make for the user (list items, hints, explanations,
// warnings) as a key with arguments. The core writes them in English (the command-line tool, the
// printouts, stored captions); the desktop program translates them by key.

namespace zandavo {

enum class TTextKey : unsigned char {
    // Homologation levels, calculation modes, homologation modes.
    LevelNormal,
    LevelRanking,
    CalcModeClassic,
    CalcModeBarefoot,
    ModePolar,
    ModeThreeStations,
    ModeStations12,
    ModeStations13,
    ModeStations23,
    ModeXY,
    ModeGPS,
    // Angle units as the lists show them.
    UnitGrades,
    UnitDecimalDegrees,
    UnitMinSecDegrees,
    UnitRadians,
    // Jump and cable directions.
    JumpRightToLeft,
    JumpLeftToRight,
    CableCounterclockwise,
    CableClockwise,
    // Video jump X axes and 8-buoy slalom variants.
    AxisCam12,
    AxisCam13,
    AxisCam23,
    Axis15st15mt,
    AxisJcBjcE,
    AxisRampPerpendicular,
    VariantOuterCenterLine,
    VariantLeftToRight,
    VariantRightToLeft,
    // The axis status.
    AxisReadingMissing,
    AxisReadingOk,
    // Why a checked measure has its colour: value, level, minimum, maximum, exact.
    MeasureBelowLimits,
    MeasureWithinLimits,
    MeasureAboveLimits,
    // The guide buoys' check: lines, deviation, point, allowed / deviation, line, allowed.
    RankingSymmetry,
    RankingLine,
    // Reading a survey and a file.
    InvalidDateTime,
    TheText,
    NulByteIgnored,
    NoLineEnd,
    // The kinds of points, as the buoy diameter dialog heads them.
    PointsRamp,
    PointsCameras,
    PointsTowers,
    PointsGuideBuoys,
    PointsGateBuoys,
    PointsSkierBuoys,
    PointsJumpBoxBuoys,
    // A file that cannot be read or written: the file name, and the system's reason where it
    // gives one.
    FileOpenIsFolder,
    FileOpenNotRegular,
    FileOpenCannot,
    FileOpenFailed,
    FileReadError,
    FileSaveNoName,
    FileSaveNoFolder,
    FileSaveNotFolder,
    FileSaveIsFolder,
    FileSaveNotRegular,
    FileSaveReadOnly,
    FileSaveNoTemporary,
    FileSaveFailed,
    FileSaveDiskFull,
    FileNoFreeCopyName,
    FileSaveDanglingLink,
    FileSaveBackupKept,
    // Why a point file cannot be imported.
    PointFileNoText,
    PointFileNoHeader,
    PointFileNoNameColumn,
    PointFileNoReadings,
    PointFileNoPoint,
    // A number text not read whole: the value read, the text it was read from / the text.
    NumberIgnoredAfter,
    NumberIgnoredBefore,
    NumberIgnoredAround,
    NumberTooLarge,
    // Points-grid values out of their plausible range: the value, the least, the most.
    BuoyDiameterOutOfRange,
    SightHeightOutOfRange,
    HeightOutOfRange,
    // The hint of "Sight Hght" on camera and tower rows.
    HeightInMetres,
    // X,Y with the buoy radius: the instrument's position (X, Y) far from every point.
    InstrumentPositionFar,
    // The report of a point import: count and names; names; names; name, lines, line; line,
    // name; line, fields, fields of the header.
    PointImportImported,
    PointImportCleared,
    PointImportUnchanged,
    PointImportDuplicate,
    PointImportNoPoint,
    PointImportFieldCount,
    // A typed dossier date; a stored dossier shorter than its form (lines, lines of the form).
    DossierDateFormat,
    DossierShortForm,
    // The captions of the survey's options as the printout heads them.
    PanelLevel,
    PanelCalcMode,
    PanelMode,
    PanelUnit,
    PanelAxis,
    // The dossier printout's checks: the heading, none failed, an empty value, a field whose rule
    // is not told; the rules (numbers with their units); a ramp setting field (its row).
    DossierChecksNotMet,
    DossierChecksAllMet,
    DossierCheckEmpty,
    DossierRuleOutside,
    DossierRuleAllowed,
    DossierRuleNominal,
    DossierRuleAtLeast,
    DossierRuleAtMost,
    DossierRuleHeights,
    DossierRuleSideWidths,
    DossierRuleHalfLength,
    DossierRampRightHeight,
    DossierRampRightLength,
    DossierRampRightRatio,
    DossierRampLeftHeight,
    DossierRampLeftLength,
    DossierRampLeftRatio,
    Count
};

// An argument: a text already written (Windows-1252), or a text of its own key.
using TTextArg = std::variant<std::string, TTextKey>;

struct TText {
    TTextKey key = TTextKey::Count;
    std::vector<TTextArg> args; // fill %1, %2, ... of the key's text

    bool operator==(const TText &) const = default;
};

// The English text of a key, with its %1, %2, ... places.
std::string_view EnglishText(TTextKey key);

// The English text with its arguments in place.
std::string EnglishText(const TText &text);

} // namespace zandavo
