#pragma once
#include "engine/kinetorama.h"

namespace vis::tool {

// Frames that the runtime renders itself (text and lines) need their picture's size in
// the record from format 14 on. A description may leave Width and Height at 0: the
// frame is then rendered here with the installed fonts and takes the rendered size.
// Returns how many frames were sized.
int FillRenderedSizes(TKinetorama &scene, int32_t streamVersion);

} // namespace vis::tool
