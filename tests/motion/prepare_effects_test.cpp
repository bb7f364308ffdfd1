// Preparation of effect steps: effect sprites and their two-step paths, with the
// random draws of one effect sprite before the next.
#include "engine/motion/effect_paths.h"
#include "engine/motion/effect_sprite.h"
#include "moving_test_util.h"

#include <gtest/gtest.h>

#include <climits>

namespace vis {
namespace {

using testing::MotionRig;
using testing::RandomModel;
using Pos = MotionRig::Pos;

// Checks how Prepare gives an effect step its own sprites, each with a path of two steps: a pause
// of random length, then the scatter or line movement. The sprites are prepared one after the
// other from the shared generator, and RandomModel repeats the draws in the same order, so an
// extra, missing or swapped draw shifts the values after it. A stream sprite draws edge, place and
// wait; a burst sprite draws wait, side and place; a scatter sprite draws only its wait. The step
// owns its sprites, while LiveEffectSprites counts them across all steps.
TMovingStep &EffectStep(MotionRig &rig, int32_t kind, double l, double t, double r, double b,
                        int32_t count) {
  TMovingStep &s = rig.Step(kind, l, t, r, b);
  s.EffectCount = count;
  return s;
}

// at() throws on a missing sprite, so a short list fails the test instead of reading past its end.
TMoving &PathOf(TMovingStep &s, size_t i) {
  return s.Effects.at(i)->Moving();
}

// The frames and the two unit flags come from the owner. Hot spot, fitting and loop are given
// unusual values on the owner to show that the effect sprites keep their defaults for them.
TEST(PrepareEffects, SpritesShareTheOwnersFramesAndTakeItsUnits) {
  MotionRig rig;
  rig.Frame(10, 10);
  rig.moving.PixelCoords = true;
  rig.moving.PixelSpeed = false;
  rig.moving.HotSpotX = 50;
  rig.moving.FitToScene = true;
  rig.moving.LastLoop = 2;
  TMovingStep &s = EffectStep(rig, skScatter, 0, 0, 40, 40, 3);
  s.Prepare(rig.scene, &rig.sprite);
  ASSERT_EQ(s.Effects.size(), 3u);
  for (auto &e : s.Effects) {
    EXPECT_EQ(e->Owner, &rig.sprite);
    EXPECT_EQ(&e->Frames(), &rig.sprite.Frames());
    EXPECT_EQ(e->Moving().Sprite, e.get());
    EXPECT_TRUE(e->Moving().PixelCoords);
    EXPECT_FALSE(e->Moving().PixelSpeed);
    EXPECT_EQ(e->Moving().HotSpotX, 0);
    EXPECT_FALSE(e->Moving().FitToScene);
    EXPECT_EQ(e->Moving().LastLoop, -1);
    EXPECT_EQ(e->Moving().Steps.size(), 2u);
  }
}

TEST(PrepareEffects, StepValuesComeFromTheEffectStep) {
  MotionRig rig;
  TMovingStep &s = EffectStep(rig, skScatter, 5, 6, 45, 46, 1);
  s.StartX = 7;
  s.StartY = 8;
  s.Angle = 12;
  s.SpeedStart = 2;
  s.SpeedEnd = 3;
  s.ScaleXStart = 0.5;
  s.ScaleXEnd = 0.75;
  s.ScaleYStart = 1.5;
  s.ScaleYEnd = 1.75;
  s.Duration = 4;
  s.HideSprite = true;
  // Random(1) can only return 0, which fixes the wait's duration without setting a seed.
  s.EffectDelay = 1;
  s.SpareReal = 3.25;
  // This and ParamAStart are set to show what is not passed on: both new steps keep 100 and 3.
  s.PercentStart = 10;
  s.ParamAStart = 99;
  s.Prepare(rig.scene, &rig.sprite);
  TMoving &path = PathOf(s, 0);
  const TMovingStep &wait = *path.Steps[0];
  const TMovingStep &move = *path.Steps[1];
  EXPECT_EQ(wait.Kind, skPause);
  EXPECT_TRUE(wait.HideSprite);
  EXPECT_EQ(wait.Duration, 0);
  EXPECT_EQ(move.Kind, skScatter);
  EXPECT_TRUE(move.HideSprite);
  EXPECT_EQ(move.Duration, 4);
  // Apart from kind and duration, the pause carries the same values as the movement, so position
  // and scale already fit while the sprite waits.
  for (const TMovingStep *p : {&wait, &move}) {
    EXPECT_EQ(p->AreaLeft, 5);
    EXPECT_EQ(p->AreaBottom, 46);
    EXPECT_EQ(p->StartX, 7);
    EXPECT_EQ(p->StartY, 8);
    EXPECT_EQ(p->Angle, 12);
    EXPECT_EQ(p->SpeedEnd, 3);
    EXPECT_EQ(p->ScaleXEnd, 0.75);
    EXPECT_EQ(p->ScaleYStart, 1.5);
    EXPECT_EQ(p->EffectCount, 1);
    EXPECT_EQ(p->EffectAngle, 270);
    EXPECT_EQ(p->EffectDelay, 1);
    EXPECT_EQ(p->SpareReal, 3.25);
    EXPECT_EQ(p->PercentStart, 100);
    EXPECT_EQ(p->PercentEnd, 100);
    EXPECT_EQ(p->ParamAStart, 3); // the other pairs keep their defaults
    EXPECT_EQ(p->Owner, &path);
    EXPECT_TRUE(p->Effects.empty());
  }
  EXPECT_EQ(path.LastX, 7); // the last step's origin, in pixels like the owner's
  EXPECT_EQ(path.LastY, 8);
  EXPECT_EQ(s.OriginX, 7);
}

TEST(PrepareEffects, ScatterWaitsAreDrawnOneSpriteAfterTheOther) {
  MotionRig rig;
  TMovingStep &s = EffectStep(rig, skScatter, 0, 0, 40, 40, 5);
  s.EffectDelay = 1000;
  Random::SetSeed(42);
  RandomModel model(42);
  s.Prepare(rig.scene, &rig.sprite);
  for (size_t i = 0; i < 5; ++i)
    EXPECT_EQ(PathOf(s, i).Steps[0]->Duration, model.Next(1000));
  // Equal seeds prove that a scatter sprite takes one draw and no more.
  EXPECT_EQ(Random::Seed(), model.Seed());
}

// Random(0) and Random(1) both give 0, and a pause of duration 0 still uses up one committed
// evaluation before the path moves on.
TEST(PrepareEffects, ShortDelaysWaitOneTick) {
  for (int32_t delay : {0, 1}) {
    SCOPED_TRACE(delay);
    MotionRig rig;
    rig.Frame(4, 4);
    TMovingStep &s = EffectStep(rig, skStream, 0, 0, 100, 100, 4);
    s.EffectDelay = delay;
    s.Prepare(rig.scene, &rig.sprite);
    for (auto &e : s.Effects) {
      TMoving &path = e->Moving();
      EXPECT_EQ(path.Steps[0]->Duration, 0);
      int32_t x = 0, y = 0;
      path.Evaluate(true, x, y);
      EXPECT_EQ(path.StepIndex, 1); // one tick of waiting, then the line
    }
  }
}

TEST(PrepareEffects, PreparingAgainReplacesTheSpritesWithFreshDraws) {
  MotionRig rig;
  TMovingStep &s = EffectStep(rig, skScatter, 0, 0, 40, 40, 3);
  // The wide range makes it practically impossible for the second preparation to draw the same
  // wait by chance.
  s.EffectDelay = 1 << 30;
  const size_t before = LiveEffectSprites();
  s.Prepare(rig.scene, &rig.sprite);
  const int32_t first = PathOf(s, 0).Steps[0]->Duration;
  EXPECT_EQ(LiveEffectSprites(), before + 3);
  s.Prepare(rig.scene, &rig.sprite);
  EXPECT_EQ(s.Effects.size(), 3u);
  // The count has not grown, so the first three sprites were freed when they were replaced.
  EXPECT_EQ(LiveEffectSprites(), before + 3);
  EXPECT_NE(PathOf(s, 0).Steps[0]->Duration, first);
  // Without a sprite nothing is spawned and nothing freed.
  const uint32_t seed = Random::Seed();
  s.Prepare(rig.scene, nullptr);
  EXPECT_EQ(s.Effects.size(), 3u);
  EXPECT_EQ(Random::Seed(), seed);
  s.EffectCount = 0;
  s.Prepare(rig.scene, &rig.sprite);
  EXPECT_TRUE(s.Effects.empty());
  EXPECT_EQ(LiveEffectSprites(), before);
  // A negative count is treated like 0.
  s.EffectCount = -5;
  s.Prepare(rig.scene, &rig.sprite);
  EXPECT_TRUE(s.Effects.empty());
}

// The bound applies to all living effect sprites together, so this step gets only what the sprites
// already alive leave over.
TEST(PrepareEffects, HugeCountsStopAtTheBound) {
  MotionRig rig;
  TMovingStep &s = EffectStep(rig, skScatter, 0, 0, 40, 40, INT32_MAX);
  const size_t before = LiveEffectSprites();
  s.Prepare(rig.scene, &rig.sprite);
  EXPECT_EQ(LiveEffectSprites(), kMaxLiveEffectSprites);
  EXPECT_EQ(s.Effects.size(), kMaxLiveEffectSprites - before);
  // This destroys the step together with its sprites, so s must not be used from here on.
  rig.moving.Steps.clear();
  EXPECT_EQ(LiveEffectSprites(), before);
}

enum class Edge { Left, Right, Top, Bottom };

// stored is the angle the step holds after Prepare: 400 and -1 both end up as 270, and the sprites
// then flow as for 270.
struct StreamCase {
  const char *name;
  int32_t angle, stored;
  Edge atZero, otherwise; // spawn edge for r = 0 and for r > 0
  // For a draw of n = 30 the spawn point is then x = 70 instead of 30.
  bool fromRight;         // top and bottom spawns count from the right end
  // The run is as long as the area's diagonal, 100 * sqrt(2) cut to 141, whatever the spawn point.
  // At angle 90 a sprite starting at (n, 100) ends at (n, -41), as y grows downwards.
  int32_t dx, dy;         // end point minus spawn point
};

// Area 0..100 x 0..100 percent: W = H = 100, diagonal 141.
const StreamCase kStreams[] = {
    {"rightward_0", 0, 0, Edge::Bottom, Edge::Left, false, 141, 0},
    {"upward_90", 90, 90, Edge::Left, Edge::Bottom, false, 0, -141},
    {"downward_270", 270, 270, Edge::Right, Edge::Top, true, 0, 141},
    {"out_of_range_400", 400, 270, Edge::Right, Edge::Top, true, 0, 141},
    {"negative_angle", -1, 270, Edge::Right, Edge::Top, true, 0, 141},
};

class PrepareStream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(PrepareStream, SpawnsAgainstTheFlowAndRunsTheDiagonal) {
  const StreamCase &c = GetParam();
  MotionRig rig;
  rig.moving.PixelCoords = false;
  // Random(45) is 0 about once in 45 draws, so 200 sprites can be expected to include around four
  // from the rarer edge.
  TMovingStep &s = EffectStep(rig, skStream, 0, 0, 100, 100, 200);
  s.EffectAngle = c.angle;
  s.EffectDelay = 10;
  s.Duration = 6;
  Random::SetSeed(2024);
  RandomModel model(2024);
  s.Prepare(rig.scene, &rig.sprite);
  EXPECT_EQ(s.EffectAngle, c.stored);
  ASSERT_EQ(s.Effects.size(), 200u);
  int zeroes = 0;
  for (size_t i = 0; i < s.Effects.size(); ++i) {
    SCOPED_TRACE(i);
    // These three draws must stay in this order, since each one moves the generator on for the
    // next.
    const int32_t r = model.Next(45);
    const int32_t n = model.Next(100);
    const int32_t delay = model.Next(10);
    zeroes += r == 0;
    Pos spawn{};
    switch (r == 0 ? c.atZero : c.otherwise) {
    case Edge::Left:
      spawn = {0, n};
      break;
    case Edge::Right:
      spawn = {100, n};
      break;
    case Edge::Top:
      spawn = {c.fromRight ? 100 - n : n, 0};
      break;
    case Edge::Bottom:
      spawn = {c.fromRight ? 100 - n : n, 100};
      break;
    }
    TMoving &path = PathOf(s, i);
    const TMovingStep &wait = *path.Steps[0];
    const TMovingStep &line = *path.Steps[1];
    EXPECT_EQ(wait.Duration, delay);
    EXPECT_EQ(line.Kind, skLine);
    EXPECT_EQ(line.Duration, 6);
    // The area of both steps describes the run, not a rectangle: left and top are its start, right
    // and bottom its end, so bottom can be smaller than top.
    for (const TMovingStep *p : {&wait, &line}) {
      EXPECT_EQ(p->StartX, spawn.x);
      EXPECT_EQ(p->StartY, spawn.y);
      EXPECT_EQ(p->AreaLeft, spawn.x);
      EXPECT_EQ(p->AreaTop, spawn.y);
      EXPECT_EQ(p->AreaRight, spawn.x + c.dx);
      EXPECT_EQ(p->AreaBottom, spawn.y + c.dy);
      EXPECT_EQ(p->EffectAngle, c.stored);
    }
  }
  EXPECT_EQ(Random::Seed(), model.Seed());
  EXPECT_GT(zeroes, 0); // the seed gives both edges
  EXPECT_LT(zeroes, 200);
}

INSTANTIATE_TEST_SUITE_P(Directions, PrepareStream, ::testing::ValuesIn(kStreams),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PrepareStreamDraws, HandComputedFirstSprite) {
  // Seed 0: states 1, 134775814, 3698175007.
  // Random(45) = 0: the right edge; Random(100) = 3; Random(10) = 8.
  MotionRig rig;
  rig.moving.PixelCoords = false;
  TMovingStep &s = EffectStep(rig, skStream, 0, 0, 100, 100, 1);
  s.EffectAngle = 400;
  Random::SetSeed(0);
  s.Prepare(rig.scene, &rig.sprite);
  EXPECT_EQ(Random::Seed(), 3698175007u);
  EXPECT_EQ(s.EffectAngle, 270);
  TMoving &path = PathOf(s, 0);
  const TMovingStep &line = *path.Steps[1];
  EXPECT_EQ(path.Steps[0]->Duration, 8);
  EXPECT_EQ(line.StartX, 100);
  EXPECT_EQ(line.StartY, 3);
  EXPECT_EQ(line.AreaRight, 100);
  // The downward run adds 141 to the spawn height: 3 + 141 = 144.
  EXPECT_EQ(line.AreaBottom, 144);
  // Coordinates are in percent here: 100 % of 800 is 800 and 3 % of 600 is 18.
  EXPECT_EQ(line.OriginX, 800);
  EXPECT_EQ(line.OriginY, 18);
}

// With a count of 0 no sprite's path is built, so the out-of-range angle stays as it was set.
TEST(PrepareStreamDraws, AngleIsOnlyStoredBackWhenASpriteIsSpawned) {
  MotionRig rig;
  TMovingStep &s = EffectStep(rig, skStream, 0, 0, 100, 100, 0);
  s.EffectAngle = 400;
  s.Prepare(rig.scene, &rig.sprite);
  EXPECT_EQ(s.EffectAngle, 400);
}

TEST(PrepareStreamDraws, DownwardFlowRunsFarBelowTheArea) {
  MotionRig rig;
  rig.moving.PixelCoords = true;
  rig.scene.ScreenWidth = rig.scene.ScreenHeight = 1000;
  TMovingStep &s = EffectStep(rig, skStream, 0, 0, 100, 100, 20);
  // 50 does not divide 141, so the end position is right only if the last tick stops at the end
  // point instead of overshooting it.
  s.SpeedStart = s.SpeedEnd = 50;
  s.Prepare(rig.scene, &rig.sprite);
  for (auto &e : s.Effects) {
    TMoving &path = e->Moving();
    const TMovingStep &line = *path.Steps[1];
    int32_t x = 0, y = 0;
    path.Evaluate(true, x, y); // the wait's first tick
    // Skips the rest of the wait, whose length is random.
    path.SetStepIndex(1);
    // The evaluation that reaches the end point also moves StepIndex on, so x and y hold the end
    // when the loop stops.
    do
      path.Evaluate(true, x, y);
    while (path.StepIndex == 1);
    EXPECT_EQ(x, line.OriginX);
    EXPECT_EQ(y, line.OriginY + 141);
  }
}

TEST(PrepareBurst, StartsAtTheCentreAndEndsOnTheBorder) {
  MotionRig rig;
  rig.moving.PixelCoords = true;
  TMovingStep &s = EffectStep(rig, skBurst, 0, 0, 40, 40, 60);
  s.SpeedStart = s.SpeedEnd = 3;
  s.Duration = 2;
  Random::SetSeed(77);
  RandomModel model(77);
  s.Prepare(rig.scene, &rig.sprite);
  int sides[4] = {};
  for (auto &e : s.Effects) {
    TMoving &path = e->Moving();
    const TMovingStep &wait = *path.Steps[0];
    const TMovingStep &line = *path.Steps[1];
    // A burst draws its wait first, whereas a stream draws it last.
    EXPECT_EQ(wait.Duration, model.Next(s.EffectDelay));
    const int32_t side = model.Next(4);
    // The place along the side is drawn only to keep the model in step; the end point is checked
    // against the border below.
    model.NextReal();
    ++sides[side];
    // The pause keeps the step's whole area, while the line's area runs from the centre to the
    // border.
    EXPECT_EQ(wait.AreaLeft, 0);
    EXPECT_EQ(wait.AreaRight, 40);
    EXPECT_EQ(wait.StartX, 20);
    EXPECT_EQ(wait.StartY, 20);
    EXPECT_EQ(line.StartX, 20);
    EXPECT_EQ(line.StartY, 20);
    EXPECT_EQ(line.Duration, 2);

    int32_t x = 0, y = 0;
    path.SetStepIndex(1);
    path.Evaluate(false, x, y);
    int ticks = 0;
    do {
      path.Evaluate(true, x, y);
      // Keeps a line that never finishes from hanging the test. The longest way, from the centre
      // to a corner, is about 28.3, or some ten ticks at speed 3.
      ASSERT_LT(++ticks, 100);
    } while (path.StepIndex == 1);
    EXPECT_TRUE(x >= 0 && x <= 40 && y >= 0 && y <= 40) << x << "," << y;
    // In the order of the side draw: left, right, top, bottom. A sprite has to reach the side it
    // drew, not just some border.
    const bool onBorder[4] = {x == 0, x == 40, y == 0, y == 40};
    EXPECT_TRUE(onBorder[side]) << side << ": " << x << "," << y;
  }
  EXPECT_EQ(Random::Seed(), model.Seed());
  // The seed must produce all four sides, or one of them would go unchecked.
  for (int n : sides)
    EXPECT_GT(n, 0);
}

TEST(PrepareBurst, HandComputedFirstSprite) {
  // Seed 0: Random(10) = 0, Random(4) = 0 (left edge), u = 3698175007 / 2^32.
  MotionRig rig;
  TMovingStep &s = EffectStep(rig, skBurst, 0, 0, 40, 40, 1);
  Random::SetSeed(0);
  s.Prepare(rig.scene, &rig.sprite);
  const double y = 3698175007.0 / 4294967296.0 * 40; // 34.44..., below the centre
  const TMovingStep &line = *PathOf(s, 0).Steps[1];
  EXPECT_EQ(PathOf(s, 0).Steps[0]->Duration, 0);
  // The line runs from the centre to the left edge, so AreaRight is smaller than AreaLeft.
  EXPECT_EQ(line.AreaLeft, 20);
  EXPECT_EQ(line.AreaRight, 0);
  EXPECT_EQ(line.AreaTop, 20);
  EXPECT_DOUBLE_EQ(line.AreaBottom, y);
  EXPECT_EQ(Random::Seed(), 3698175007u);
}

// The centre is the left or top value plus half the absolute size: 20.5 rounds to 20, giving 10 +
// 20 = 30, and 1.5 rounds to 2, giving 3 + 2 = 5. Rounding halves up would give 31 for x.
TEST(PrepareBurst, OddAreaCentreRoundsHalfToEven) {
  MotionRig rig;
  TMovingStep &s = EffectStep(rig, skBurst, 10, 3, 51, 0, 1); // |41| / 2, |-3| / 2
  s.Prepare(rig.scene, &rig.sprite);
  const TMovingStep &wait = *PathOf(s, 0).Steps[0];
  EXPECT_EQ(wait.StartX, 30);
  EXPECT_EQ(wait.StartY, 5);
}

} // namespace
} // namespace vis
