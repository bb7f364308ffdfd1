// The end of every evaluation: fitting, hot spot, frame change and the redraw request.
#include "moving_test_util.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

using testing::MotionRig;
using Pos = MotionRig::Pos;

// Checks the part of Evaluate that follows once the path position is known: fitting replaces the
// step's scales, the hot spot is subtracted, an upcoming frame change counts as a change, and the
// redraw request is set or cleared. The table tests give each row a fresh MotionRig with one
// motionless pause step, so a result can be traced to the field under test. The last tests cover
// the step index and the rule that progress moves on only when Evaluate is called with commit.
struct FitCase {
  const char *name;
  int32_t sceneW, sceneH, frameW, frameH;
  bool keepAspect;
  double scaleX, scaleY;
};

// With KeepAspect the smaller of the two ratios serves both axes: 800 / 320 = 2.5 and 600 / 200 =
// 3 give 2.5 twice. Without it each axis takes its own ratio, 2.5 and 3, and ratios below 1 shrink
// the frame.
const FitCase kFitCases[] = {
    {"aspect_width_limits", 800, 600, 320, 200, true, 2.5, 2.5},
    {"aspect_height_limits", 800, 400, 320, 200, true, 2, 2},
    {"aspect_exact_fit", 640, 400, 320, 200, true, 2, 2},
    {"stretch", 800, 600, 320, 200, false, 2.5, 3},
    {"stretch_down", 100, 50, 400, 400, false, 0.25, 0.125},
};

class MovingFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(MovingFit, ReplacesTheStepScales) {
  const FitCase &c = GetParam();
  MotionRig rig;
  rig.scene.ScreenWidth = c.sceneW;
  rig.scene.ScreenHeight = c.sceneH;
  rig.Frame(c.frameW, c.frameH);
  rig.moving.FitToScene = true;
  rig.moving.KeepAspect = c.keepAspect;
  rig.moving.HotSpotX = rig.moving.HotSpotY = 0;
  TMovingStep &s = rig.Step(skPause, 0, 0, 0, 0);
  // No row expects 7, so a scale left over from the step cannot pass for a fitted one.
  s.ScaleXStart = s.ScaleXEnd = 7;
  rig.Eval(true);
  EXPECT_DOUBLE_EQ(rig.moving.ScaleX, c.scaleX);
  EXPECT_DOUBLE_EQ(rig.moving.ScaleY, c.scaleY);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MovingFit, ::testing::ValuesIn(kFitCases),
                         [](const auto &info) { return std::string(info.param.name); });

// One missing dimension turns fitting off for both axes. The height alone would give 600 / 50 =
// 12, yet ScaleY stays at the step's 1.
TEST(MovingFitEdge, FrameWithoutSizeKeepsTheStepScales) {
  MotionRig rig;
  rig.Frame(0, 50);
  rig.moving.FitToScene = true;
  TMovingStep &s = rig.Step(skPause, 0, 0, 0, 0);
  s.ScaleXStart = s.ScaleXEnd = 3;
  rig.Eval(true);
  EXPECT_EQ(rig.moving.ScaleX, 3);
  EXPECT_EQ(rig.moving.ScaleY, 1);
}

struct HotSpotCase {
  const char *name;
  bool inPercent;
  int32_t hx, hy;
  double scale;
  Pos pos; // path position (200, 100), frame 100 x 60
};

// In percent mode the offset is a share of the scaled frame: 50 % of 100 * 2 is 100 and 50 % of 60
// * 2 is 60, so (200, 100) becomes (100, 40). In pixel mode the scale plays no part: 200 - 7 = 193
// and 100 + 3 = 103.
const HotSpotCase kHotSpots[] = {
    {"percent_centre_scaled", true, 50, 50, 2, {100, 40}},
    {"percent_centre", true, 50, 50, 1, {150, 70}},
    {"percent_rounds_half_even", true, 25, 5, 1, {175, 97}}, // 25 and 3 exactly
    {"percent_half_down", true, 1, 0, 0.5, {200, 100}},      // 0.5 rounds to 0
    {"percent_half_up", true, 3, 0, 0.5, {198, 100}},        // 1.5 rounds to 2
    {"percent_outside", true, -100, 200, 1, {300, -20}},
    {"pixels", false, 7, -3, 2, {193, 103}},
};

class MovingHotSpot : public ::testing::TestWithParam<HotSpotCase> {};

