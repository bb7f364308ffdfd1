// Scenes built by hand for tests and benchmarks: sprites with still pictures of one colour.
// Header only, so that the benchmarks can use it as well.
#pragma once
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/sprite.h"

#include <algorithm>
#include <cstdint>

namespace vis::test {

// A sprite appended to the scene (after the others, so drawn over them), its path in pixels.
inline TSprite &AppendSprite(TKinetorama &scene) {
  scene.Sprites.push_back(scene.CreateSprite());
  TSprite &s = *scene.Sprites.back();
  s.Moving().PixelCoords = true;
  return s;
}

// A picture frame of w x h pixels of one value (0x00RRGGBB), without a transparent colour.
inline TFrame &AddSolidFrame(TSprite &s, int32_t w, int32_t h, uint32_t pixel) {
  TFrame &f = s.AddFrame();
  f.Kind = fkPicture;
  f.Width = w;
  f.Height = h;
  f.TransparentX = f.TransparentY = -1;
  f.Picture->SetSize(w, h);
  std::ranges::fill(f.Picture->Pixels(), pixel);
  return f;
}

// A step of the kind over the area (left, top)-(right, bottom), appended to the path.
inline TMovingStep &AddAreaStep(TMoving &m, int32_t kind, double left, double top, double right,
                                double bottom) {
  TMovingStep &s = m.AddStepItem();
  s.Kind = kind;
  s.AreaLeft = left;
  s.AreaTop = top;
  s.AreaRight = right;
  s.AreaBottom = bottom;
  return s;
}

} // namespace vis::test
