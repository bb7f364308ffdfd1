#pragma once
#include <optional>
#include <string>

namespace vis {

// A window id as XScreenSaver and the classic switches give it: decimal, or hex with
// "0x". None for text that is not such a number, or 0.
std::optional<unsigned long> ParseWindowId(const std::string &text);

} // namespace vis
