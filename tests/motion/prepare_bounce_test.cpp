// Preparation of bounce steps: random start points on an edge and travel signs.
#include "base/rounding.h"
#include "moving_test_util.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

using testing::MotionRig;
using testing::RandomModel;

// Checks how Prepare settles where a bounce step starts and which way it travels. A StartX of -1
// asks for a random edge point, which is written back into the step; the signs then follow from
// the edge the point lies on, and the point is converted to a pixel origin. RandomModel replays
// the same seed beside the code, so the number and order of draws are checked along with the
// values. The generator is shared by the whole program, so tests that depend on its values set the
// seed first.
struct SignCase {
  const char *name;
  double startX, startY; // in the area 0..40 x 0..40
  int32_t dirX, dirY;
};

// Each edge that matches sets both signs, and a later match replaces an earlier one. At (40, 0)
// the right edge gives (-1, 1), then the top edge turns it into (1, 1). Points beyond an edge
// count as on it, as 90 does for the right edge at 40.
const SignCase kSignCases[] = {
    {"left_edge", 0, 20, 1, 1},
    {"right_edge", 40, 20, -1, 1},
    {"bottom_edge", 20, 40, 1, -1},
    {"top_edge", 20, 0, 1, 1},
    {"top_right_corner", 40, 0, 1, 1},
    {"bottom_right_corner", 40, 40, 1, -1},
    {"bottom_left_corner", 0, 40, 1, -1},
    {"outside_right", 90, 20, -1, 1},
    {"inside_keeps_signs", 20, 20, -1, -1},
};

class PrepareBounceSigns : public ::testing::TestWithParam<SignCase> {};

TEST_P(PrepareBounceSigns, LaterTestsOverrideEarlierOnes) {
  const SignCase &c = GetParam();
  MotionRig rig;
  TMovingStep &s = rig.Step(skBounce, 0, 0, 40, 40);
  s.StartX = c.startX;
  s.StartY = c.startY;
  // Starting from -1, an expected 1 can only have been set by Prepare.
  s.DirX = s.DirY = -1;
  const uint32_t seed = Random::Seed();
  s.Prepare(rig.scene, &rig.sprite);
  EXPECT_EQ(s.DirX, c.dirX);
  EXPECT_EQ(s.DirY, c.dirY);
  EXPECT_EQ(Random::Seed(), seed); // a stored start point draws nothing
}

INSTANTIATE_TEST_SUITE_P(Starts, PrepareBounceSigns, ::testing::ValuesIn(kSignCases),
                         [](const auto &info) { return std::string(info.param.name); });

// StartX -1: side Random(4), then one real along that side; the point is stored.
TEST(PrepareBounceStart, DrawsAnEdgePointAndKeepsIt) {
  for (uint32_t seed : {0u, 1u, 2u, 3u, 99u, 123456789u, 4000000000u}) {
    SCOPED_TRACE(seed);
    MotionRig rig;
    rig.moving.PixelCoords = false;
    TMovingStep &s = rig.Step(skBounce, 10, 20, 50, 80);
    s.StartX = -1;
    // StartX alone marks the point as unset; this 7 is overwritten by the draw.
    s.StartY = 7;
    Random::SetSeed(seed);
    RandomModel model(seed);
    const int32_t side = model.Next(4);
    const double u = model.NextReal();
    // Indexed by side: left, right, top, bottom. The area is 40 wide and 60 high, so side 1 with u
    // = 0.5 would give (50, 50).
    const double expected[4][2] = {
        {10, 20 + u * 60}, {50, 20 + u * 60}, {10 + u * 40, 20}, {10 + u * 40, 80}};
    const int32_t dirs[4][2] = {{1, 1}, {-1, 1}, {1, 1}, {1, -1}};
    s.Prepare(rig.scene, &rig.sprite);
    EXPECT_EQ(Random::Seed(), model.Seed());
    EXPECT_DOUBLE_EQ(s.StartX, expected[side][0]);
    EXPECT_DOUBLE_EQ(s.StartY, expected[side][1]);
    EXPECT_EQ(s.DirX, dirs[side][0]);
    EXPECT_EQ(s.DirY, dirs[side][1]);
    EXPECT_EQ(s.OriginX, RoundHalfEven(s.StartX * 800 / 100));
    EXPECT_EQ(s.OriginY, RoundHalfEven(s.StartY * 600 / 100));

    const double x = s.StartX, y = s.StartY;
    // StartX no longer holds -1, so preparing again keeps the point and takes no draws.
    rig.moving.PrepareSteps(&rig.sprite);
    EXPECT_EQ(s.StartX, x);
    EXPECT_EQ(s.StartY, y);
    EXPECT_EQ(Random::Seed(), model.Seed());
  }
}

