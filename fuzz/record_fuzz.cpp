// The scene record of one format version from a plain stream: the first byte chooses the
// version (1 to 16), the rest is the record. A record that loads is played for a few ticks.
#include "fuzz_limits.h"

#include "base/pixel_memory.h"
#include "base/stream.h"
#include "engine/stream_version.h"
#include "platform/headless/headless_desktop.h"
#include "scenefile/scene_reader.h"
#include "tool/tool_port.h"

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  vis::tool::InstallPortServices();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0)
    return 0;
  const auto options = vis::fuzz::SmallScreen();
  vis::THeadlessDesktop desktop;
  auto scene = vis::THeadlessRun::NewScene(options);
  scene->DesktopSnapshot = &desktop;
  vis::TSpanStream plain({data + 1, size - 1});
  bool loaded = true;
  // As the container loads a record: its version for the time of the reading, and every
  // picture against one budget.
  vis::SetStreamVersion(data[0] % 16 + 1);
  try {
    vis::TPixelBudget budget;
    vis::LoadSceneRecord(*scene, plain);
    scene->PrepareScene();
    budget.Check();
  } catch (const std::exception &) {
    loaded = false;
  }
  vis::SetStreamVersion(vis::kNewestStreamVersion);
  if (!loaded)
    return 0;
  scene->RemoveMarkedSprites();
  vis::THeadlessRun run(std::move(scene), options);
  run.Ticks(vis::fuzz::kTicks);
  return 0;
}
