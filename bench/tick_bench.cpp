// The scene tick at 1920 x 1080: only changed rectangles are composed. Each scene is
// also run through a baseline that repaints and copies the whole frame every tick,
// with the same motion work, so the two can be compared in one binary.
// Counters: px_per_tick = pixels composed and copied to the window per tick; boxed = the
// share of ticks that composed boxes around their rectangles in place of merging them.
// BM_TickCopiesOnly replays the composed rectangles' two copies alone: the part of a
// tick that is pixel traffic, whatever the sprites and the bookkeeping cost;
// BM_TickSnowCopies does so for the snow, BM_TickSnowWholeCopies copies the whole frame
// instead: whether composing the whole frame once would ever move less.
// BM_TickSnow and BM_TickSnowFullRepaint take the screen width (the height is 9/16 of
// it) and the number of effect sprites of the snow: how the tick grows with its sprites.
// They measure the same stretch of the scene whatever the number: the ticks after every
// flake has come out, then again on a new run, so that a larger number, run for fewer
// ticks, is not measured while its flakes still crowd together.
#include "../tests/support/scene_build.h"
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/effect_sprite.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/sprite.h"
#include "images/canvas.h"
#include "platform/headless/headless_run.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

using namespace vis;

constexpr int32_t kW = 1920, kH = 1080;

struct TTickSize {
  int32_t W = kW, H = kH;
  int32_t Flakes = 500; // effect sprites of the snow
};

TSprite &AddSprite(TKinetorama &scene, int32_t w, int32_t h, uint32_t pixel, int frames = 1) {
  TSprite &s = test::AppendSprite(scene);
  for (int i = 0; i < frames; ++i)
    test::AddSolidFrame(s, w, h, pixel ^ static_cast<uint32_t>(i * 0x404040)).Duration = 1;
  return s;
}

TMovingStep &AddStep(TSprite &s, int32_t kind, const TTickSize &size) {
  TMovingStep &st = test::AddAreaStep(s.Moving(), kind, 0, 0, size.W, size.H);
  st.Duration = -1;
  return st;
}

enum Scenario { kSprites50, kSnow500, kFullScreen };

// Past the first full copy, into steady motion.
constexpr int kWarmUp = 30;
// The snow's flakes come out within 100 ticks; each run is measured for a window.
constexpr int kSnowWarmUp = 120, kSnowWindow = 240;

std::unique_ptr<THeadlessRun> MakeRun(Scenario which, const TTickSize &size = {},
                                      int warmUp = kWarmUp) {
  const int32_t kW = size.W, kH = size.H;
  THeadlessOptions o;
  o.Width = kW;
  o.Height = kH;
  auto scene = THeadlessRun::NewScene(o);
  scene->BackgroundMode = 2;
  scene->BackgroundFillColor2 = TColor{0x402000};
  scene->BackgroundFillColor1 = TColor{0xFFC080};
  switch (which) {
  case kSprites50:
    for (int i = 0; i < 50; ++i) {
      TSprite &s = AddSprite(*scene, 64, 64, 0x00FF0000u + static_cast<uint32_t>(i * 5000));
      TMovingStep &b = AddStep(s, skBounce, size);
      b.AreaRight = kW - 64;
      b.AreaBottom = kH - 64;
      b.StartX = (i * 37) % (kW - 64);
      b.StartY = 0;
      b.Angle = 10 + (i * 7) % 70;
      b.SpeedStart = b.SpeedEnd = 6;
    }
    break;
  case kSnow500: {
    TSprite &s = AddSprite(*scene, 6, 6, 0x00FFFFFFu);
    TMovingStep &snow = AddStep(s, skStream, size);
    snow.EffectCount = size.Flakes;
    snow.EffectAngle = 270;
    snow.EffectDelay = 100;
    snow.SpeedStart = snow.SpeedEnd = 3;
    break;
  }
  case kFullScreen: {
    // One picture as large as the screen whose frame changes every tick.
    TSprite &s = AddSprite(*scene, kW, kH, 0x00336699u, 2);
    AddStep(s, skPause, size);
    break;
  }
  }
  auto run = std::make_unique<THeadlessRun>(std::move(scene), o);
  run->Scene().PrepareScene();
  run->Ticks(warmUp);
  return run;
}

