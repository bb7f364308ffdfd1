#pragma once
#include "base/stream.h"
#include "engine/kinetorama.h"
#include "scenefile/container.h"

namespace vis {

// The scene's container load: the container hands its plain stream to the scene's
// record reader, then the scene is prepared for play. On failure LoadFailed is set
// and the cause is kept in the result; what was read before stays in the scene.
ContainerLoad LoadSceneContainer(TKinetorama &scene, TStream &stream);

} // namespace vis
