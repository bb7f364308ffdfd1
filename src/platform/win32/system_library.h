#pragma once
#include "platform/win32/win32_api.h"

#include <string>

namespace vis {

// A library of the system directory, loaded by its full path (never from the program's
// folder or the current one, where anyone could have put a library of that name) and
// unloaded with the object.
class TSystemLibrary {
public:
  explicit TSystemLibrary(const char *fileName);
  ~TSystemLibrary();
  TSystemLibrary(const TSystemLibrary &) = delete;
  TSystemLibrary &operator=(const TSystemLibrary &) = delete;

  bool Loaded() const { return module_ != nullptr; }
  // The export's address, or null.
  FARPROC Find(const char *name) const;

  template <typename F> F Function(const char *name) const {
    return reinterpret_cast<F>(reinterpret_cast<void *>(Find(name)));
  }

private:
  HMODULE module_ = nullptr;
};

// The system directory with a trailing backslash.
std::string SystemDirectory();

} // namespace vis
