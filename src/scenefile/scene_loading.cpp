/*
 * Loads a scene by handing the container loader a callback that reads the record from the plain
 * stream and then prepares the scene.
 */
#include "scenefile/scene_loading.h"

namespace vis {

ContainerLoad LoadSceneContainer(TKinetorama &scene, TStream &stream) {
  return LoadSceneContainer(scene, stream, nullptr);
}

ContainerLoad LoadSceneContainer(TKinetorama &scene, TStream &stream,
                                 const std::function<TStream &(TStream &)> &watch,
                                 TKeptPlainStream *kept) {
  scene.LoadFailed = false;
  ContainerLoad load = LoadContainer(
      stream,
      [&scene, &watch](TStream &plain) {
        // An empty watch, as the short overload passes, reads the plain stream directly.
        scene.LoadFromStream(watch ? watch(plain) : plain);
        scene.PrepareScene();
      },
      kept);
  scene.LoadFailed = load.LoadFailed;
  return load;
}

} // namespace vis
