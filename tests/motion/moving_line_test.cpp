// Line steps and the move speed in percent of the scene width.
#include "moving_test_util.h"

#include <gtest/gtest.h>

#include <vector>

namespace vis {
namespace {

using testing::MotionRig;
using Pos = MotionRig::Pos;

struct LineCase {
  const char *name;
  int32_t originX, originY;
  std::vector<Pos> ticks; // committed positions; the step ends after the last
};

// Area (10, 20)-(40, 60): diagonal 50, speed 20 pixels per tick.
const LineCase kLineCases[] = {
    {"forward", 10, 20, {{22, 36}, {34, 52}, {40, 60}}},
    // Origin right of and below the area's left-top corner: both signs -1.
    {"backward", 40, 60, {{28, 44}, {16, 28}, {10, 20}}},
    // The signs come from the origin; the vector is the area's.
    {"elsewhere", 100, 0, {{88, 16}, {76, 32}, {70, 40}}},
};

class MovingLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(MovingLine, TravelsTheVectorAndEndsExactlyOnArrival) {
  const LineCase &c = GetParam();
  MotionRig rig;
  TMovingStep &s = rig.Step(skLine, 10, 20, 40, 60);
  rig.Step(skPause, 0, 0, 0, 0);
  s.SpeedStart = s.SpeedEnd = 20;
  s.OriginX = c.originX;
  s.OriginY = c.originY;
  for (size_t i = 0; i < c.ticks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rig.moving.StepIndex, 0);
    EXPECT_EQ(rig.Eval(true), c.ticks[i]);
    EXPECT_TRUE(rig.moving.Changed);
    EXPECT_EQ(rig.moving.LastX, c.ticks[i].x);
    EXPECT_EQ(rig.moving.LastY, c.ticks[i].y);
  }
  EXPECT_EQ(rig.moving.StepIndex, 1);
  EXPECT_EQ(rig.moving.StepDistance, 0);
  EXPECT_EQ(s.OriginX, c.originX); // a line keeps its origin for its next turn
}

INSTANTIATE_TEST_SUITE_P(Paths, MovingLine, ::testing::ValuesIn(kLineCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MovingLineStep, UncommittedLookSetsSignsAndPickTargetOnly) {
  MotionRig rig;
  TMovingStep &s = rig.Step(skLine, 10, 20, 40, 60);
  s.SpeedStart = s.SpeedEnd = 20;
  s.OriginX = 40;
  s.OriginY = 60;
  rig.moving.PickTarget = false;
  EXPECT_EQ(rig.Eval(false), (Pos{28, 44}));
  EXPECT_EQ(rig.Eval(false), (Pos{28, 44}));
  EXPECT_EQ(s.DirX, -1);
  EXPECT_EQ(s.DirY, -1);
  EXPECT_TRUE(rig.moving.PickTarget);
  EXPECT_EQ(rig.moving.StepDistance, 0);
  EXPECT_EQ(rig.moving.LastX, 0);
}

TEST(MovingLineStep, ZeroLengthLineArrivesAtOnce) {
  MotionRig rig;
  TMovingStep &s = rig.Step(skLine, 30, 40, 30, 40);
  rig.Step(skPause, 0, 0, 0, 0);
  s.OriginX = 5;
  rig.moving.ScaleX = 2;
  EXPECT_EQ(rig.Eval(true), (Pos{30, 40}));
  EXPECT_TRUE(rig.moving.Changed);
  EXPECT_EQ(rig.moving.LastX, 30);
  EXPECT_EQ(rig.moving.LastY, 40);
  EXPECT_EQ(rig.moving.ScaleX, 2);
  EXPECT_EQ(rig.moving.StepIndex, 1);
}

struct PercentSpeedCase {
  double speed; // percent of the 800-pixel scene width per tick
  int32_t move;
};

// Speed x 800 / 100 rounds to whole pixels, halves to even.
const PercentSpeedCase kPercentSpeeds[] = {
    {0.1, 1}, {0.06, 0}, {0.0625, 0}, {0.1875, 2}, {0.125, 1}, {1.0, 8}, {-0.25, -2},
};

TEST(MovingSpeed, PercentOfSceneWidthRoundsToWholePixels) {
  for (const auto &c : kPercentSpeeds) {
    SCOPED_TRACE(c.speed);
    MotionRig rig;
    rig.moving.PixelSpeed = false;
    TMovingStep &s = rig.Step(skLine, 0, 0, 1000, 0);
    s.SpeedStart = s.SpeedEnd = c.speed;
    s.OriginX = 0;
    rig.moving.StepDistance = 100;
    EXPECT_EQ(rig.Eval(true).x, 100 + c.move);
  }
}

TEST(MovingSpeed, LineWhoseMoveRoundsToZeroNeverEnds) {
  MotionRig rig;
  rig.moving.PixelSpeed = false;
  TMovingStep &s = rig.Step(skLine, 0, 0, 100, 100);
  rig.Step(skPause, 0, 0, 0, 0);
  s.SpeedStart = s.SpeedEnd = 0.05; // 0.4 pixels per tick
  for (int i = 0; i < 200; ++i)
    EXPECT_EQ(rig.Eval(true), (Pos{0, 0}));
  EXPECT_EQ(rig.moving.StepIndex, 0);
  EXPECT_EQ(rig.moving.StepDistance, 0);
}

TEST(MovingSpeed, PercentAreasScaleWithTheScene) {
  MotionRig rig;
  rig.moving.PixelCoords = false;
  rig.moving.PixelSpeed = false;
  TMovingStep &s = rig.Step(skLine, 10, 10, 60, 60); // (80, 60)-(480, 360) pixels
  s.SpeedStart = s.SpeedEnd = 5;                     // 40 pixels per tick, diagonal 500
  s.OriginX = 80;
  s.OriginY = 60;
  EXPECT_EQ(rig.Eval(true), (Pos{112, 84}));
  EXPECT_EQ(s.AreaLeftPx, 80);
  EXPECT_EQ(s.AreaTopPx, 60);
  EXPECT_EQ(s.AreaRightPx, 480);
  EXPECT_EQ(s.AreaBottomPx, 360);
}

} // namespace
} // namespace vis
