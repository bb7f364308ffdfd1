// Paths of damaged scenes: values far outside the pixel range evaluate without harm.
#include "engine/motion/effect_sprite.h"
#include "moving_test_util.h"

#include <gtest/gtest.h>

#include <limits>

namespace vis {
namespace {

using testing::MotionRig;

// No position is checked. Signed overflow and converting an out-of-range double to an integer are
// undefined in C++, so the point is that every kind and value runs through.
TEST(MovingDamaged, ExtremeValuesSaturateOrWrap) {
  // A quarter of the largest double: the span from -v to v is still finite, while its square
  // overflows to infinity.
  const double huge = std::numeric_limits<double>::max() / 4;
  const double values[] = {1e30, -1e30, huge, -huge, 2147483647.0, -2147483648.0};
  const int32_t kinds[] = {skBounce, skLine, skPause, skScatter, skStream, 0, 77};
  for (int32_t kind : kinds)
    for (double v : values) {
      SCOPED_TRACE(::testing::Message() << kind << " " << v);
      MotionRig rig;
      rig.moving.PixelCoords = v < 0;
      rig.moving.PixelSpeed = v > 0;
      // The smallest int32_t has no positive counterpart, so plain negation would overflow.
      rig.moving.HotSpotX = std::numeric_limits<int32_t>::min();
      rig.moving.FitToScene = true;
      rig.Frame(1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min());
      rig.Frame(7, 7, std::numeric_limits<int32_t>::max());
      // One axis is reversed for either sign: a positive v puts the top below the bottom, a
      // negative v puts the left right of the right.
      TMovingStep &s = rig.Step(kind, -v, v, v, -v);
      s.StartX = s.StartY = v;
      s.SpeedStart = s.SpeedEnd = v;
      s.ScaleXStart = s.ScaleYEnd = v;
      s.Angle = std::numeric_limits<int32_t>::min();
      s.Duration = std::numeric_limits<int32_t>::max();
      s.EffectCount = 2;
      s.EffectDelay = std::numeric_limits<int32_t>::min();
      s.EffectAngle = std::numeric_limits<int32_t>::max();
      s.Prepare(rig.scene, &rig.sprite);
      rig.moving.StepTicks = std::numeric_limits<int32_t>::max();
      rig.moving.LastX = std::numeric_limits<int32_t>::max();
      rig.sprite.FrameTicks = std::numeric_limits<int32_t>::max() - 8;
      // Rounds 0 and 2 commit and rounds 1 and 3 only look, so both ways start from already
      // extreme state.
      for (int i = 0; i < 4; ++i) {
        rig.Eval(i % 2 == 0);
        for (auto &e : s.Effects) {
          int32_t x = 0, y = 0;
          e->Moving().Evaluate(true, x, y);
        }
      }
      rig.moving.PrepareSteps(&rig.sprite);
    }
}

} // namespace
} // namespace vis
