#pragma once
#include "base/colour.h"
#include "base/stream.h"
#include "engine/motion/step_setup.h"

#include <cstdint>
#include <limits>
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
class TMovingStep : public TStepSetup {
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
  // Besides those of the base:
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
  // The pixel area and its diagonal as last worked out, with what they came from: most
  // evaluations of a step see the same area again. NaN never matches: the first
  // evaluation works them out.
  struct TAreaMemo {
    double Left = std::numeric_limits<double>::quiet_NaN(), Top = 0, Right = 0, Bottom = 0;
    int32_t ScreenWidth = 0, ScreenHeight = 0;
    bool PixelCoords = false;
    int32_t LeftPx = 0, TopPx = 0, RightPx = 0, BottomPx = 0;
    double Diagonal = 0;
  } AreaMemo;
  std::vector<std::unique_ptr<TEffectSprite>> Effects;
};

} // namespace vis
