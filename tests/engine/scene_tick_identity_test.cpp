// The indexed grow, merge and composition against the plain loops: each scene is built
// and ticked twice from the same seed, once each way, and after every tick the whole
// observable state (counters, random seed, changed rectangles, every sprite and effect
// sprite with its path and frames) and the pixels of the screen buffer and the window
// must be the same. Ticks that nobody asks for their rectangles may compose boxes around
// them instead (the whole frame, at most): run so, the same scenes must leave the window
// and every sprite as the plain loops do.
#include "base/free_resources.h"
#include "base/random.h"
#include "engine/motion/effect_sprite.h"
#include "scene_test_rig.h"
#include "sprite_test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace vis {
namespace {

constexpr int32_t kW = 320, kH = 240;

// --- Scene building --------------------------------------------------------------------

TSprite &Picture(TKinetorama &scene, int32_t w, int32_t h, uint32_t pixel, int frames = 1,
                 int32_t duration = 1000) {
  scene.Sprites.push_back(scene.CreateSprite());
  TSprite &s = *scene.Sprites.back();
  for (int i = 0; i < frames; ++i) {
    TFrame &f = s.AddFrame();
    f.Kind = fkPicture;
    f.Width = w + 3 * i; // frames of different sizes change the bounds too
    f.Height = h;
    f.Duration = duration;
    f.TransparentX = f.TransparentY = -1;
    f.Picture->SetSize(f.Width, f.Height);
    for (uint32_t &p : f.Picture->Pixels())
      p = pixel ^ static_cast<uint32_t>(i * 0x303030);
  }
  s.Moving().PixelCoords = true;
  return s;
}

// A sprite without frames: never drawn, never reports a change of its own.
TSprite &Frameless(TKinetorama &scene) {
  scene.Sprites.push_back(scene.CreateSprite());
  TSprite &s = *scene.Sprites.back();
  s.Moving().PixelCoords = true;
  return s;
}

TMovingStep &Step(TSprite &s, int32_t kind, double left = -20, double top = -20,
                  double right = kW + 20, double bottom = kH + 20) {
  TMovingStep &st = test::AddAreaStep(s.Moving(), kind, left, top, right, bottom);
  st.StartX = left;
  st.StartY = top;
  st.Duration = -1;
  return st;
}

TMovingStep &Effects(TSprite &s, int32_t kind, int32_t count, int32_t delay, double speed) {
  TMovingStep &st = Step(s, kind);
  st.EffectCount = count;
  st.EffectDelay = delay;
  st.SpeedStart = st.SpeedEnd = speed;
  return st;
}

void Window(TSprite &s, int32_t start, int32_t finish) {
  test::SceneRig::ShowWindow(s, start, finish);
}

// A big still picture in the middle that moving sprites cross.
void StillBlock(TKinetorama &scene) {
  TSprite &s = Picture(scene, 70, 50, 0x00408040u);
  TMovingStep &p = Step(s, skPause);
  p.StartX = 120;
  p.StartY = 90;
}

void SnowScene(TKinetorama &scene) {
  StillBlock(scene);
  TSprite &snow = Picture(scene, 6, 6, 0x00FFFFFFu);
  TMovingStep &st = Effects(snow, skStream, 300, 60, 3);
  st.EffectAngle = 270;
  TSprite &b = Picture(scene, 30, 30, 0x000000FFu);
  TMovingStep &bounce = Step(b, skBounce, 0, 0, kW - 30, kH - 30);
  bounce.StartX = 10;
  bounce.Angle = 35;
  bounce.SpeedStart = bounce.SpeedEnd = 5;
}

// Crowded effect sprites: flakes that overlap in chains, so that a tick's rectangles
// merge into a few large ones over many sweeps; GIF flakes whose change checks step
// their shared frame in every grow pass; still pictures the merged rectangles grow over.
void CrowdedScene(TKinetorama &scene) {
  StillBlock(scene);
  TSprite &snow = Picture(scene, 8, 8, 0x00FFFFFFu);
  TMovingStep &st = Effects(snow, skStream, 320, 40, 2);
  st.EffectAngle = 250;
  TSprite &g = Picture(scene, 5, 5, 0);
  test::AttachGif(*g.Frames()[0], 4, 3);
  TMovingStep &gb = Effects(g, skBurst, 80, 30, 2);
  gb.StartX = kW / 2;
  gb.StartY = kH / 3;
  for (int i = 0; i < 4; ++i) {
    TSprite &still = Picture(scene, 24, 16, 0x00204060u * static_cast<uint32_t>(i + 1));
    TMovingStep &p = Step(still, skPause);
    p.StartX = 30 + 70 * i;
    p.StartY = 150 - 25 * i;
  }
}

// Effect sprites alone, all moving, so that no grow pass comes before a tick's first
// merge sweep: a dense snow whose old and new places overlap, and scattered ones that
// jump, whose do not.
void FlakesAloneScene(TKinetorama &scene) {
  TSprite &snow = Picture(scene, 6, 6, 0x00FFFFFFu);
  Effects(snow, skStream, 400, 40, 3).EffectAngle = 275;
  TSprite &s = Picture(scene, 10, 10, 0x00FF8000u);
  Effects(s, skScatter, 60, 10, 1).Duration = 3;
}

// Dense snow over the whole picture, every sprite moving: boxes replace the merged
// rectangles, and the window must come out the same.
void BlizzardScene(TKinetorama &scene) {
  TSprite &snow = Picture(scene, 6, 6, 0x00FFFFFFu);
  Effects(snow, skStream, 500, 20, 3).EffectAngle = 265;
  TSprite &s = Picture(scene, 9, 9, 0x00FF8000u);
  Effects(s, skScatter, 40, 10, 1).Duration = 3;
  // A moving sprite that a window hides now and then, and one that crosses the edges.
  TSprite &b = Picture(scene, 30, 20, 0x000000FFu);
  TMovingStep &bounce = Step(b, skBounce, -15, -10, kW + 15, kH + 10);
  bounce.Angle = 35;
  bounce.SpeedStart = bounce.SpeedEnd = 5;
  Window(b, 1, 70);
  Window(b, 90, 150);
  // A GIF of the list that bounces: collection checks its change once, either way.
  TSprite &gif = Picture(scene, 5, 5, 0);
  test::AttachGif(*gif.Frames()[0], 3, 2);
  TMovingStep &gl = Step(gif, skBounce, 0, 0, kW - 5, kH - 5);
  gl.Angle = 70;
  gl.SpeedStart = gl.SpeedEnd = 3;
  // A sprite of the list on a scatter step: its second look settles its change.
  TSprite &big = Picture(scene, 20, 20, 0x00800080u);
  Step(big, skScatter, 0, 0, kW, kH).Duration = 4;
  TSprite &l = Picture(scene, 40, 12, 0x0000C000u, 2, 3);
  TMovingStep &line = Step(l, skLine, kW + 50, 60, 0, 0);
  line.StartX = -50;
  line.StartY = 100;
  line.SpeedStart = line.SpeedEnd = 4;
}

// Dense snow, and sprites that bounce and then become effect carriers: their last
// pictures stay on the window where the rectangles do not cover them, so boxes must not
// replace the rectangles until the window is filled again.
void ChangingStepsScene(TKinetorama &scene) {
  TSprite &snow = Picture(scene, 6, 6, 0x00FFFFFFu);
  Effects(snow, skStream, 400, 10, 3).EffectAngle = 265;
  for (int i = 0; i < 3; ++i) {
    TSprite &s = Picture(scene, 16, 16, 0x00FF0000u >> (8 * i));
    TMovingStep &b = Step(s, skBounce, 0, 0, kW - 16, kH - 16);
    b.StartX = 40 + 90 * i;
    b.Angle = 30 + 40 * i;
    b.SpeedStart = b.SpeedEnd = 4;
    b.Duration = 30 + 50 * i;
    Effects(s, skBurst, 20, 5, 2);
  }
}

// Dense snow of GIF flakes: each change check steps their shared frame, and the grow
// passes make those checks, so boxes must not replace the rectangles.
void GifSnowScene(TKinetorama &scene) {
  TSprite &snow = Picture(scene, 6, 6, 0);
  test::AttachGif(*snow.Frames()[0], 4, 3);
  Effects(snow, skStream, 300, 10, 3).EffectAngle = 270;
}

// Dense snow, and a sprite whose first step is a stream: when its window closes, it
// hides as it is drawn and goes back to that step, a carrier in the middle of the
// composition, whose effect sprites the later rectangles draw.
void HidingCarrierScene(TKinetorama &scene) {
  TSprite &snow = Picture(scene, 6, 6, 0x00FFFFFFu);
  Effects(snow, skStream, 400, 10, 3).EffectAngle = 275;
  TSprite &s = Picture(scene, 20, 20, 0x0000FF00u);
  TMovingStep &burst = Effects(s, skBurst, 30, 5, 3);
  burst.StartX = kW / 2;
  burst.StartY = kH / 2;
  TMovingStep &b = Step(s, skBounce, 0, 0, kW - 20, kH - 20);
  b.Angle = 50;
  b.SpeedStart = b.SpeedEnd = 5;
  Window(s, 1, 45);
  Window(s, 100, 130);
}

void PutOnItsBounce(TKinetorama &scene) {
  scene.Sprites.back()->Moving().StepIndex = 1;
}

void ScatterScene(TKinetorama &scene) {
  StillBlock(scene);
  TSprite &s = Picture(scene, 24, 24, 0x00FF8000u, 2, 2);
  Effects(s, skScatter, 40, 8, 1).Duration = 3;
  // Effect sprites without frames report no change: the grow passes ask their bounds,
  // and the first look on a scatter step draws a target.
  Effects(Frameless(scene), skScatter, 12, 5, 1).Duration = 2;
  TSprite &big = Picture(scene, 50, 50, 0x00800080u);
  Step(big, skScatter, 0, 0, kW, kH).Duration = 4; // a scatter step of the list itself
}

void BurstScene(TKinetorama &scene) {
  StillBlock(scene);
  TSprite &s = Picture(scene, 8, 8, 0x0000FFFFu);
  TMovingStep &burst = Effects(s, skBurst, 120, 20, 4);
  burst.StartX = kW / 2;
  burst.StartY = kH / 2;
  Effects(Frameless(scene), skBurst, 20, 10, 2);
  // Effect sprites share their owner's frames: each one's change check steps the GIF.
  TSprite &g = Picture(scene, 4, 4, 0);
  test::AttachGif(*g.Frames()[0], 4, 5);
  TMovingStep &gb = Effects(g, skBurst, 30, 15, 3);
  gb.StartX = 60;
  gb.StartY = 60;
}

// A sprite that goes to its first step (a stream) when it is drawn in a given tick:
// the sprites the later rectangles visit change in the middle of a composition.
class TFlipSprite : public TSprite {
public:
  TFlipSprite(TKinetorama &scene, int32_t tick) : TSprite(scene), tick_(tick) {}
  void Draw(TBitmap &target) override {
    TSprite::Draw(target);
    if (Scene->Tick == tick_)
      Moving().StepIndex = 0;
  }

private:
  int32_t tick_;
};

// On its bounce (step 1) until its Draw in the given tick.
TFlipSprite &Flip(TKinetorama &scene, int32_t tick, int32_t x, int32_t y) {
  auto owned = std::make_unique<TFlipSprite>(scene, tick);
  TFlipSprite &flip = *owned;
  scene.Sprites.push_back(std::move(owned));
  TFrame &f = flip.AddFrame();
  f.Kind = fkPicture;
  f.Width = f.Height = 12;
  f.Duration = 1000;
  f.TransparentX = f.TransparentY = -1;
  f.Picture->SetSize(12, 12);
  flip.Moving().PixelCoords = true;
  Effects(flip, skStream, 8, 2, 5);
  TMovingStep &b = Step(flip, skBounce, 0, 0, kW - 12, kH - 12);
  b.StartX = x;
  b.StartY = y;
  b.Angle = 45;
  b.SpeedStart = b.SpeedEnd = 4;
  return flip;
}

std::vector<size_t> flipSprites; // list positions of the mixed scene's TFlipSprites

// Moving pictures that overlap and change size, frames, visibility and path; some
// reach past the edges. The last one's own Draw moves it back onto a stream step.
void MixedScene(TKinetorama &scene) {
  scene.LoopLength = 70;
  flipSprites.clear();
  flipSprites.push_back(scene.Sprites.size());
  Flip(scene, 40, 150, 100); // first in the list: drawn in the first rectangle
  StillBlock(scene);
  for (int i = 0; i < 24; ++i) {
    if (i == 12) { // further on: drawn in a later rectangle
      flipSprites.push_back(scene.Sprites.size());
      Flip(scene, 50, 20, 200);
    }
    const int32_t w = 10 + (i * 7) % 40, h = 8 + (i * 11) % 36;
    TSprite &s =
        Picture(scene, w, h, 0x00102030u * static_cast<uint32_t>(i + 1), 1 + i % 3, 1 + i % 4);
    switch (i % 4) {
    case 0: {
      TMovingStep &b = Step(s, skBounce, -30, -25, kW + 10, kH + 5);
      b.StartX = (i * 37) % kW;
      b.Angle = 15 + i * 9;
      b.SpeedStart = 2;
      b.SpeedEnd = 9;
      break;
    }
    case 1: {
      TMovingStep &l = Step(s, skLine, kW - (i * 13) % kW, kH + 15, 0, 0);
      l.StartX = -15;
      l.StartY = (i * 17) % kH;
      l.SpeedStart = l.SpeedEnd = 4;
      l.ScaleXStart = 0.5;
      l.ScaleXEnd = 2;
      TMovingStep &p = Step(s, skPause);
      p.StartX = (i * 29) % kW;
      p.StartY = (i * 19) % kH;
      p.Duration = 6;
      p.HideSprite = i % 8 == 1;
      break;
    }
    case 2: {
      TMovingStep &p = Step(s, skPause);
      p.StartX = (i * 23) % kW - 10;
      p.StartY = (i * 31) % kH - 10;
      p.Duration = 5;
      p.ScaleYStart = 1;
      p.ScaleYEnd = 1.5;
      TMovingStep &b = Step(s, skBounce, 0, 0, kW, kH);
      b.StartX = p.StartX;
      b.Angle = 60;
      b.SpeedStart = b.SpeedEnd = 6;
      b.Duration = 20;
      break;
    }
    default: {
      Step(s, skScatter, 0, 0, kW, kH).Duration = 3;
      s.Moving().HotSpotX = 50;
      s.Moving().HotSpotY = 50;
      break;
    }
    }
    if (i % 5 == 0)
      Window(s, 1 + i, 30 + i);
    if (i % 5 == 2) {
      Window(s, 1, 12);
      Window(s, 20 + i, 50);
    }
  }
  TSprite &fit = Picture(scene, 16, 12, 0x00C0C0C0u);
  Step(fit, skPause).Duration = 9;
  fit.Moving().FitToScene = true;
  Window(fit, 40, 42);
  Frameless(scene); // no path at all

  TSprite &gif = Picture(scene, 4, 4, 0);
  test::AttachGif(*gif.Frames()[0], 3, 7);
  TMovingStep &gl = Step(gif, skBounce, 0, 0, kW - 4, kH - 4);
  gl.Angle = 80;
  gl.SpeedStart = gl.SpeedEnd = 3;
}

void PutFlipOnItsBounce(TKinetorama &scene) {
  for (size_t i : flipSprites)
    scene.Sprites[i]->Moving().StepIndex = 1;
}

// --- Running and recording ----------------------------------------------------------

uint64_t Hash(const TBitmap &bm) {
  uint64_t h = 1469598103934665603ull;
  for (uint32_t p : bm.Pixels())
    h = (h ^ p) * 1099511628211ull;
  return h ^ static_cast<uint64_t>(bm.Width()) << 32 ^ static_cast<uint64_t>(bm.Height());
}

void Put(std::ostream &os, const TRect &r) {
  os << '(' << r.Left << ',' << r.Top << ',' << r.Right << ',' << r.Bottom << ')';
}

// hiddenCovered: whether a hidden sprite's covered flag counts. It does not for the
// window: a sprite that hides while it is drawn commits nothing, and its flag is reset
// before anything reads it (the plain loops cover its old place only in a rectangle
// where it is still shown, a box also in the one where it hides).
void DumpSprite(std::ostream &os, const TSprite &s, const std::string &name, bool hiddenCovered) {
  const TMoving &m = s.Moving();
  os << name << ": last " << m.LastX << ',' << m.LastY << " scale " << std::hexfloat << m.ScaleX
     << ',' << m.ScaleY << " dist " << m.StepDistance << std::defaultfloat << " step "
     << m.StepIndex << '/' << m.StepTicks << " pick " << m.PickTarget << " changed " << m.Changed
     << " redraw " << m.NeedsRedraw << " frame " << s.FrameIndex << '/' << s.FrameTicks
     << " hidden " << s.Hidden << " drawn " << s.Drawn << " covered ";
  if (hiddenCovered || !s.Hidden)
    os << s.OldRectCovered;
  os << " draw ";
  Put(os, s.DrawRect);
  os << " screen ";
  Put(os, s.ScreenRect);
  os << '\n';
  for (size_t k = 0; k < m.Steps.size(); ++k) {
    const TMovingStep &st = *m.Steps[k];
    os << name << '.' << k << ": area " << st.AreaLeftPx << ',' << st.AreaTopPx << ','
       << st.AreaRightPx << ',' << st.AreaBottomPx << " origin " << st.OriginX << ',' << st.OriginY
       << " dir " << st.DirX << ',' << st.DirY << " target " << st.TargetX << ',' << st.TargetY
       << '\n';
    for (size_t e = 0; e < st.Effects.size(); ++e)
      DumpSprite(os, *st.Effects[e], name + '.' + std::to_string(k) + 'e' + std::to_string(e),
                 hiddenCovered);
  }
}

// How a recording composes, and what its dumps hold.
enum class Way {
  Plain,       // plain loops, rectangles recorded
  Indexed,     // grids, rectangles recorded
  Window,      // grids, no one asking for the rectangles; dumps without the screen buffer,
               // the pixels copied and the rectangles
  PlainWindow, // plain loops, dumped as Window
};

std::string Dump(TKinetorama &scene, THeadlessRun &run, const std::vector<TRect> &rects, Way way) {
  std::ostringstream os;
  os << "tick " << scene.Tick << " count " << scene.TickCount << " loops " << scene.LoopsDone << '/'
     << scene.LoopsLeft << " seed " << Random::Seed() << " valid " << scene.ScreenValid << '\n';
  os << "window " << Hash(run.Window().Content()) << '\n';
  if (way == Way::Plain || way == Way::Indexed) {
    os << "screen " << Hash(scene.ScreenBitmap) << " pixels " << run.Window().TickPixels
       << "\nrects";
    for (const TRect &r : rects)
      Put(os << ' ', r);
    os << '\n';
  }
  for (size_t i = 0; i < scene.Sprites.size(); ++i) {
    const TSprite &s = *scene.Sprites[i];
    DumpSprite(os, s, std::to_string(i), way == Way::Plain || way == Way::Indexed);
    for (size_t f = 0; f < s.Frames().size(); ++f) {
      const TFrame &fr = *s.Frames()[f];
      os << i << 'f' << f << ": changed " << fr.PictureChanged << " counter " << fr.MediaCounter;
      if (const TGifFile *g = fr.GifMedia())
        os << " gif " << g->LastRenderedIndex();
      os << '\n';
    }
  }
  return os.str();
}

struct ProbeScript {
  bool Flaky = false;
  int Calls = 0;
  // Every seventh measurement reports resources running low.
  int32_t Next() { return Flaky && ++Calls % 7 == 0 ? 5 : 100; }
};

struct IdentityCase {
  const char *Name;
  void (*Build)(TKinetorama &);
  void (*AfterPrepare)(TKinetorama &); // or null
  int32_t Ticks;
  bool LowResources;
  int32_t BoxedTicks = 0; // at least this many ticks compose boxes
};

struct Recording {
  std::vector<std::string> Ticks;
  size_t MostRects = 0;
  int64_t Draws = 0;
  int64_t BoxedTicks = 0; // ticks that composed boxes in place of merged rectangles
};

Recording Play(const IdentityCase &c, Way way) {
  const bool plain = way == Way::Plain || way == Way::PlainWindow;
  ProbeScript probe{c.LowResources};
  SetFreeResourcesProbe([&probe] { return probe.Next(); }, [] { return uint32_t{0}; });
  THeadlessOptions o;
  o.Width = kW;
  o.Height = kH;
  o.Seed = 12345;
  auto run = std::make_unique<THeadlessRun>(THeadlessRun::NewScene(o), o);
  TKinetorama &scene = run->Scene();
  c.Build(scene);
  scene.BackgroundMode = 2;
  scene.BackgroundFillColor1 = TColor{0xFFC080};
  scene.BackgroundFillColor2 = TColor{0x402000};
  scene.PlainComposition = plain;
  scene.PrepareScene();
  if (c.AfterPrepare)
    c.AfterPrepare(scene);
  std::vector<TRect> rects;
  if (way != Way::Window)
    scene.OnChangedRects = [&rects](const std::vector<TRect> &r) { rects = r; };
  Recording out;
  out.Ticks.push_back(Dump(scene, *run, rects, way));
  for (int32_t t = 1; t <= c.Ticks; ++t) {
    if (t % 61 == 0)
      scene.ScreenValid = false; // a full copy now and then
    rects.clear();
    run->Tick();
    out.MostRects = std::max(out.MostRects, rects.size());
    out.Ticks.push_back(Dump(scene, *run, rects, way));
  }
  out.BoxedTicks = scene.BoxedTicks;
  SetFreeResourcesProbe([] { return 100; }, nullptr);
  return out;
}

// The first line where two dumps differ, with the tick.
std::string FirstDifference(const std::string &a, const std::string &b,
                            const char *second = "indexed") {
  std::istringstream sa(a), sb(b);
  std::string la, lb;
  while (true) {
    const bool ha = static_cast<bool>(std::getline(sa, la));
    const bool hb = static_cast<bool>(std::getline(sb, lb));
    if (!ha && !hb)
      return {};
    if (!ha || !hb || la != lb)
      return "plain:   " + (ha ? la : "<end>") + '\n' + second + ": " + (hb ? lb : "<end>");
  }
}

class SceneTickIdentity : public ::testing::TestWithParam<IdentityCase> {};

void ExpectSameTicks(const Recording &plain, const Recording &other, const char *name) {
  ASSERT_EQ(plain.Ticks.size(), other.Ticks.size());
  for (size_t t = 0; t < plain.Ticks.size(); ++t) {
    const std::string diff = FirstDifference(plain.Ticks[t], other.Ticks[t], name);
    ASSERT_TRUE(diff.empty()) << "after tick " << t << ":\n" << diff;
  }
}

TEST_P(SceneTickIdentity, IndexedTicksMatchThePlainLoops) {
  const IdentityCase &c = GetParam();
  const Recording plain = Play(c, Way::Plain);
  ExpectSameTicks(plain, Play(c, Way::Indexed), "indexed");
  EXPECT_GE(plain.MostRects, 8u); // the scene gives the index something to do
}

TEST_P(SceneTickIdentity, TicksThatMayComposeBoxesLeaveTheSameWindow) {
  const IdentityCase &c = GetParam();
  const Recording window = Play(c, Way::Window);
  ExpectSameTicks(Play(c, Way::PlainWindow), window, "whole");
  EXPECT_GE(window.BoxedTicks, c.BoxedTicks);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneTickIdentity,
    ::testing::Values(IdentityCase{"Snow", SnowScene, nullptr, 240, false},
                      IdentityCase{"Blizzard", BlizzardScene, nullptr, 240, false, 100},
                      IdentityCase{"ChangingSteps", ChangingStepsScene, nullptr, 240, false, 20},
                      IdentityCase{"GifSnow", GifSnowScene, nullptr, 160, false},
                      IdentityCase{"HidingCarrier", HidingCarrierScene, PutOnItsBounce, 200, false},
                      IdentityCase{"Scatter", ScatterScene, nullptr, 220, false},
                      IdentityCase{"Burst", BurstScene, nullptr, 220, false},
                      IdentityCase{"Crowded", CrowdedScene, nullptr, 160, false},
                      IdentityCase{"FlakesAlone", FlakesAloneScene, nullptr, 160, false, 40},
                      IdentityCase{"CrowdedLowResources", CrowdedScene, nullptr, 120, true},
                      IdentityCase{"Mixed", MixedScene, PutFlipOnItsBounce, 260, false},
                      IdentityCase{"MixedLowResources", MixedScene, PutFlipOnItsBounce, 220, true}),
    [](const auto &info) { return std::string(info.param.Name); });

// The flip sprites of the mixed scene really become effect carriers in their ticks,
// and their effect sprites are drawn later on.
TEST(SceneTickFlip, FlipSpritesOfTheMixedSceneTakeTheirStreams) {
  SetFreeResourcesProbe([] { return 100; }, nullptr);
  THeadlessOptions o;
  o.Width = kW;
  o.Height = kH;
  THeadlessRun run(THeadlessRun::NewScene(o), o);
  MixedScene(run.Scene());
  run.Scene().PrepareScene();
  PutFlipOnItsBounce(run.Scene());
  ASSERT_EQ(flipSprites.size(), 2u);
  TSprite &first = *run.Scene().Sprites[flipSprites[0]];
  TSprite &later = *run.Scene().Sprites[flipSprites[1]];
  run.Ticks(39);
  EXPECT_FALSE(first.IsEffectCarrier());
  run.Tick();
  EXPECT_TRUE(first.IsEffectCarrier());
  run.Ticks(9);
  EXPECT_FALSE(later.IsEffectCarrier());
  run.Tick();
  EXPECT_TRUE(later.IsEffectCarrier());
  bool drawn = false;
  for (int i = 0; i < 30 && !drawn; ++i) {
    run.Tick();
    for (const auto &e : later.Moving().Steps[0]->Effects)
      drawn = drawn || e->Drawn;
  }
  EXPECT_TRUE(drawn);
}

} // namespace
} // namespace vis
