#pragma once
#include "base/temp_files.h"

#include <memory>
#include <string>

namespace vis {

struct TPosixTempFolderOptions {
  // Folder to make the private folder in; empty means $TMPDIR, else /tmp.
  std::string Base;
  // When the usual folder "vistrelle-<uid>" is not safe to use (a link, someone
  // else's, open to others), make a fresh private folder instead of failing.
  bool AllowFallback = true;
};

// The system's folder for temporary files: $TMPDIR when set and not empty, else /tmp.
std::string PosixTempBase();

// Opens (and makes, the first time) the user's private folder for temporary files,
// mode 0700. Throws TFileError when no safe folder can be had.
std::shared_ptr<TTempFolder> OpenPosixTempFolder(const TPosixTempFolderOptions &options = {});

} // namespace vis
