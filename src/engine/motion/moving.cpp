/*
 * Owns the steps of a path and keeps the current index usable: one below zero or past the end
 * becomes 0, which an empty path returns as well.
 */
#include "engine/motion/moving.h"

#include "engine/motion/moving_step.h"

namespace vis {

TMoving::TMoving(TKinetorama &scene) : Scene(&scene) {}

TMoving::~TMoving() = default;

TMovingStep &TMoving::AddStepItem() {
  Steps.push_back(std::make_unique<TMovingStep>());
  TMovingStep &step = *Steps.back();
  step.Owner = this;
  return step;
}

int32_t TMoving::CurrentStepIndex() {
  if (StepIndex < 0 || StepIndex >= static_cast<int32_t>(Steps.size()))
    StepIndex = 0;
  return StepIndex;
}

void TMoving::SetStepIndex(int32_t i) {
  StepIndex = i;
  CurrentStepIndex();
}

} // namespace vis
