/*
 * Hands the bytes to WriteOutputFile and turns both of its failures, an existing output and a file
 * error, into UsageError with a printable message.
 */
#include "tool/file_output.h"

#include "base/file_access.h"
#include "tool/tool_common.h"

namespace vis::tool {

void WriteFileSafely(const std::string &path, std::span<const uint8_t> bytes, bool overwrite,
                     bool executable) {
  try {
    WriteOutputFile(path, bytes, overwrite, executable);
  } catch (const TOutputExists &) {
    throw UsageError(path + " exists; pass --force to replace it");
  } catch (const TFileError &e) {
    throw UsageError(e.what());
  }
}

} // namespace vis::tool
