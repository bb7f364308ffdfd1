#pragma once
#include "base/stream.h"

namespace vis {

class TKinetorama;

// Reads the scene record from a plain stream into the scene, by StreamVersion.
// Throws TReadError (or a picture's loading error) for a block that cannot be read.
void LoadSceneRecord(TKinetorama &scene, TStream &plain);

} // namespace vis