TEST_P(MovingHotSpot, OffsetsThePathPosition) {
  const HotSpotCase &c = GetParam();
  MotionRig rig;
  rig.Frame(100, 60);
  rig.moving.HotSpotInPercent = c.inPercent;
  rig.moving.HotSpotX = c.hx;
  rig.moving.HotSpotY = c.hy;
  TMovingStep &s = rig.Step(skPause, 0, 0, 0, 0);
  s.OriginX = 200;
  s.OriginY = 100;
  // Equal start and end values keep the scale constant however far the step has progressed.
  s.ScaleXStart = s.ScaleXEnd = s.ScaleYStart = s.ScaleYEnd = c.scale;
  EXPECT_EQ(rig.Eval(true), c.pos);
  EXPECT_EQ(rig.moving.LastX, 200); // the committed path position has no offset
  EXPECT_EQ(rig.moving.LastY, 100);
}

INSTANTIATE_TEST_SUITE_P(Spots, MovingHotSpot, ::testing::ValuesIn(kHotSpots),
                         [](const auto &info) { return std::string(info.param.name); });

// Without steps the path position is (0, 0), and half of the 100 x 60 frame is subtracted from it.
// Changed compares the path position with LastX, so it stays set until a commit has replaced the 3
// by 0.
TEST(MovingEmptyPath, StandsAtZeroMinusTheHotSpot) {
  MotionRig rig;
  rig.Frame(100, 60);
  rig.moving.HotSpotX = rig.moving.HotSpotY = 50;
  rig.moving.LastX = 3;
  EXPECT_EQ(rig.Eval(false), (Pos{-50, -30}));
  EXPECT_TRUE(rig.moving.Changed);
  EXPECT_EQ(rig.moving.LastX, 3);
  EXPECT_EQ(rig.Eval(true), (Pos{-50, -30}));
  EXPECT_TRUE(rig.moving.Changed);
  EXPECT_EQ(rig.moving.LastX, 0);
  rig.Eval(true);
  EXPECT_FALSE(rig.moving.Changed);
}

// Without a frame there is no size to take a percentage of or to fit, so the hot spot of 50 and
// FitToScene both have no effect.
TEST(MovingEmptyPath, SpriteWithoutFramesGetsNoTail) {
  MotionRig rig;
  rig.moving.HotSpotX = rig.moving.HotSpotY = 50;
  rig.moving.FitToScene = true;
  EXPECT_EQ(rig.Eval(true), (Pos{0, 0}));
  EXPECT_EQ(rig.moving.ScaleX, 1);
}

// A change is reported when the sprite has more than one frame and frameTicks + 1 reaches the
// duration. With duration 4, 3 ticks are enough and 2 are not; a single frame reports nothing even
// when overdue.
struct FrameChangeCase {
  const char *name;
  int32_t frames;
  int32_t duration;
  int32_t frameTicks;
  bool changed;
};

// A still pause that reports nothing by itself; only the frame sequence speaks.
const FrameChangeCase kFrameChanges[] = {
    {"due_next_tick", 2, 4, 3, true}, {"not_yet_due", 2, 4, 2, false},
    {"overdue", 3, 4, 9, true},       {"duration_zero", 2, 0, 0, true},
    {"duration_one", 2, 1, 0, true},  {"single_frame_due", 1, 1, 5, false},
};

class MovingFrameChange : public ::testing::TestWithParam<FrameChangeCase> {};

TEST_P(MovingFrameChange, LooksAheadAtTheFrameDuration) {
  const FrameChangeCase &c = GetParam();
  MotionRig rig;
  for (int i = 0; i < c.frames; ++i)
    rig.Frame(10, 10, c.duration);
  rig.Step(skPause, 0, 0, 0, 0).Duration = -1;
  // With the negative duration this places the pause in mid-run, so neither its start nor its end
  // can account for Changed.
  rig.moving.StepTicks = 1;
  rig.sprite.FrameTicks = c.frameTicks;
  rig.Eval(false);
  EXPECT_EQ(rig.moving.Changed, c.changed);
}

INSTANTIATE_TEST_SUITE_P(Frames, MovingFrameChange, ::testing::ValuesIn(kFrameChanges),
                         [](const auto &info) { return std::string(info.param.name); });

// Both looks use the same tick count, so only the choice of frame matters: 1 + 1 reaches the last
// frame's duration of 2 but not the first frame's 9.
TEST(MovingFrameChange, UsesTheCurrentFrame) {
  MotionRig rig;
  rig.Frame(10, 10, 9);
  rig.Frame(10, 10, 2);
  rig.Step(skPause, 0, 0, 0, 0).Duration = -1;
  rig.moving.StepTicks = 1;
  rig.sprite.FrameTicks = 1;
  rig.sprite.FrameIndex = 7; // out of range: the last frame is current
  rig.Eval(false);
  EXPECT_TRUE(rig.moving.Changed);
  rig.sprite.FrameIndex = 0;
  rig.Eval(false);
  EXPECT_FALSE(rig.moving.Changed);
}

