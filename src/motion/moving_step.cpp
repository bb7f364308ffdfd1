#include "motion/moving_step.h"

#include "base/rounding.h"
#include "engine/kinetorama.h"
#include "motion/effect_sprite.h"
#include "motion/moving.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vis {

namespace {
// Stored reals reach far beyond the pixel range; such values saturate instead of
// overflowing the conversion.
int32_t RoundToPixel(double v) {
  if (std::isnan(v))
    return 0;
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  return RoundHalfEven(std::clamp(v, lo, hi));
}
} // namespace

TMovingStep::TMovingStep() = default;

TMovingStep::~TMovingStep() = default;

void TMovingStep::Prepare(TKinetorama &scene, TSprite * /*sprite*/) {
  if (Owner && Owner->PixelCoords) {
    OriginX = RoundToPixel(StartX);
    OriginY = RoundToPixel(StartY);
  } else {
    OriginX = RoundToPixel(StartX * scene.ScreenWidth / 100);
    OriginY = RoundToPixel(StartY * scene.ScreenHeight / 100);
  }
  TargetX = OriginX;
  TargetY = OriginY;
}

} // namespace vis
