// A tick that the port's hook stops: it stops at any of its questions, leaves no picture
// half drawn on the window, and the scene then starts over as a fresh show would. A hook
// that never says yes changes no tick.
#include "engine/motion/effect_sprite.h"
#include "engine/tick_interrupt.h"
#include "picture_test_util.h"
#include "platform/headless/headless_run.h"
#include "support/scene_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace vis {
namespace {

constexpr int32_t kW = 320, kH = 240;

// Says yes at its stopAt-th question (0: never) and counts the questions.
class TCountingHook final : public TTickInterrupt {
public:
  explicit TCountingHook(int stopAt = 0) : stopAt_(stopAt) { SetTickInterrupt(this); }
  ~TCountingHook() override { SetTickInterrupt(nullptr); }
  bool EndRequested() override { return ++questions == stopAt_; }
  int questions = 0;

private:
  int stopAt_;
};

TMovingStep &Step(TSprite &s, int32_t kind, double x, double y) {
  TMovingStep &st = test::AddAreaStep(s.Moving(), kind, 0, 0, kW - 10, kH - 10);
  st.StartX = x;
  st.StartY = y;
  st.Duration = -1;
  st.SpeedStart = st.SpeedEnd = 2;
  return st;
}

// Enough sprites for a tick to ask many questions: overlapping pictures that stand, move
// and change frames, and a burst of effect sprites over them when asked.
std::unique_ptr<THeadlessRun> MakeRun(bool plain, bool effects = true) {
  THeadlessOptions o;
  o.Width = kW;
  o.Height = kH;
  auto scene = THeadlessRun::NewScene(o);
  scene->BackgroundMode = 2;
  scene->BackgroundColor = TColor{0x302010};
  for (int i = 0; i < 400; ++i) {
    TSprite &s = test::AppendSprite(*scene);
    const auto pixel = 0x00103050u + static_cast<uint32_t>(i) * 0x010305u;
    test::AddSolidFrame(s, 12, 10, pixel).Duration = 3;
    test::AddSolidFrame(s, 10, 12, pixel ^ 0x00FFFFFFu).Duration = 2;
    Step(s,
         i % 3 == 0   ? skPause
         : i % 3 == 1 ? skLine
                      : skBounce,
         (i * 7) % (kW - 20), (i * 13) % (kH - 20))
        .Angle = 15 + i % 60;
  }
  if (effects) {
    TSprite &carrier = test::AppendSprite(*scene);
    test::AddSolidFrame(carrier, 6, 6, 0x00FFFFFFu);
    Step(carrier, skBurst, kW / 2, kH / 2).EffectCount = 200;
  }
  auto run = std::make_unique<THeadlessRun>(std::move(scene), o);
  run->Scene().PlainComposition = plain;
  run->Scene().PrepareScene();
  run->Scene().Restart(); // as a show starts
  return run;
}

bool SamePixels(const TBitmap &a, const TBitmap &b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin());
}

std::vector<uint32_t> Pixels(const TBitmap &b) {
  return {b.Pixels().begin(), b.Pixels().end()};
}

constexpr int kTicksBefore = 3;

TEST(TickInterrupt, AHookThatNeverSaysYesChangesNoTick) {
  for (bool plain : {false, true}) {
    SCOPED_TRACE(plain ? "plain" : "indexed");
    auto free = MakeRun(plain), asked = MakeRun(plain);
    TCountingHook hook;
    for (int tick = 1; tick <= 8; ++tick) {
      SetTickInterrupt(nullptr);
      free->Tick();
      SetTickInterrupt(&hook);
      asked->Tick();
      ASSERT_TRUE(SamePixels(free->Window().Content(), asked->Window().Content())) << tick;
      ASSERT_TRUE(SamePixels(free->Scene().ScreenBitmap, asked->Scene().ScreenBitmap)) << tick;
      EXPECT_EQ(free->Scene().TickCount, asked->Scene().TickCount);
    }
    EXPECT_GT(hook.questions, 8 * 10); // asked all through every tick
  }
}

// The questions from the first to the last come from every stage of the tick (advance,
// collection, grow passes, merge sweeps, composition); any of them stops it. The window
// then holds whole rectangles of the tick only, and the next tick shows the scene started
// over from there, as a whole new picture. Effect sprites keep their own paths when the
// scene starts over, so a stopped tick that left them a step behind shows them there:
// with them the tick after is only checked to be whole.
TEST(TickInterrupt, EveryQuestionCanStopTheTickAndTheSceneStartsOver) {
  for (const bool effects : {false, true}) {
    for (const bool plain : {false, true}) {
      SCOPED_TRACE(std::string(plain ? "plain" : "indexed") + (effects ? ", effects" : ""));
      // The reference: the tick runs whole, then the scene starts over.
      auto reference = MakeRun(plain, effects);
      reference->Ticks(kTicksBefore);
      int questions = 0;
      {
        TCountingHook hook;
        reference->Tick();
        questions = hook.questions;
      }
      const std::vector<uint32_t> finished = Pixels(reference->Window().Content());
      reference->Scene().Restart();
      reference->Scene().ScreenValid = false;
      reference->Tick();
      ASSERT_GT(questions, 20);

      for (int stopAt = 1; stopAt <= questions; stopAt += 1 + stopAt / 3) {
        SCOPED_TRACE(stopAt);
        auto run = MakeRun(plain, effects);
        run->Ticks(kTicksBefore);
        const std::vector<uint32_t> before = Pixels(run->Window().Content());
        {
          TCountingHook hook(stopAt);
          run->Tick();
          EXPECT_EQ(hook.questions, stopAt); // none after the yes
        }
        TKinetorama &scene = run->Scene();
        EXPECT_TRUE(scene.TickCutShort);
        EXPECT_FALSE(scene.InTick);
        EXPECT_EQ(scene.TickCount, kTicksBefore);
        const std::vector<uint32_t> cut = Pixels(run->Window().Content());
        int64_t neither = 0;
        for (size_t i = 0; i < cut.size(); ++i)
          neither += cut[i] != before[i] && cut[i] != finished[i];
        EXPECT_EQ(neither, 0) << "pixels of a rectangle half drawn";

        run->Tick();
        EXPECT_FALSE(scene.TickCutShort);
        EXPECT_EQ(scene.TickCount, kTicksBefore + 1);
        EXPECT_GE(run->Window().TickPixels, int64_t{kW} * kH) << "not a whole new picture";
        if (!effects) {
          ASSERT_TRUE(SamePixels(run->Window().Content(), reference->Window().Content()));
        }
      }
    }
  }
}

} // namespace
} // namespace vis