// A look without commit can set the request but does not clear it. A commit clears it only if the
// same evaluation finds no change.
TEST(MovingRedraw, CommitClearsTheRequestAndAnyChangeSetsIt) {
  MotionRig rig;
  TMovingStep &s = rig.Step(skPause, 0, 0, 0, 0);
  s.Duration = -1;
  rig.moving.StepTicks = 1;
  rig.moving.NeedsRedraw = true;
  rig.Eval(false); // no change: the request stays
  EXPECT_TRUE(rig.moving.NeedsRedraw);
  rig.Eval(true);
  EXPECT_FALSE(rig.moving.NeedsRedraw);
  rig.moving.LastX = 5; // moved away: changed
  rig.Eval(false);
  EXPECT_TRUE(rig.moving.NeedsRedraw);
  rig.Eval(true); // changed again in the committing look (LastX 5 is not the origin)
  EXPECT_TRUE(rig.moving.NeedsRedraw);
  // The commit before this one stored the origin as LastX, so nothing differs any more and the
  // request is dropped.
  rig.Eval(true);
  EXPECT_FALSE(rig.moving.NeedsRedraw);
}

TEST(MovingSteps, IndexOutOfRangeIsTakenAsZero) {
  MotionRig rig;
  rig.Step(skPause, 0, 0, 0, 0).OriginX = 11;
  rig.Step(skPause, 0, 0, 0, 0).OriginX = 22;
  rig.moving.StepIndex = 5;
  EXPECT_EQ(rig.Eval(false).x, 11);
  // Even a look without commit writes the corrected index back.
  EXPECT_EQ(rig.moving.StepIndex, 0);
  rig.moving.SetStepIndex(1);
  EXPECT_EQ(rig.Eval(false).x, 22);
  rig.moving.SetStepIndex(-1);
  EXPECT_EQ(rig.moving.CurrentStepIndex(), 0);
}

TEST(MovingSteps, PathRepeatsAfterTheLastStep) {
  MotionRig rig;
  rig.Step(skPause, 0, 0, 0, 0).Duration = 0;
  rig.Step(skPause, 0, 0, 0, 0).Duration = 1;
  rig.Step(skPause, 0, 0, 0, 0).Duration = 2;
  // One entry per committed evaluation: pauses of duration 0 and 1 each take one, the pause of
  // duration 2 takes three, and then the path starts again at step 0.
  const int32_t indices[] = {0, 1, 2, 2, 2, 0, 1};
  for (int32_t i : indices) {
    EXPECT_EQ(rig.moving.StepIndex, i);
    rig.Eval(true);
  }
}

// An uncommitted look leaves the progress, the committed place and the origins alone.
TEST(MovingSteps, UncommittedLookLeavesProgress) {
  const int32_t kinds[] = {skBounce, skLine, skPause, skScatter};
  for (int32_t kind : kinds) {
    SCOPED_TRACE(kind);
    MotionRig rig;
    rig.Frame(10, 10, 1);
    rig.Frame(10, 10, 1);
    TMovingStep &s = rig.Step(kind, 0, 0, 100, 100);
    rig.Step(skPause, 0, 0, 0, 0);
    s.Duration = 0;
    s.SpeedStart = s.SpeedEnd = 500; // far past any edge or end
    s.OriginX = 50;
    s.OriginY = 60;
    s.DirX = s.DirY = 1;
    rig.moving.StepTicks = 3;
    rig.moving.StepDistance = 4;
    rig.moving.LastX = 1;
    rig.moving.LastY = 2;
    // Five ticks are past the frame duration of 1, so a commit would be due to switch frames here.
    rig.sprite.FrameTicks = 5;
    const Pos first = rig.Eval(false);
    // The same answer twice shows that the first look left behind nothing that affects the second.
    EXPECT_EQ(rig.Eval(false), first);
    EXPECT_EQ(rig.moving.StepIndex, 0);
    EXPECT_EQ(rig.moving.StepTicks, 3);
    EXPECT_EQ(rig.moving.StepDistance, 4);
    EXPECT_EQ(rig.moving.LastX, 1);
    EXPECT_EQ(rig.moving.LastY, 2);
    EXPECT_EQ(s.OriginX, 50);
    EXPECT_EQ(s.OriginY, 60);
    EXPECT_EQ(rig.sprite.FrameIndex, 0);
    EXPECT_EQ(rig.sprite.FrameTicks, 5);
  }
}

} // namespace
} // namespace vis
