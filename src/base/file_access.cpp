/*
 * Writes a whole output in one call; an exception before Commit leaves it uncommitted.
 */
#include "base/file_access.h"

namespace vis {

void WriteOutputFile(const std::string &path, std::span<const uint8_t> bytes, bool replace,
                     bool executable) {
  TOutputFile out(path, replace, executable);
  out.Write(bytes);
  out.Commit();
}

} // namespace vis