void Report(benchmark::State &state, int64_t pixels, int64_t ticks) {
  state.counters["px_per_tick"] =
      benchmark::Counter(static_cast<double>(pixels) / static_cast<double>(ticks ? ticks : 1));
  state.counters["us_per_tick"] = benchmark::Counter(
      static_cast<double>(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
      benchmark::Counter::kIs1000);
}

using TMakeRun = std::function<std::unique_ptr<THeadlessRun>()>;

// Every `window` ticks (0: never) the ticks go on on a new run, made untimed.
class TRuns {
public:
  TRuns(TMakeRun make, int window) : make_(std::move(make)), window_(window), run_(make_()) {}
  THeadlessRun &Next(benchmark::State &state) {
    if (window_ > 0 && ticks_ == window_) {
      state.PauseTiming();
      run_.reset(); // one scene at a time
      run_ = make_();
      ticks_ = 0;
      state.ResumeTiming();
    }
    ++ticks_;
    return *run_;
  }
  THeadlessRun &Current() { return *run_; }

private:
  TMakeRun make_;
  int window_;
  std::unique_ptr<THeadlessRun> run_;
  int ticks_ = 0;
};

void RunTicks(benchmark::State &state, TMakeRun make, bool plain, int window = 0) {
  TRuns runs(
      [&] {
        auto run = make();
        run->Scene().PlainComposition = plain;
        return run;
      },
      window);
  int64_t pixels = 0, ticks = 0, boxed = 0;
  for (auto _ : state) {
    THeadlessRun &run = runs.Next(state);
    const int64_t before = run.Scene().BoxedTicks;
    run.Tick();
    boxed += run.Scene().BoxedTicks - before;
    pixels += run.Window().TickPixels;
    ++ticks;
  }
  Report(state, pixels, ticks);
  state.counters["boxed"] =
      benchmark::Counter(static_cast<double>(boxed) / static_cast<double>(ticks ? ticks : 1));
}

TMakeRun Scene(const benchmark::State &state) {
  return [which = static_cast<Scenario>(state.range(0))] { return MakeRun(which); };
}

void BM_Tick(benchmark::State &state) {
  RunTicks(state, Scene(state), false);
}

// The same ticks through the plain loops over every sprite and rectangle.
void BM_TickPlain(benchmark::State &state) {
  RunTicks(state, Scene(state), true);
}

TMakeRun Snow(const benchmark::State &state) {
  const auto w = static_cast<int32_t>(state.range(0));
  const TTickSize size{w, w * 9 / 16, static_cast<int32_t>(state.range(1))};
  return [size] { return MakeRun(kSnow500, size, kSnowWarmUp); };
}

void BM_TickSnow(benchmark::State &state) {
  RunTicks(state, Snow(state), false, kSnowWindow);
}

// Only the two copies of the rectangles the ticks compose (background to screen, screen
// to window), replayed from recorded ticks: what the pixel traffic alone costs when it
// is scattered over three screen-sized pictures. With `whole`, each tick instead makes
// the two copies of the whole frame: what composing the whole frame once would move.
void ReplayCopies(benchmark::State &state, std::unique_ptr<THeadlessRun> run, bool whole) {
  TKinetorama &scene = run->Scene();
  std::vector<std::vector<TRect>> ticks(240);
  size_t recording = 0;
  scene.OnChangedRects = [&](const std::vector<TRect> &rects) { ticks[recording] = rects; };
  for (; recording < ticks.size(); ++recording)
    run->Tick();
  scene.OnChangedRects = nullptr;
  TBitmap &window = run->Window().Content();
  const TRect all{0, 0, scene.ScreenWidth, scene.ScreenHeight};
  int64_t pixels = 0, count = 0;
  size_t next = 0;
  const std::vector<TRect> wholeFrame{all};
  for (auto _ : state) {
    for (const TRect &r : whole ? wholeFrame : ticks[next]) {
      const TRect c = Intersect(r, all);
      if (c.IsEmpty())
        continue;
      scene.ScreenBitmap.Canvas().CopyRect(c.Left, c.Top, scene.BackgroundBitmap, c);
      window.Canvas().CopyRect(c.Left, c.Top, scene.ScreenBitmap, c);
      pixels += int64_t{c.Width()} * c.Height();
    }
    next = (next + 1) % ticks.size();
    ++count;
  }
  Report(state, pixels, count);
}

void BM_TickCopiesOnly(benchmark::State &state) {
  ReplayCopies(state, MakeRun(static_cast<Scenario>(state.range(0))), false);
}

void DrawAll(TSprite &s, TBitmap &screen) {
  s.Drawn = false;
  s.CheckHidden();
  int32_t x = 0, y = 0;
  s.Moving().Evaluate(true, x, y);
  s.CheckChanged(false);
  s.Draw(screen);
}

// The same motion and drawing, but the whole background and every sprite are painted
// and the whole frame copied to the window each tick.
void FullRepaint(benchmark::State &state, TMakeRun make, int window = 0) {
  TRuns runs(std::move(make), window);
  int64_t pixels = 0, ticks = 0;
  for (auto _ : state) {
    THeadlessRun &run = runs.Next(state);
    TKinetorama &scene = run.Scene();
    const TRect all{0, 0, scene.ScreenWidth, scene.ScreenHeight};
    scene.ScreenBitmap.Canvas().CopyRect(0, 0, scene.BackgroundBitmap, all);
    for (auto &s : scene.Sprites) {
      if (!s->IsEffectCarrier()) {
        DrawAll(*s, scene.ScreenBitmap);
      } else {
        TMoving &m = s->Moving();
        for (auto &e : m.Steps[static_cast<size_t>(m.CurrentStepIndex())]->Effects)
          DrawAll(*e, scene.ScreenBitmap);
      }
    }
    run.Window().Content().Canvas().CopyRect(0, 0, scene.ScreenBitmap, all);
    scene.Tick = scene.Tick % scene.LoopLength + 1;
    pixels += int64_t{all.Width()} * all.Height();
    ++ticks;
  }
  Report(state, pixels, ticks);
}

void BM_TickFullRepaint(benchmark::State &state) {
  FullRepaint(state, Scene(state));
}

void BM_TickSnowFullRepaint(benchmark::State &state) {
  FullRepaint(state, Snow(state), kSnowWindow);
}

// The snow's rectangles copied as the ticks compose them, against the whole frame.
void BM_TickSnowCopies(benchmark::State &state) {
  ReplayCopies(state, Snow(state)(), false);
}

void BM_TickSnowWholeCopies(benchmark::State &state) {
  ReplayCopies(state, Snow(state)(), true);
}

void Scenarios(benchmark::internal::Benchmark *b) {
  b->ArgName("scene")->Arg(kSprites50)->Arg(kSnow500)->Arg(kFullScreen);
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Tick)->Apply(Scenarios);
BENCHMARK(BM_TickPlain)->Apply(Scenarios);
BENCHMARK(BM_TickFullRepaint)->Apply(Scenarios);
BENCHMARK(BM_TickCopiesOnly)->Apply(Scenarios);

void SnowScaling(benchmark::internal::Benchmark *b) {
  b->ArgNames({"width", "flakes"})->ArgsProduct({{1920, 3840}, {250, 500, 1000, 2000, 4000}});
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_TickSnow)->Apply(SnowScaling);
BENCHMARK(BM_TickSnowFullRepaint)->Apply(SnowScaling);
BENCHMARK(BM_TickSnowCopies)->Apply(SnowScaling);
BENCHMARK(BM_TickSnowWholeCopies)->Apply(SnowScaling);

} // namespace
