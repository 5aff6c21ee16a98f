#pragma once

// The keys of the settings the serial reading window keeps, below the program's settings root.
// The names are stored: changing one loses what users have saved.

namespace zandavo {

inline constexpr char kSettingSerialTheodolite[] = "SerialReading/Theodolite"; // profile file name
inline constexpr char kSettingSerialPort[] = "SerialReading/Port";
inline constexpr char kSettingSerialGeometry[] = "SerialReading/Geometry"; // window place
inline constexpr char kSettingSerialNextRow[] = "SerialReading/NextRow";   // 1 or 0

} // namespace zandavo
