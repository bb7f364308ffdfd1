#pragma once
#include "base/colour.h"
#include "base/stream.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vis {

class TKinetorama;
class TSprite;
class TMoving;
class TEffectSprite;

enum TStepKind : int32_t {
  skBounce = 1,
  skLine = 2,
  skPause = 3,
  skScatter = 4,
  skStream = 5,
  skBurst = 6,
};

// One step of a sprite's path. Effect kinds own the effect sprites they spawn.
class TMovingStep {
public:
  TMovingStep();
  ~TMovingStep();
  TMovingStep(const TMovingStep &) = delete;
  TMovingStep &operator=(const TMovingStep &) = delete;

  // Reads the step record, then prepares the step for the scene and the sprite.
  void LoadFromStream(TStream &stream, TKinetorama &scene, TSprite *sprite);
  // Fixes the origin in pixels for the scene's current size.
  void Prepare(TKinetorama &scene, TSprite *sprite);

  // --- Stored fields ---
  int32_t Kind = skPause;
  double AreaLeft = 0, AreaTop = 0, AreaRight = 40.0, AreaBottom = 40.0;
  double StartX = 0, StartY = 0;
  int32_t Angle = 30;
  double SpeedStart = 1.0, SpeedEnd = 1.0;
  double ScaleXStart = 1.0, ScaleXEnd = 1.0;
  double ScaleYStart = 1.0, ScaleYEnd = 1.0;
  int32_t Duration = 9; // ticks; -1 without end
  int32_t EffectCount = 1;
  double SpareReal = 100.0;
  int32_t EffectAngle = 270;
  bool HideSprite = false;
  int32_t EffectDelay = 10;
  int32_t PercentStart = 100, PercentEnd = 100;
  uint8_t SpareFlag = 0;
  int32_t ParamAStart = 3, ParamAEnd = 3;
  int32_t ParamDStart = 50, ParamDEnd = 50;
  int32_t ParamBStart = 3, ParamCStart = 3, ParamBEnd = 3, ParamCEnd = 3;
  TColor ColorStart{0}, ColorEnd{0};

  // --- Runtime fields ---
  TMoving *Owner = nullptr;
  int32_t AreaLeftPx = 0, AreaTopPx = 0, AreaRightPx = 0, AreaBottomPx = 0;
  int32_t OriginX = 0, OriginY = 0;
  int32_t DirX = 0, DirY = 0;
  int32_t TargetX = 0, TargetY = 0;
  std::vector<std::unique_ptr<TEffectSprite>> Effects;
};

} // namespace vis
