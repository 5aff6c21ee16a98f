#pragma once

#include <QString>

namespace zandavo::test {

// The switch that makes the test program run as the program whose process a recovery test kills.
inline constexpr const char *kRecoveryChildSwitch = "--recovery-child";

// Opens <folder>/lake.hom in a main window over <folder>/settings.ini, types into its note, waits
// for the recovery file and writes the bytes a save would write to <folder>/expected.bin; then
// prints "written" and runs until it is killed.
int RunRecoveryChild(const QString &folder);

} // namespace zandavo::test
