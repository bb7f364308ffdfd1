// Building and preparing paths: steps added with given values, paths set up again.
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/motion/path_math.h"

namespace vis {

TStepSetup TStepSetup::Of(const TMovingStep &step) {
  return step;
}

int32_t TMoving::AddStep(const TStepSetup &values, TSprite *sprite) {
  TMovingStep &step = AddStepItem();
  SetupStep(step, values, sprite);
  return static_cast<int32_t>(Steps.size()) - 1;
}

void TMoving::SetupStep(TMovingStep &step, const TStepSetup &v, TSprite *sprite) {
  static_cast<TStepSetup &>(step) = v;
  step.Prepare(*Scene, sprite);
  LastX = step.OriginX;
  LastY = step.OriginY;
}

void TMoving::PrepareSteps(TSprite *sprite) {
  for (auto &step : Steps)
    SetupStep(*step, TStepSetup::Of(*step), sprite);
  // Off by one from the last origin, so that a first pause counts as a change.
  LastX = Wrap32(int64_t{LastX} + 1);
}

} // namespace vis
