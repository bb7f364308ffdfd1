#pragma once
#include "base/stream.h"
#include "engine/kinetorama.h"
#include "scenefile/container.h"

#include <functional>

namespace vis {

// The scene's container load: the container hands its plain stream to the scene's
// record reader, then the scene is prepared for play. On failure LoadFailed is set
// and the cause is kept in the result; what was read before stays in the scene.
ContainerLoad LoadSceneContainer(TKinetorama &scene, TStream &stream);
// The same, with the record read through the stream that watch returns for the plain
// stream (a progress display, for instance), and the plain stream taken from or left in
// `kept` (both may be null).
ContainerLoad LoadSceneContainer(TKinetorama &scene, TStream &stream,
                                 const std::function<TStream &(TStream &)> &watch,
                                 TKeptPlainStream *kept = nullptr);

} // namespace vis
