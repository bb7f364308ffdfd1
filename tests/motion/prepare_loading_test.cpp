// Steps are prepared while they are read, before the motion record's unit flags;
// PrepareSteps prepares them again with the flags read.
#include "base/rounding.h"
#include "engine/motion/effect_sprite.h"
#include "engine/stream_version.h"
#include "moving_test_util.h"
#include "scenefile/scene_writer.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

using testing::MotionRig;
using testing::RandomModel;

TEST(PrepareLoading, FirstPreparationSeesDefaultUnitsThenPrepareStepsTheStoredOnes) {
  MotionRig source;
  source.moving.PixelCoords = true;
  source.moving.PixelSpeed = false;
  TMovingStep &bounce = source.Step(skBounce, 10, 20, 50, 60);
  bounce.StartX = -1;
  TMovingStep &stream = source.Step(skStream, 0, 0, 100, 100);
  stream.EffectCount = 2;
  stream.StartX = 30;
  stream.StartY = 40;
  TSceneWriter writer(kNewestStreamVersion);
  writer.Motion(source.moving);
  TMemoryStream data(writer.Take());

  MotionRig rig;
  rig.moving.PixelCoords = false; // as created
  SetStreamVersion(kNewestStreamVersion);
  Random::SetSeed(555);
  RandomModel model(555);
  rig.moving.LoadFromStream(data, &rig.sprite);
  ASSERT_EQ(rig.moving.Steps.size(), 2u);
  TMovingStep &b = *rig.moving.Steps[0];
  TMovingStep &s = *rig.moving.Steps[1];

  // Draws while reading: the bounce start, then each effect sprite's three.
  model.Next(4);
  model.NextReal();
  for (int i = 0; i < 6; ++i)
    model.Next(45);
  EXPECT_EQ(Random::Seed(), model.Seed());
  EXPECT_TRUE(rig.moving.PixelCoords);
  EXPECT_FALSE(rig.moving.PixelSpeed);
  ASSERT_EQ(s.Effects.size(), 2u);
  EXPECT_FALSE(s.Effects[0]->Moving().PixelCoords); // the defaults of reading time
  EXPECT_TRUE(s.Effects[0]->Moving().PixelSpeed);
  EXPECT_EQ(s.OriginX, 240); // 30 % of 800
  EXPECT_EQ(rig.moving.LastX, 240);
  const double startX = b.StartX, startY = b.StartY;
  EXPECT_NE(startX, -1);

  [[maybe_unused]] const TEffectSprite *old = s.Effects[0].get();
  rig.moving.PrepareSteps(&rig.sprite);
  for (int i = 0; i < 6; ++i)
    model.Next(45);
  EXPECT_EQ(Random::Seed(), model.Seed()); // the bounce start is kept: no new draws
  EXPECT_EQ(b.StartX, startX);
  EXPECT_EQ(b.StartY, startY);
  EXPECT_EQ(b.OriginX, RoundHalfEven(startX));
  ASSERT_EQ(s.Effects.size(), 2u);
  // Fresh sprites; the Windows heap hands the freed sprite's address straight to the
  // next one, so there the address tells nothing.
#if !defined(_WIN32)
  EXPECT_NE(s.Effects[0].get(), old);
#endif
  EXPECT_TRUE(s.Effects[0]->Moving().PixelCoords);
  EXPECT_FALSE(s.Effects[0]->Moving().PixelSpeed);
  EXPECT_EQ(s.OriginX, 30);
  EXPECT_EQ(rig.moving.LastX, 31);
  EXPECT_EQ(rig.moving.LastY, 40);
}

} // namespace
} // namespace vis
