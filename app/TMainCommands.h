#pragma once

#include "TCommandTable.h"

#include <span>

namespace zandavo {

// The main window's command table: every command, sub-menu and tool bar of the window, one row
// each, in menu order.
std::span<const TCommandRow> MainCommands();

} // namespace zandavo
