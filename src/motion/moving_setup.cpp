// Placeholder: building and preparing paths.
#include "motion/moving.h"
#include "motion/moving_step.h"

namespace vis {
TStepSetup TStepSetup::Of(const TMovingStep &) {
  return {};
}
int32_t TMoving::AddStep(const TStepSetup &, TSprite *) {
  return 0;
}
void TMoving::SetupStep(TMovingStep &, const TStepSetup &, TSprite *) {}
void TMoving::PrepareSteps(TSprite *) {}
} // namespace vis
