// Adding and setting up steps: which values are written, origins, PrepareSteps.
#include "moving_test_util.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

using testing::MotionRig;

// Neighbouring fields get different values, so two fields swapped while copying would show.
TStepSetup SampleSetup() {
  TStepSetup v;
  v.Kind = skLine;
  v.AreaLeft = 1;
  v.AreaTop = 2;
  v.AreaRight = 3;
  v.AreaBottom = 4;
  v.StartX = 25;
  v.StartY = 50;
  v.Angle = 77;
  v.SpeedStart = 5;
  v.SpeedEnd = 6;
  v.ScaleXStart = 0.5;
  v.ScaleXEnd = 1.5;
  v.ScaleYStart = 2.5;
  v.ScaleYEnd = 3.5;
  v.Duration = 17;
  v.EffectCount = 4;
  v.EffectAngle = 33;
  v.HideSprite = true;
  v.EffectDelay = 8;
  v.SpareReal = 12.5;
  v.PercentStart = 40;
  v.PercentEnd = 60;
  return v;
}

// Compares field by field, so a failure names each field that differs. A field added to TStepSetup
// needs a line here, or its loss goes unnoticed.
void ExpectSetup(const TStepSetup &a, const TStepSetup &b) {
  EXPECT_EQ(a.Kind, b.Kind);
  EXPECT_EQ(a.AreaLeft, b.AreaLeft);
  EXPECT_EQ(a.AreaTop, b.AreaTop);
  EXPECT_EQ(a.AreaRight, b.AreaRight);
  EXPECT_EQ(a.AreaBottom, b.AreaBottom);
  EXPECT_EQ(a.StartX, b.StartX);
  EXPECT_EQ(a.StartY, b.StartY);
  EXPECT_EQ(a.Angle, b.Angle);
  EXPECT_EQ(a.SpeedStart, b.SpeedStart);
  EXPECT_EQ(a.SpeedEnd, b.SpeedEnd);
  EXPECT_EQ(a.ScaleXStart, b.ScaleXStart);
  EXPECT_EQ(a.ScaleXEnd, b.ScaleXEnd);
  EXPECT_EQ(a.ScaleYStart, b.ScaleYStart);
  EXPECT_EQ(a.ScaleYEnd, b.ScaleYEnd);
  EXPECT_EQ(a.Duration, b.Duration);
  EXPECT_EQ(a.EffectCount, b.EffectCount);
  EXPECT_EQ(a.EffectAngle, b.EffectAngle);
  EXPECT_EQ(a.HideSprite, b.HideSprite);
  EXPECT_EQ(a.EffectDelay, b.EffectDelay);
  EXPECT_EQ(a.SpareReal, b.SpareReal);
  EXPECT_EQ(a.PercentStart, b.PercentStart);
  EXPECT_EQ(a.PercentEnd, b.PercentEnd);
}

TEST(MovingSetup, AddStepWritesTheValuesAndPreparesTheOrigin) {
  MotionRig rig;
  rig.moving.PixelCoords = false;
  rig.Step(skPause, 0, 0, 0, 0);
  // The result is the new step's place in Steps; the pause added before it holds place 0.
  const int32_t index = rig.moving.AddStep(SampleSetup(), nullptr);
  EXPECT_EQ(index, 1);
  ASSERT_EQ(rig.moving.Steps.size(), 2u);
  TMovingStep &s = *rig.moving.Steps[1];
  EXPECT_EQ(s.Owner, &rig.moving);
  // Reads the values back out of the step, which checks writing and reading together.
  ExpectSetup(TStepSetup::Of(s), SampleSetup());
  EXPECT_EQ(s.OriginX, 200); // 25 % of 800
  EXPECT_EQ(s.OriginY, 300); // 50 % of 600
  EXPECT_EQ(s.TargetX, 200);
  EXPECT_EQ(s.TargetY, 300);
  // Adding a step also puts the path's last position on the new origin, exactly, without the extra
  // pixel that PrepareSteps adds.
  EXPECT_EQ(rig.moving.LastX, 200);
  EXPECT_EQ(rig.moving.LastY, 300);
}

