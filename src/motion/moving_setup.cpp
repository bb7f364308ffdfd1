// Building and preparing paths: steps added with given values, paths set up again.
#include "motion/moving.h"
#include "motion/moving_step.h"
#include "motion/path_math.h"

namespace vis {

// Takes a step's stored values as a plain set that SetupStep can write back. The origin and target
// are left out, since Prepare works them out again.
TStepSetup TStepSetup::Of(const TMovingStep &step) {
  TStepSetup v;
  v.Kind = step.Kind;
  v.AreaLeft = step.AreaLeft;
  v.AreaTop = step.AreaTop;
  v.AreaRight = step.AreaRight;
  v.AreaBottom = step.AreaBottom;
  v.StartX = step.StartX;
  v.StartY = step.StartY;
  v.Angle = step.Angle;
  v.SpeedStart = step.SpeedStart;
  v.SpeedEnd = step.SpeedEnd;
  v.ScaleXStart = step.ScaleXStart;
  v.ScaleXEnd = step.ScaleXEnd;
  v.ScaleYStart = step.ScaleYStart;
  v.ScaleYEnd = step.ScaleYEnd;
  v.Duration = step.Duration;
  v.EffectCount = step.EffectCount;
  v.EffectAngle = step.EffectAngle;
  v.HideSprite = step.HideSprite;
  v.EffectDelay = step.EffectDelay;
  v.SpareReal = step.SpareReal;
  v.PercentStart = step.PercentStart;
  v.PercentEnd = step.PercentEnd;
  return v;
}

int32_t TMoving::AddStep(const TStepSetup &values, TSprite *sprite) {
  TMovingStep &step = AddStepItem();
  SetupStep(step, values, sprite);
  return static_cast<int32_t>(Steps.size()) - 1;
}

// Writes the values first, because Prepare derives the origin from StartX and StartY: as a
// percentage, 50 on a screen 800 wide gives 400. Fields outside the value set, such as the colours
// and SpareFlag, keep what the step holds.
void TMoving::SetupStep(TMovingStep &step, const TStepSetup &v, TSprite *sprite) {
  step.Kind = v.Kind;
  step.AreaLeft = v.AreaLeft;
  step.AreaTop = v.AreaTop;
  step.AreaRight = v.AreaRight;
  step.AreaBottom = v.AreaBottom;
  step.StartX = v.StartX;
  step.StartY = v.StartY;
  step.Angle = v.Angle;
  step.SpeedStart = v.SpeedStart;
  step.SpeedEnd = v.SpeedEnd;
  step.ScaleXStart = v.ScaleXStart;
  step.ScaleXEnd = v.ScaleXEnd;
  step.ScaleYStart = v.ScaleYStart;
  step.ScaleYEnd = v.ScaleYEnd;
  step.Duration = v.Duration;
  step.EffectCount = v.EffectCount;
  step.EffectAngle = v.EffectAngle;
  step.HideSprite = v.HideSprite;
  step.EffectDelay = v.EffectDelay;
  step.SpareReal = v.SpareReal;
  step.PercentStart = v.PercentStart;
  step.PercentEnd = v.PercentEnd;
  step.Prepare(*Scene, sprite);
  // Follows the step set up most recently, so after a run over several steps the last one's origin
  // remains.
  LastX = step.OriginX;
  LastY = step.OriginY;
}

void TMoving::PrepareSteps(TSprite *sprite) {
  // Each step gets its own values back; the gain is a fresh Prepare for the scene's current size.
  for (auto &step : Steps)
    SetupStep(*step, TStepSetup::Of(*step), sprite);
  // Off by one from the last origin, so that a first pause counts as a change.
  LastX = Wrap32(int64_t{LastX} + 1);
}

} // namespace vis
