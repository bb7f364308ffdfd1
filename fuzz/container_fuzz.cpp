// A scene container, plain or in compressed chunks, loaded as the full-screen modes load
// it, then played for a few ticks.
#include "fuzz_limits.h"
#include "tool/tool_port.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  vis::tool::InstallPortServices(); // clips, sound lengths and text as the tool has them
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  try {
    vis::THeadlessRun run({data, size}, vis::fuzz::SmallScreen());
    run.Ticks(vis::fuzz::kTicks);
  } catch (const vis::THeadlessLoadError &) {
    // refused with its cause: what a damaged scene should get
  }
  return 0;
}
