// The modules linked into the program itself (the tests and benchmarks).
#include "platform/linux/desktop_module.h"
#include "platform/linux/media_module.h"

namespace vis {

IDesktopModule &DesktopModule() {
  return *VistrelleDesktopModule();
}

IMediaModule &MediaModule() {
  return *VistrelleMediaModule();
}

} // namespace vis
