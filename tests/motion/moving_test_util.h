// Shared helpers of the motion tests: a scene with one sprite, steps set by hand and
// an independent model of the scene-wide random generator.
#pragma once
#include "base/random.h"
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/sprite.h"
#include "support/scene_build.h"

#include <cstdint>

namespace vis::testing {

// The generator written out again: seed := seed * 134775813 + 1, Next(n) is the high
// half of the unsigned product seed * n.
class RandomModel {
public:
  explicit RandomModel(uint32_t seed) : seed_(seed) {}
  int32_t Next(int32_t n) {
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<int32_t>((uint64_t{seed_} * static_cast<uint32_t>(n)) >> 32);
  }
  double NextReal() {
    seed_ = seed_ * 134775813u + 1u;
    return seed_ / 4294967296.0;
  }
  uint32_t Seed() const { return seed_; }

private:
  uint32_t seed_;
};

// An 800 x 600 scene with one sprite whose controller works in pixels.
struct MotionRig {
  TKinetorama scene;
  TSprite sprite{scene};
  TMoving &moving = sprite.Moving();

  MotionRig() {
    moving.PixelCoords = true;
    Random::SetSeed(0);
  }

  // A step with the given kind and pixel area; origin and signs as given.
  TMovingStep &Step(int32_t kind, double l, double t, double r, double b) {
    return test::AddAreaStep(moving, kind, l, t, r, b);
  }

  TFrame &Frame(int32_t width, int32_t height, int32_t duration = 4) {
    TFrame &f = sprite.AddFrame();
    f.Width = width;
    f.Height = height;
    f.Duration = duration;
    return f;
  }

  struct Pos {
    int32_t x, y;
    bool operator==(const Pos &) const = default;
  };
  Pos Eval(bool commit) {
    Pos p{};
    moving.Evaluate(commit, p.x, p.y);
    return p;
  }
};

} // namespace vis::testing
