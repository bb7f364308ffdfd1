// What every fuzz target keeps small, so that one input costs a fraction of a second.
#pragma once
#include "platform/headless/headless_run.h"

#include <cstdint>

namespace vis::fuzz {

// A screen this small keeps the ticks cheap; the pictures a scene loads are bounded by
// the load's pixel budget as in the saver.
inline THeadlessOptions SmallScreen() {
  THeadlessOptions o;
  o.Width = 64;
  o.Height = 48;
  return o;
}

// Ticks after a load: enough to start every sprite's first step and the sound schedule.
inline constexpr int32_t kTicks = 6;

// Frames asked of a clip or a GIF file after loading it.
inline constexpr int32_t kFrames = 8;

} // namespace vis::fuzz
