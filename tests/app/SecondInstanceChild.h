#pragma once

#include <QString>

namespace zandavo::test {

// The switch that makes the test program run as another instance of the program holding a file
// open.
inline constexpr const char *kSecondInstanceSwitch = "--second-instance";

// Opens the file in a main window, prints "open" and runs until it is killed.
int RunSecondInstance(const QString &fileName);

} // namespace zandavo::test
