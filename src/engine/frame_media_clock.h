#pragma once
#include "images/avi_image.h"

#include <cstdint>

namespace vis {

// The millisecond clock that clips loaded with frames run on (the system's by default).
void SetFrameMediaClock(TTickClock clock);
// The clock itself, as a clip that is being loaded takes it.
const TTickClock &FrameMediaClock();
// The current reading of that clock: what frame animation times clips against.
uint32_t FrameMediaNow();

} // namespace vis
