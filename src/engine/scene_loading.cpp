/*
 * Loads a scene through its container, with a callback reading the records, and mirrors the
 * outcome in LoadFailed.
 */
#include "engine/scene_loading.h"

namespace vis {

ContainerLoad LoadSceneContainer(TKinetorama &scene, TStream &stream) {
  scene.LoadFailed = false;
  ContainerLoad load = LoadContainer(stream, [&scene](TStream &plain) {
    scene.LoadFromStream(plain);
  });
  scene.LoadFailed = load.LoadFailed;
  return load;
}

} // namespace vis
