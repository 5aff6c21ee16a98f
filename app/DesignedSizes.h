#pragma once

namespace zandavo {

// Sizes the window was designed at, in logical pixels at 96 pixels per inch (Qt scales them for
// the screen); "Reset window panel sizes..." puts the panels back to them.
inline constexpr int kLogicalDotsPerInch = 96;
inline constexpr int kDesignedListPanelWidth = 196;  // the element list panel
inline constexpr int kDesignedPointsGridWidth = 320; // the survey editor's points grid

} // namespace zandavo
