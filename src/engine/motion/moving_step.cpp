#include "engine/motion/moving_step.h"

#include "base/random.h"
#include "engine/kinetorama.h"
#include "engine/motion/effect_paths.h"
#include "engine/motion/effect_sprite.h"
#include "engine/motion/moving.h"
#include "engine/motion/path_math.h"

#include <cmath>

namespace vis {

namespace {

// A bounce step stored with StartX -1 starts at a random point of a random edge;
// the point replaces the -1, so later preparations keep it.
void DrawBounceStart(TMovingStep &s) {
  switch (Random::Next(4)) {
  case 0:
    s.StartX = s.AreaLeft;
    s.StartY = s.AreaTop + Random::NextReal() * std::abs(s.AreaBottom - s.AreaTop);
    break;
  case 1:
    s.StartX = s.AreaRight;
    s.StartY = s.AreaTop + Random::NextReal() * std::abs(s.AreaBottom - s.AreaTop);
    break;
  case 2:
    s.StartY = s.AreaTop;
    s.StartX = s.AreaLeft + Random::NextReal() * std::abs(s.AreaRight - s.AreaLeft);
    break;
  default:
    s.StartY = s.AreaBottom;
    s.StartX = s.AreaLeft + Random::NextReal() * std::abs(s.AreaRight - s.AreaLeft);
    break;
  }
}

// Travel signs from the edge the start point lies on; a later test wins, and a
// start strictly inside the area keeps the signs it had.
void SetBounceSigns(TMovingStep &s) {
  auto set = [&](int32_t dx, int32_t dy) {
    s.DirX = dx;
    s.DirY = dy;
  };
  if (s.StartX <= s.AreaLeft)
    set(1, 1);
  if (s.StartX >= s.AreaRight)
    set(-1, 1);
  if (s.StartY >= s.AreaBottom)
    set(1, -1);
  if (s.StartY <= s.AreaTop)
    set(1, 1);
}

bool IsEffectKind(int32_t kind) {
  return kind == skScatter || kind == skStream || kind == skBurst;
}

} // namespace

TMovingStep::TMovingStep() = default;

TMovingStep::~TMovingStep() {
  ReleaseEffectSprites(Effects);
}

void TMovingStep::Prepare(TKinetorama &scene, TSprite *sprite) {
  if (Kind == skBounce) {
    if (StartX == -1)
      DrawBounceStart(*this);
    SetBounceSigns(*this);
  }
  if (sprite && IsEffectKind(Kind))
    SpawnEffectSprites(*this, *sprite);
  if (Owner && Owner->PixelCoords) {
    OriginX = RoundPx(StartX);
    OriginY = RoundPx(StartY);
  } else {
    OriginX = RoundPx(StartX * scene.ScreenWidth / 100);
    OriginY = RoundPx(StartY * scene.ScreenHeight / 100);
  }
  TargetX = OriginX;
  TargetY = OriginY;
}

} // namespace vis
