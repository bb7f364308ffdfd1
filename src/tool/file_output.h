#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace vis::tool {

struct UsageError;

// What stands in an output's way.
enum class TOutputInTheWay { File, FolderNotEmpty };

// The refusal of an output that is already there, worded alike by every command that
// writes one: what is there and what --force does about it.
UsageError RefusedOutput(const std::string &path, TOutputInTheWay what = TOutputInTheWay::File);

// Writes an output through TOutputFile (base/file_access.h): a failed write never leaves
// a half-written file, and nothing planted beside it is written through. An existing
// file is kept unless overwrite is set (UsageError).
void WriteFileSafely(const std::string &path, std::span<const uint8_t> bytes, bool overwrite,
                     bool executable = false);

// The path of this program's own file.
std::string OwnExecutablePath();

} // namespace vis::tool
