#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace vis::tool {

// Writes a file through a temporary name and a rename, so a failed write never leaves
// a half-written file. An existing file is kept unless overwrite is set (UsageError).
void WriteFileSafely(const std::string &path, std::span<const uint8_t> bytes, bool overwrite,
                     bool executable = false);

// The path of this program's own file.
std::string OwnExecutablePath();

} // namespace vis::tool
