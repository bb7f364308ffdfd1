// Pause and scatter steps: their lengths by Duration, scales, targets and verdicts.
#include "moving_test_util.h"

#include <gtest/gtest.h>

#include <vector>

namespace vis {
namespace {

using testing::MotionRig;
using testing::RandomModel;
using Pos = MotionRig::Pos;

// The number of scales is also the number of ticks to run.
struct PauseLengthCase {
  int32_t duration;
  std::vector<double> scales; // ScaleX on each committed tick of the step
  bool ends;                  // false: still on the step after these ticks
};

// Durations 2 and 4 last one tick more than their number, because both the start and the end scale
// are shown: 2 gives 1, 1.5, 2. Durations 1, 0 and -2 last a single tick at the start scale. -1
// does not end, which 50 ticks at the start scale check.
const PauseLengthCase kPauseLengths[] = {
    {2, {1, 1.5, 2}, true}, {4, {1, 1.25, 1.5, 1.75, 2}, true},      {1, {1}, true}, {0, {1}, true},
    {-2, {1}, true},        {-1, std::vector<double>(50, 1), false},
};

class MovingPauseLength : public ::testing::TestWithParam<PauseLengthCase> {};

TEST_P(MovingPauseLength, LastsByDurationAndScalesStartToEnd) {
  const PauseLengthCase &c = GetParam();
  MotionRig rig;
  TMovingStep &s = rig.Step(skPause, 0, 0, 0, 0);
  // Gives the end of the first step somewhere to lead, so StepIndex 1 tells an ended step from one
  // still running.
  rig.Step(skPause, 0, 0, 0, 0);
  s.Duration = c.duration;
  s.ScaleXStart = 1;
  s.ScaleXEnd = 2;
  s.OriginX = 12;
  s.OriginY = 34;
  for (size_t i = 0; i < c.scales.size(); ++i) {
    SCOPED_TRACE(i);
    // Stops the test if the step ended early, since the remaining rounds would measure the second
    // step instead.
    ASSERT_EQ(rig.moving.StepIndex, 0);
    EXPECT_EQ(rig.Eval(true), (Pos{12, 34}));
    EXPECT_DOUBLE_EQ(rig.moving.ScaleX, c.scales[i]);
    EXPECT_DOUBLE_EQ(rig.moving.ScaleY, 1);
  }
  EXPECT_EQ(rig.moving.StepIndex, c.ends ? 1 : 0);
  EXPECT_EQ(rig.moving.LastX, 12);
  EXPECT_EQ(rig.moving.LastY, 34);
}

INSTANTIATE_TEST_SUITE_P(Durations, MovingPauseLength, ::testing::ValuesIn(kPauseLengths));

struct PauseVerdictCase {
  const char *name;
  int32_t duration;
  int32_t stepTicks;
  bool atOrigin; // LastX, LastY already at the origin
  bool hide;
  bool scaling;     // ScaleXEnd differs from ScaleXStart
  bool pairsDiffer; // a start/end pair from PercentStart to ColorEnd differs
  bool changed;
};

// A new place counts as a change unless the sprite is hidden. The first tick counts even when
// hidden, but not for a pause of duration 0. Differing scales or pairs count at duration 5 and not
// at 0 or -1, where nothing runs from start to end.
const PauseVerdictCase kPauseVerdicts[] = {
    {"still", 5, 2, true, false, false, false, false},
    {"moved_here", 5, 2, false, false, false, false, true},
    {"moved_here_hidden", 5, 2, false, true, false, false, false},
    {"first_tick", 5, 0, true, true, false, false, true},
    {"first_tick_of_zero_pause", 0, 0, true, false, false, false, false},
    {"first_tick_of_endless_pause", -1, 0, true, false, false, false, true},
    {"scaling", 5, 2, true, false, true, false, true},
    {"scaling_without_duration", 0, 2, true, false, true, false, false},
    {"pairs_differ", 5, 2, true, false, false, true, true},
    {"pairs_differ_without_duration", -1, 2, true, false, false, true, false},
};

class MovingPauseVerdict : public ::testing::TestWithParam<PauseVerdictCase> {};

TEST_P(MovingPauseVerdict, ReportsChangesAsStated) {
  const PauseVerdictCase &c = GetParam();
  MotionRig rig;
  TMovingStep &s = rig.Step(skPause, 0, 0, 0, 0);
  s.Duration = c.duration;
  s.HideSprite = c.hide;
  s.OriginX = 10;
  s.OriginY = 10;
  if (c.scaling)
    s.ScaleXEnd = 2;
  if (c.pairsDiffer)
    s.ColorEnd = TColor(0x102030);
  rig.moving.StepTicks = c.stepTicks;
  // One pixel off the origin is enough to count as having moved here.
  rig.moving.LastX = c.atOrigin ? 10 : 11;
  rig.moving.LastY = 10;
  // An uncommitted look sets the verdict as well.
  rig.Eval(false);
  EXPECT_EQ(rig.moving.Changed, c.changed);
}

INSTANTIATE_TEST_SUITE_P(Cases, MovingPauseVerdict, ::testing::ValuesIn(kPauseVerdicts),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MovingPauseVerdict, EveryStartEndPairCounts) {
  MotionRig rig;
  TMovingStep &s = rig.Step(skPause, 0, 0, 0, 0);
  s.Duration = 3;
  // Past the first tick, which would count as a change by itself.
  rig.moving.StepTicks = 1;
  // Each end value is raised by one and put back afterwards, so one pair at a time differs.
  int32_t *const pairs[][2] = {{&s.PercentStart, &s.PercentEnd},
                               {&s.ParamAStart, &s.ParamAEnd},
                               {&s.ParamDStart, &s.ParamDEnd},
                               {&s.ParamBStart, &s.ParamBEnd},
                               {&s.ParamCStart, &s.ParamCEnd}};
  // With all pairs equal there is no change, so each change reported in the loop comes from the
  // pair just altered.
  rig.Eval(true);
  ASSERT_FALSE(rig.moving.Changed);
  for (auto &pair : pairs) {
    *pair[1] += 1;
    // The committed call advances the count; setting it back keeps every round on the same tick,
    // neither the first nor the last.
    rig.moving.StepTicks = 1;
    rig.Eval(true);
    EXPECT_TRUE(rig.moving.Changed);
    *pair[1] -= 1;
  }
  s.ColorStart = TColor(0xFF000000); // the top byte is not part of a colour
  rig.moving.StepTicks = 1;
  rig.Eval(true);
  EXPECT_FALSE(rig.moving.Changed);
}

// The scatter target draws X first, then Y, from the pixel area's extents.
TEST(MovingScatter, DrawsTargetXThenY) {
  MotionRig rig;
  TMovingStep &s = rig.Step(skScatter, 10, 20, 110, 70);
  s.Duration = 5;
  s.ScaleXStart = 2;
  s.ScaleXEnd = 3;
  Random::SetSeed(12345);
  // Repeats the generator from the same seed, so its draws give the expected target.
  RandomModel model(12345);
  // The area's left edge plus a draw from its width, 110 - 10; y uses the height, 70 - 20.
  // Swapping these two lines would swap the draws.
  const int32_t x = 10 + model.Next(100);
  const int32_t y = 20 + model.Next(50);
  EXPECT_EQ(rig.Eval(false), (Pos{x, y}));
  EXPECT_FALSE(rig.moving.PickTarget);
  // Equal states show that exactly these two draws were made.
  EXPECT_EQ(Random::Seed(), model.Seed());
  EXPECT_DOUBLE_EQ(rig.moving.ScaleX, 2);
  // An uncommitted look draws only once; the next one sees the same target.
  EXPECT_EQ(rig.Eval(false), (Pos{x, y}));
  EXPECT_EQ(Random::Seed(), model.Seed());
  EXPECT_EQ(rig.moving.LastX, 0);
}

struct ScatterCase {
  int32_t duration;
  int32_t ticksPerTarget; // 0: the first target for ever
};

// A target lasts Duration + 1 ticks for 0, 1 and 3; -1 keeps the first target and -3 gives one
// tick each. Unlike a pause, a scatter of duration 1 lasts two ticks.
const ScatterCase kScatterCases[] = {{0, 1}, {1, 2}, {3, 4}, {-1, 0}, {-3, 1}};

class MovingScatterLength : public ::testing::TestWithParam<ScatterCase> {};

TEST_P(MovingScatterLength, ShowsEachTargetDurationPlusOneTicks) {
  const ScatterCase &c = GetParam();
  MotionRig rig;
  TMovingStep &s = rig.Step(skScatter, 0, 0, 1000, 1000);
  s.Duration = c.duration;
  Random::SetSeed(7);
  RandomModel model(7);
  // Braces evaluate their values from left to right, so x is drawn before y; function arguments
  // would have no such order.
  Pos target{model.Next(1000), model.Next(1000)};
  const int kTicks = 12;
  for (int i = 0; i < kTicks; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rig.Eval(true), target);
    EXPECT_EQ(rig.moving.LastX, target.x);
    // With two ticks per target, rounds 1, 3, 5 and so on are the last ones.
    const bool last = c.ticksPerTarget > 0 && (i + 1) % c.ticksPerTarget == 0;
    const bool first = c.ticksPerTarget == 0 ? i == 0 : i % c.ticksPerTarget == 0;
    // The first tick shows a new place, and the last has just drawn the next target; the ticks
    // between report nothing.
    EXPECT_EQ(rig.moving.Changed, first || last);
    if (last) // drawn at the step's end, shown from the next tick on
      target = {model.Next(1000), model.Next(1000)};
    // Compared every round, so a draw made too early or once too often is caught on its own tick.
    EXPECT_EQ(Random::Seed(), model.Seed());
  }
}

INSTANTIATE_TEST_SUITE_P(Durations, MovingScatterLength, ::testing::ValuesIn(kScatterCases));

TEST(MovingScatter, OtherStepsAskForANewTarget) {
  MotionRig rig;
  TMovingStep &scatter = rig.Step(skScatter, 0, 0, 100, 100);
  TMovingStep &pause = rig.Step(skPause, 0, 0, 0, 0);
  scatter.Duration = -1;
  pause.Duration = 0;
  rig.Eval(true);
  EXPECT_FALSE(rig.moving.PickTarget);
  // Set by hand, because an endless scatter does not move on to the pause.
  rig.moving.StepIndex = 1;
  rig.Eval(false);
  EXPECT_TRUE(rig.moving.PickTarget);
}

} // namespace
} // namespace vis
