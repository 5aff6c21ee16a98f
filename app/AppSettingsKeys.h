#pragma once

// The keys of the settings the user interface keeps: window places and panel sizes. The names are
// stored: changing one loses what users have saved. Places (QSettings) and sizes (the settings
// store) live below the same settings root.

namespace zandavo {

// Main window: its place, its tool bar layout and the width of the element list.
inline constexpr char kSettingMainWindowPlace[] = "Window/Place";
inline constexpr char kSettingToolbarLayout[] = "Toolbars/Layout";
inline constexpr char kSettingElementListWidth[] = "Window/PanelListView_Width";
// Survey editor: the width of the points grid (reset by the main window's Reset command).
inline constexpr char kSettingPointsGridWidth[] = "Window/StringGridPoints_Width";
// Milliseconds between two recovery snapshots of a modified file, set by hand (else a default).
inline constexpr char kSettingRecoveryInterval[] = "Recovery/Interval";
// Places of the sketch window and of the cableski dialog.
inline constexpr char kSettingSketchPlace[] = "Sketch/Place";
inline constexpr char kSettingCableskiPlace[] = "CableskiWindow/Place";
// Officials lists: whether names are suggested from the officials file, in the group of the
// element's kind ("etOfficials/UseOfficialList").
inline constexpr char kSettingUseOfficialList[] = "UseOfficialList";
// The language of the program's texts chosen in the Help menu ("de", "fr"...); none: the system's.
inline constexpr char kSettingLanguage[] = "Options/Language";

} // namespace zandavo
