/*
 * Loads one scene for the tool: completes the options, opens the container's source, prepares a
 * fresh scene with seed, size and sprite switch, and runs the load under a progress display.
 */
#include "tool/scene_loader.h"

#include "base/random.h"
#include "scenefile/scene_loading.h"
#include "tool/load_progress.h"
#include "tool/scene_source.h"
#include "tool/tool_common.h"

namespace vis::tool {

LoadedScene LoadSceneForTool(LoadOptions &o) {
  FinishLoadOptions(o);
  ContainerSource source(o);
  LoadedScene loaded;
  loaded.Scene = std::make_unique<TKinetorama>();
  Random::SetSeed(o.Seed); // in place of the constructor's time-of-day seed
  loaded.Scene->ScreenWidth = o.Width;
  loaded.Scene->ScreenHeight = o.Height;
  loaded.Scene->LoadSprites = !o.NoSprites;
  TLoadProgress progress("loading");
  const ContainerLoad load = LoadSceneContainer(
      *loaded.Scene, progress.Watch(source.Stream()),
      [&progress](TStream &plain) -> TStream & { return progress.WatchRecord(plain); });
  progress.Done();
  // A failed load comes back as a flag with its cause and becomes an exception here, before marked
  // sprites are removed.
  if (load.LoadFailed)
    throw SceneError(load.Cause);
  loaded.Container = load.Info;
  loaded.Scene->RemoveMarkedSprites();
  return loaded;
}

} // namespace vis::tool
