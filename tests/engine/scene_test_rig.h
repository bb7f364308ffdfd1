// A small headless scene built by hand: sprites of one colour standing on pause steps,
// ticked with the virtual clock, with the window's content and each tick's changed
// rectangles at hand.
#pragma once
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/motion/start_and_finish.h"
#include "engine/sprite.h"
#include "picture_test_util.h"
#include "platform/headless/headless_run.h"
#include "support/scene_build.h"

#include <memory>
#include <vector>

namespace vis::test {

struct SceneRig {
  THeadlessOptions Options;
  std::unique_ptr<THeadlessRun> Run;
  std::vector<TRect> Rects; // of the last tick
  int RectReports = 0;

  explicit SceneRig(int32_t w = 200, int32_t h = 100) {
    Options.Width = w;
    Options.Height = h;
    Run = std::make_unique<THeadlessRun>(THeadlessRun::NewScene(Options), Options);
    Scene().OnChangedRects = [this](const std::vector<TRect> &r) {
      Rects = r;
      ++RectReports;
    };
  }

  TKinetorama &Scene() { return Run->Scene(); }
  const TBitmap &Window() { return Run->Window().Content(); }

  // A sprite with one still w x h frame of colour c, its path in pixels.
  TSprite &Sprite(TColor c, int32_t w = 20, int32_t h = 20) {
    TSprite &s = AppendSprite(Scene());
    AddSolidFrame(s, w, h, ToPixel(c)).Duration = 1000;
    return s;
  }

  // A pause at (x, y) of duration ticks (-1: without end).
  static TMovingStep &Pause(TSprite &s, int32_t x, int32_t y, int32_t duration = -1) {
    TMovingStep &step = s.Moving().AddStepItem();
    step.Kind = skPause;
    step.StartX = x;
    step.StartY = y;
    step.Duration = duration;
    return step;
  }

  // Moves a prepared pause to another place, as a path would between two ticks.
  static void MoveTo(TMovingStep &pause, int32_t x, int32_t y) {
    pause.OriginX = x;
    pause.OriginY = y;
  }

  static void ShowWindow(TSprite &s, int32_t start, int32_t finish) {
    auto w = std::make_unique<TStartAndFinish>();
    w->StartTick = start;
    w->FinishTick = finish;
    w->Sprite = &s;
    s.Windows().push_back(std::move(w));
  }

  void Prepare() { Scene().PrepareScene(); }
  void Tick(int n = 1) { Run->Ticks(n); }

  TColor At(int32_t x, int32_t y) { return test::At(Window(), x, y); }
};

} // namespace vis::test
