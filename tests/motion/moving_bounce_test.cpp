// Bounce steps: travel by the slope of the angle, reflections at the area's edges.
#include "moving_test_util.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

using testing::MotionRig;

// Aims a bounce step: its angle and constant speed, the origin and the direction signs.
void Aim(TMovingStep &s, int32_t angle, double speed, int32_t originX, int32_t originY,
         int32_t dirX, int32_t dirY) {
  s.Angle = angle;
  // Equal start and end speeds keep the speed constant however far the step has travelled.
  s.SpeedStart = s.SpeedEnd = speed;
  s.OriginX = originX;
  s.OriginY = originY;
  s.DirX = dirX;
  s.DirY = dirY;
}

// A row gives the state before one tick and the state after it. The angle sets only the slope, and
// the signs choose the way along it: 135 degrees with both signs 1 moves like 45. At 45 degrees 10
// pixels become 7.07 on each axis, so 50 goes to 57, or to 43 with a sign of -1.
struct BounceCase {
  const char *name;
  int32_t angle;
  int32_t originX, originY, dirX, dirY;
  int32_t x, y; // committed position
  int32_t dirXAfter, dirYAfter;
  bool ends; // a reflection ended the step
};

// Area 0..100 x 0..100 pixels, speed 10 pixels per tick.
const BounceCase kBounceCases[] = {
    {"inside", 0, 50, 50, 1, 1, 60, 50, 1, 1, false},
    {"angle0_left", 0, 50, 50, -1, 1, 40, 50, -1, 1, false},
    {"angle90_down", 90, 50, 50, 1, 1, 50, 60, 1, 1, false},
    {"angle45", 45, 50, 50, 1, -1, 57, 43, 1, -1, false},
    {"angle135_same_slope", 135, 50, 50, 1, 1, 57, 57, 1, 1, false},
    {"right_edge", 0, 95, 50, 1, 1, 100, 50, -1, 1, true},
    {"left_edge", 0, 5, 50, -1, 1, 0, 50, 1, 1, true},
    {"bottom_edge", 90, 50, 95, 1, 1, 50, 100, 1, -1, true},
    {"top_edge", 90, 50, 5, 1, -1, 50, 0, 1, 1, true},
    {"exactly_on_edge", 0, 90, 50, 1, 1, 100, 50, 1, 1, false},
    {"corner", 45, 95, 95, 1, 1, 100, 100, -1, -1, true},
    {"corner_top_left", 45, 5, 5, -1, -1, 0, 0, 1, 1, true},
};

class MovingBounce : public ::testing::TestWithParam<BounceCase> {};

