#pragma once

// Rule-book values the code uses outside the measure catalogue, each defined once. Lengths in
// metres.

namespace zandavo {

// A three-station point whose error circle is wider than this is not trusted: its circle cell is
// highlighted and printed marked, and the best-station search looks for a better station pair.
inline constexpr long double kMaxErrorCircle = 0.1L;

// Sight height a buoy gets with the catalogue's default diameter: the usual height of a sighting
// mark above a buoy's centre.
inline constexpr long double kDefaultSightHeight = 0.05L;

// Distance between the entry and exit gates of the 6-buoy slalom course (and the timed slalom
// length of a cableski course).
inline constexpr long double kSlalomCourseLength = 259;
// Distance between the first and the last gate of the 8-buoy slalom course.
inline constexpr long double kSlalom8CourseLength = 341;
// A gate buoy stands this far after its gate when the gates are kSlalomCourseLength apart.
inline constexpr long double kGateBuoyDistance = 109;
// Timed jump length (C1 to C2) a cableski survey starts with.
inline constexpr long double kCableskiJumpLength = 82;

} // namespace zandavo
