#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace vis::tool {

// Writes an output through TOutputFile (base/file_access.h): a failed write never leaves
// a half-written file, and nothing planted beside it is written through. An existing
// file is kept unless overwrite is set (UsageError).
void WriteFileSafely(const std::string &path, std::span<const uint8_t> bytes, bool overwrite,
                     bool executable = false);

// The path of this program's own file.
std::string OwnExecutablePath();

} // namespace vis::tool
