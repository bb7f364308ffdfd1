/*
 * Turns failed output writes into UsageError, so that commands report them in one wording.
 */
#include "tool/file_output.h"

#include "base/file_access.h"
#include "tool/tool_common.h"

namespace vis::tool {

UsageError RefusedOutput(const std::string &path, TOutputInTheWay what) {
  return UsageError("\"" + path + "\"" +
                    (what == TOutputInTheWay::File ? " exists; --force replaces it"
                                                   : " is not empty; --force writes into it"));
}

void WriteFileSafely(const std::string &path, std::span<const uint8_t> bytes, bool overwrite,
                     bool executable) {
  // A path already taken gets the advice about --force; other file errors keep their own text,
  // since --force would not cure them.
  try {
    WriteOutputFile(path, bytes, overwrite, executable);
  } catch (const TOutputExists &) {
    throw RefusedOutput(path);
  } catch (const TFileError &e) {
    throw UsageError(e.what());
  }
}

} // namespace vis::tool
