#pragma once
#include <cstdint>

namespace vis {

class TMovingStep;

// The stored values that AddStep and SetupStep write into a step (its base); the other
// stored pairs of the step keep their values.
struct TStepSetup {
  int32_t Kind = 3; // TStepKind: a pause
  double AreaLeft = 0, AreaTop = 0, AreaRight = 40.0, AreaBottom = 40.0;
  double StartX = 0, StartY = 0;
  int32_t Angle = 30;
  double SpeedStart = 1.0, SpeedEnd = 1.0;
  double ScaleXStart = 1.0, ScaleXEnd = 1.0;
  double ScaleYStart = 1.0, ScaleYEnd = 1.0;
  int32_t Duration = 9; // ticks; -1 without end
  int32_t EffectCount = 1;
  int32_t EffectAngle = 270;
  bool HideSprite = false;
  int32_t EffectDelay = 10;
  double SpareReal = 100.0;
  int32_t PercentStart = 100, PercentEnd = 100;
  // The values a step holds now.
  static TStepSetup Of(const TMovingStep &step);
};

} // namespace vis
