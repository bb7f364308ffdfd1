// Paths inside a running scene: sprites stay in their areas and a run repeats itself
// exactly for the same random state.
#include "base/random.h"
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/effect_sprite.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/sprite.h"
#include "images/png_file.h"
#include "platform/headless/headless_run.h"
#include "support/scene_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace vis {
namespace {

TSprite &AddSquareSprite(TKinetorama &scene) {
  int32_t index = 0;
  TSprite &sprite = scene.AddSprite(index);
  test::AddSolidFrame(sprite, 8, 8, 0xFF0000u).RebuildImage();
  sprite.Moving().PixelCoords = true;
  return sprite;
}

// A bouncing square and a snow stream of 40 flakes; returns every position of every
// tick and the random state at the end. The picture after tick 60 goes to png.
std::vector<int32_t> PlayScene(uint32_t seed, int ticks, const std::string &png = {}) {
  THeadlessOptions options;
  options.Seed = seed;
  THeadlessRun run(THeadlessRun::NewScene(options), options);
  TKinetorama &scene = run.Scene();
  TSprite &ball = AddSquareSprite(scene);
  TStepSetup bounce;
  bounce.Kind = skBounce;
  bounce.AreaLeft = 100;
  bounce.AreaTop = 50;
  bounce.AreaRight = 700;
  bounce.AreaBottom = 550;
  bounce.StartX = -1;
  bounce.Angle = 35;
  bounce.SpeedStart = bounce.SpeedEnd = 9;
  ball.Moving().AddStep(bounce, &ball);

  TSprite &snow = AddSquareSprite(scene);
  TStepSetup stream;
  stream.Kind = skStream;
  stream.AreaRight = 800;
  stream.AreaBottom = 600;
  stream.EffectCount = 40;
  stream.EffectAngle = 260;
  stream.EffectDelay = 30;
  stream.SpeedStart = stream.SpeedEnd = 6;
  stream.Duration = -1;
  snow.Moving().AddStep(stream, &snow);
  scene.PrepareScene();

  std::vector<int32_t> trace;
  const TMovingStep &flakes = *snow.Moving().Steps[0];
  for (int i = 0; i < ticks; ++i) {
    run.Tick();
    if (i == 60 && !png.empty()) // the flakes half-way down
      SavePng(run.Window().Content(), png);
    const TMoving &m = ball.Moving();
    EXPECT_GE(m.LastX, 100);
    EXPECT_LE(m.LastX, 700);
    EXPECT_GE(m.LastY, 50);
    EXPECT_LE(m.LastY, 550);
    trace.push_back(m.LastX);
    trace.push_back(m.LastY);
    for (const auto &flake : flakes.Effects) {
      trace.push_back(flake->Moving().LastX);
      trace.push_back(flake->Moving().LastY);
    }
  }
  trace.push_back(static_cast<int32_t>(Random::Seed()));
  return trace;
}

TEST(MovingScene, RunsRepeatExactlyForTheSameSeed) {
  std::filesystem::create_directories(TEST_OUTPUT_DIR);
  const auto a = PlayScene(31337, 150, TEST_OUTPUT_DIR "/moving_scene.png");
  const auto b = PlayScene(31337, 150);
  EXPECT_EQ(a, b);
  const auto c = PlayScene(31338, 150);
  EXPECT_NE(a, c);
}

} // namespace
} // namespace vis
