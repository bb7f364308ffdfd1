#pragma once
#include "base/temp_files.h"

#include <memory>
#include <string>

namespace vis {

// The system's folder for temporary files (GetTempPath), with a trailing backslash;
// empty when the system gives none.
std::string Win32TempBase();

// The user's folder for this program's temporary files: "vistrelle" under the system's
// temporary folder (which is the user's own on NT systems), made the first time. When
// that name is taken by something that is not a plain folder (a file, a link or
// junction that could lead elsewhere), a fresh "vistrelle-<process>-<tick>" folder is
// made for the run and removed at its end. Files are created exclusively: an existing
// file is never opened or replaced. Throws TFileError when no folder can be had.
std::shared_ptr<TTempFolder> OpenWin32TempFolder(const std::string &base = {});

} // namespace vis
