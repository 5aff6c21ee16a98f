#pragma once

namespace zandavo {

// Ends the running command without any message: a Cancel answered in a question or a file dialog.
class TSilentAbort
{};

} // namespace zandavo