TEST(PrepareBounceStart, HandComputedFirstDraws) {
  // Seed 0: 1 -> Random(4) = 0 (left side); 134775814 / 2^32 = 0.031379...
  MotionRig rig;
  TMovingStep &s = rig.Step(skBounce, 0, 0, 100, 100);
  s.StartX = -1;
  Random::SetSeed(0);
  s.Prepare(rig.scene, nullptr);
  EXPECT_EQ(Random::Seed(), 134775814u);
  EXPECT_EQ(s.StartX, 0);
  EXPECT_DOUBLE_EQ(s.StartY, 134775814.0 / 4294967296.0 * 100);
  // The rig works in pixels here, so 3.1379 is only rounded, not scaled to the scene.
  EXPECT_EQ(s.OriginY, 3);
}

// The draw is scaled by the absolute height of 60 and added to AreaTop, whichever way the area
// runs: 80 + 0.0314 * 60 is about 81.88.
TEST(PrepareBounceStart, ReverseAreaUsesTheDistance) {
  MotionRig rig;
  TMovingStep &s = rig.Step(skBounce, 50, 80, 10, 20); // left > right, top > bottom
  s.StartX = -1;
  Random::SetSeed(0); // side 0 again
  s.Prepare(rig.scene, nullptr);
  EXPECT_EQ(s.StartX, 50);
  EXPECT_DOUBLE_EQ(s.StartY, 80 + 134775814.0 / 4294967296.0 * 60);
}

// For these kinds a StartX of -1 is an ordinary coordinate: -1 % of 800 is -8, and 50 % of 600 is
// 300. The effect kinds among them spawn nothing because no sprite is passed.
TEST(PrepareOrigins, OtherKindsOnlyGetTheirOrigin) {
  const int32_t kinds[] = {skLine, skPause, skScatter, skStream, skBurst, 0, 9};
  for (int32_t kind : kinds) {
    SCOPED_TRACE(kind);
    MotionRig rig;
    rig.moving.PixelCoords = false;
    TMovingStep &s = rig.Step(kind, 0, 0, 40, 40);
    s.StartX = -1;
    s.StartY = 50;
    const uint32_t seed = Random::Seed();
    s.Prepare(rig.scene, nullptr);
    EXPECT_EQ(Random::Seed(), seed);
    EXPECT_EQ(s.StartX, -1);
    EXPECT_EQ(s.OriginX, -8);
    EXPECT_EQ(s.OriginY, 300);
    EXPECT_EQ(s.TargetX, -8);
    EXPECT_EQ(s.TargetY, 300);
    EXPECT_TRUE(s.Effects.empty());
  }
}

// Converting a double outside the int32_t range is undefined in C++, so the origin has to be
// clamped before the conversion.
TEST(PrepareOrigins, HugeStoredValuesSaturate) {
  MotionRig rig;
  TMovingStep &s = rig.Step(skPause, 0, 0, 0, 0);
  s.StartX = 1e30;
  s.StartY = -1e30;
  s.Prepare(rig.scene, nullptr);
  EXPECT_EQ(s.OriginX, INT32_MAX);
  EXPECT_EQ(s.OriginY, INT32_MIN);
}

} // namespace
} // namespace vis
