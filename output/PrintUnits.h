#pragma once

// The units of the printed page: the pages are laid out in millimetres, drawn in device pixels.

namespace zandavo {

inline constexpr double kMmPerInch = 25.4;
// Dots per inch of a PDF page (and of the pages counted without a device).
inline constexpr int kPdfResolution = 600;

} // namespace zandavo
