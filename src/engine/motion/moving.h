#pragma once
#include "base/stream.h"
#include "engine/motion/step_setup.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vis {

class TKinetorama;
class TSprite;
class TMovingStep;

// The motion controller of a sprite: its path and the progress along it.
class TMoving {
public:
  explicit TMoving(TKinetorama &scene);
  ~TMoving();
  TMoving(const TMoving &) = delete;
  TMoving &operator=(const TMoving &) = delete;

  // Reads the motion record; each step is read and prepared with the scene and sprite.
  void LoadFromStream(TStream &stream, TSprite *sprite);

  // --- Evaluation and path building (moving_evaluate.cpp, moving_setup.cpp) ---
  // The per-tick computation: position (x, y) after the hot-spot offset, scale factors
  // and the change verdict. Without commit it only looks (see the field comments).
  void Evaluate(bool commit, int32_t &x, int32_t &y);
  // Appends a step with the given values, prepares it and returns its index.
  int32_t AddStep(const TStepSetup &values, TSprite *sprite);
  // Writes the values into the step, prepares it and moves LastX, LastY to its origin.
  void SetupStep(TMovingStep &step, const TStepSetup &values, TSprite *sprite);
  // Sets up every step again with its own values (new origins, fresh effect sprites).
  void PrepareSteps(TSprite *sprite);
  // Appends a step with its stored defaults and this controller as owner.
  TMovingStep &AddStepItem();

  // StepIndex, set to 0 first when it is out of range.
  int32_t CurrentStepIndex();
  void SetStepIndex(int32_t i);

  TKinetorama *Scene;
  TSprite *Sprite = nullptr;
  std::vector<std::unique_ptr<TMovingStep>> Steps;
  int32_t StepIndex = 0;
  int32_t StepTicks = 0;
  double StepDistance = 0;
  bool PickTarget = true;
  int32_t LastX = 0, LastY = 0;
  bool Changed = true;
  bool NeedsRedraw = false;
  double ScaleX = 1.0, ScaleY = 1.0;

  // --- Stored fields ---
  bool PixelCoords = false; // false: areas and points in percent of the scene size
  bool PixelSpeed = true;   // false: speeds in percent of the scene width per tick
  int32_t HotSpotX = 0, HotSpotY = 0;
  bool HotSpotInPercent = true;
  bool FitToScene = false;
  bool KeepAspect = false;
  int32_t LastLoop = -1; // last loop in which the sprite is shown; -1 for all
};

} // namespace vis
