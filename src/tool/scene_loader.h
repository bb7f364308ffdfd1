#pragma once
#include "engine/kinetorama.h"
#include "scenefile/container.h"
#include "tool/load_options.h"

#include <memory>

namespace vis::tool {

struct LoadedScene {
  std::unique_ptr<TKinetorama> Scene;
  ContainerInfo Container;
};

// Loads as the full-screen modes do: container, record, preparation, then the removal
// of marked sprites. Throws UsageError or SceneError.
LoadedScene LoadSceneForTool(LoadOptions &o);

} // namespace vis::tool