// A move past an edge is cut back to the edge, flips the sign of that axis and ends the step: from
// 95, 10 pixels to the right would reach 105, so x becomes 100 and DirX -1. Landing on 100
// exactly, from 90, does not reflect.
TEST_P(MovingBounce, CommittedTickReflectsAtEdges) {
  const BounceCase &c = GetParam();
  MotionRig rig;
  TMovingStep &s = rig.Step(skBounce, 0, 0, 100, 100);
  rig.Step(skPause, 0, 0, 0, 0); // shows where a step end leads
  Aim(s, c.angle, 10, c.originX, c.originY, c.dirX, c.dirY);

  // Looks before the committed tick. If this call moved anything, the tick after it would land one
  // move too far.
  const auto peek = rig.Eval(false);
  EXPECT_TRUE(rig.moving.Changed);
  const auto p = rig.Eval(true);
  EXPECT_EQ(p.x, c.x);
  EXPECT_EQ(p.y, c.y);
  EXPECT_TRUE(rig.moving.Changed);
  EXPECT_EQ(s.DirX, c.dirXAfter);
  EXPECT_EQ(s.DirY, c.dirYAfter);
  EXPECT_EQ(rig.moving.LastX, c.x);
  EXPECT_EQ(rig.moving.LastY, c.y);
  if (c.ends) {
    EXPECT_EQ(rig.moving.StepIndex, 1);
    EXPECT_EQ(rig.moving.StepDistance, 0);
    // After a reflection the origin moves to the point on the edge and the distance restarts at 0,
    // so the step's next turn leaves from there with the flipped sign.
    EXPECT_EQ(s.OriginX, c.x);
    EXPECT_EQ(s.OriginY, c.y);
  } else {
    EXPECT_EQ(rig.moving.StepIndex, 0);
    EXPECT_EQ(rig.moving.StepDistance, 10);
    EXPECT_EQ(s.OriginX, c.originX);
    // Without a reflection the uncommitted look gave the same place.
    EXPECT_EQ(peek.x, c.x);
    EXPECT_EQ(peek.y, c.y);
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, MovingBounce, ::testing::ValuesIn(kBounceCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MovingBounceStep, UncommittedLookMayLeaveTheArea) {
  MotionRig rig;
  TMovingStep &s = rig.Step(skBounce, 0, 0, 100, 100);
  Aim(s, 0, 10, 95, 50, 1, 1);
  // A value that no result here produces, so a write to LastX would show.
  rig.moving.LastX = 7;
  // 95 plus 10 is past the edge at 100; an uncommitted look neither cuts the position back nor
  // reflects.
  EXPECT_EQ(rig.Eval(false), (MotionRig::Pos{105, 50}));
  EXPECT_EQ(s.DirX, 1);
  EXPECT_EQ(s.OriginX, 95);
  EXPECT_EQ(rig.moving.LastX, 7);
  EXPECT_EQ(rig.moving.StepDistance, 0);
}

// Each place is the origin plus the rounded total distance. Rounding every move of 2.5 on its own
// would give 2 each time and lag behind: 12, 14, 16, 18.
TEST(MovingBounceStep, DistanceAccumulatesFromTheOrigin) {
  MotionRig rig;
  TMovingStep &s = rig.Step(skBounce, 0, 0, 100, 100);
  Aim(s, 0, 2.5, 10, 50, 1, 1);
  // 2.5, 5, 7.5, 10: rounding of the whole distance, halves to even.
  const int32_t expected[] = {12, 15, 18, 20};
  for (int32_t x : expected)
    EXPECT_EQ(rig.Eval(true).x, x);
}

TEST(MovingBounceStep, ZeroSizeAreaPlacesAtCornerAndCommitsNothing) {
  MotionRig rig;
  TMovingStep &s = rig.Step(skBounce, 30, 40, 30, 40);
  // The origin differs from the area's corner, so x = 30 shows that the place comes from the
  // corner.
  s.OriginX = 1;
  s.DirX = s.DirY = 1;
  rig.moving.LastX = 5;
  rig.moving.LastY = 6;
  // Not the scale the step would give, so its survival shows that the scales are left alone too.
  rig.moving.ScaleX = 3;
  EXPECT_EQ(rig.Eval(true), (MotionRig::Pos{30, 40}));
  EXPECT_FALSE(rig.moving.Changed);
  EXPECT_EQ(rig.moving.LastX, 5);
  EXPECT_EQ(rig.moving.LastY, 6);
  EXPECT_EQ(rig.moving.ScaleX, 3);
  EXPECT_EQ(rig.moving.StepDistance, 0);
}

TEST(MovingBounceStep, SpeedAndScaleFollowTheTravelledFraction) {
  MotionRig rig;
  TMovingStep &s = rig.Step(skBounce, 0, 0, 60, 80); // diagonal 100
  Aim(s, 0, 10, 0, 10, 1, 1);
  s.SpeedEnd = 30;
  s.ScaleXStart = 1;
  s.ScaleXEnd = 3;
  s.ScaleYStart = 2;
  s.ScaleYEnd = 1;
  rig.moving.StepDistance = 50; // half the diagonal: speed 20, scales half-way
  // The distance of 50 plus this tick's 20 gives 70. The scales use the fraction before the move:
  // 1 + 2 x 0.5 = 2, where 0.7 would give 2.4.
  EXPECT_EQ(rig.Eval(false), (MotionRig::Pos{70, 10}));
  EXPECT_DOUBLE_EQ(rig.moving.ScaleX, 2);
  EXPECT_DOUBLE_EQ(rig.moving.ScaleY, 1.5);
}

} // namespace
} // namespace vis