TEST(MovingSetup, OtherStoredPairsKeepTheirValues) {
  MotionRig rig;
  TMovingStep &s = rig.Step(skPause, 0, 0, 0, 0);
  // These fields are not part of TStepSetup, so each gets a value of its own that the setup must
  // leave alone.
  s.ParamAStart = 11;
  s.ParamDEnd = 12;
  s.ParamCStart = 13;
  s.ColorEnd = TColor(0x123456);
  s.SpareFlag = 1;
  rig.moving.SetupStep(s, SampleSetup(), nullptr);
  EXPECT_EQ(s.ParamAStart, 11);
  EXPECT_EQ(s.ParamDEnd, 12);
  EXPECT_EQ(s.ParamCStart, 13);
  EXPECT_EQ(s.ColorEnd, TColor(0x123456));
  EXPECT_EQ(s.SpareFlag, 1);
  // PercentEnd is part of the setup; its new value shows that the call did write to the step.
  EXPECT_EQ(s.PercentEnd, 60);
}

TEST(MovingSetup, OriginsInPixelsRoundHalfToEven) {
  MotionRig rig;
  TStepSetup v;
  // Two halves are needed to tell the rule: rounding halves up would also turn 13.5 into 14, but
  // would make 12.5 into 13.
  v.StartX = 12.5;
  v.StartY = 13.5;
  rig.moving.AddStep(v, nullptr);
  EXPECT_EQ(rig.moving.Steps[0]->OriginX, 12);
  EXPECT_EQ(rig.moving.Steps[0]->OriginY, 14);
}

TEST(MovingSetup, PrepareStepsRedoesOriginsForTheSceneSize) {
  MotionRig rig;
  rig.moving.PixelCoords = false;
  TStepSetup a;
  a.StartX = 50;
  a.StartY = 50;
  TStepSetup b;
  b.StartX = 10;
  b.StartY = 20;
  rig.moving.AddStep(a, nullptr);
  rig.moving.AddStep(b, nullptr);
  // Resized after the steps were added, so their origins still belong to the old size until
  // PrepareSteps runs.
  rig.scene.ScreenWidth = 1000;
  rig.scene.ScreenHeight = 500;
  rig.moving.PrepareSteps(&rig.sprite);
  EXPECT_EQ(rig.moving.Steps[0]->OriginX, 500);
  EXPECT_EQ(rig.moving.Steps[0]->OriginY, 250);
  // 10 % of 1000 across and 20 % of 500 down both give 100.
  EXPECT_EQ(rig.moving.Steps[1]->OriginX, 100);
  EXPECT_EQ(rig.moving.Steps[1]->OriginY, 100);
  // The last origin, off by one in x so that a first pause counts as a change.
  EXPECT_EQ(rig.moving.LastX, 101);
  EXPECT_EQ(rig.moving.LastY, 100);
  // The percentages themselves stay as given; only the pixel origins are worked out again, so
  // preparing can be repeated for another size.
  ExpectSetup(TStepSetup::Of(*rig.moving.Steps[1]), b);
}

// With no step there is no origin to take over, and the one-pixel shift applies to whatever LastX
// held: 4 becomes 5.
TEST(MovingSetup, PrepareStepsOnEmptyPathStillMovesLastX) {
  MotionRig rig;
  rig.moving.LastX = 4;
  rig.moving.PrepareSteps(&rig.sprite);
  EXPECT_EQ(rig.moving.LastX, 5);
}

// The defaults are declared for both types and must agree; otherwise setting up a step with an
// untouched TStepSetup would change it.
TEST(MovingSetup, OfDefaultStepGivesTheDefaults) {
  TMovingStep s;
  ExpectSetup(TStepSetup::Of(s), TStepSetup{});
}

} // namespace
} // namespace vis
