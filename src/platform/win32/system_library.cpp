/*
 * Builds a library's full path from the system directory and loads it; when either step fails, the
 * module handle stays null and lookups return null.
 */
#include "platform/win32/system_library.h"

namespace vis {

std::string SystemDirectory() {
  char buffer[MAX_PATH + 1] = {};
  const UINT n = GetSystemDirectoryA(buffer, MAX_PATH);
  // A result of MAX_PATH or more is a required size, not a length, so it counts as failure.
  std::string dir = n > 0 && n < MAX_PATH ? std::string(buffer, n) : std::string();
  if (!dir.empty() && dir.back() != '\\')
    dir += '\\';
  return dir;
}

TSystemLibrary::TSystemLibrary(const char *fileName) {
  const std::string dir = SystemDirectory();
  if (!dir.empty())
    module_ = LoadLibraryA((dir + fileName).c_str());
}

TSystemLibrary::~TSystemLibrary() {
  if (module_)
    FreeLibrary(module_);
}

FARPROC TSystemLibrary::Find(const char *name) const {
  return module_ ? GetProcAddress(module_, name) : nullptr;
}

} // namespace vis
