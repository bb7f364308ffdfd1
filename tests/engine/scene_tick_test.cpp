#include "base/free_resources.h"
#include "engine/changed_rects.h"
#include "engine/palette_mode.h"
#include "engine/scene_sounds.h"
#include "scene_test_rig.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vis {

inline void PrintTo(const TRect &r, std::ostream *os) {
  *os << "(" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << ")";
}

namespace {

using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::SceneRig;
using Rects = std::vector<TRect>;

// --- Merging -------------------------------------------------------------------------

struct MergeCase {
  const char *Name;
  Rects In;
  Rects Out; // after one sweep
  bool Merged;
};

class MergeSweep : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeSweep, TakesTheIndicesAsTheyFall) {
  Rects r = GetParam().In;
  EXPECT_EQ(MergeChangedRects(r), GetParam().Merged);
  EXPECT_EQ(r, GetParam().Out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeSweep,
    ::testing::Values(
        MergeCase{"Overlapping", {{10, 10, 30, 30}, {14, 12, 34, 32}}, {{10, 10, 34, 32}}, true},
        MergeCase{"SharedEdge",
                  {{0, 0, 20, 20}, {20, 0, 40, 20}},
                  {{0, 0, 20, 20}, {20, 0, 40, 20}},
                  false},
        MergeCase{"EmptiesStay",
                  {{}, {0, 0, 20, 20}, {}, {5, 5, 5, 50}},
                  {{}, {0, 0, 20, 20}, {}, {5, 5, 5, 50}},
                  false},
        // i = 0 takes in Z; then Y (i = 1) meets the grown X at j = 0, the merged
        // rectangle moves to 0 and the sweep ends before it looks at W again.
        MergeCase{"BackwardMergeSkips",
                  {{0, 0, 10, 10}, {20, 0, 30, 10}, {5, 0, 25, 10}, {28, 5, 40, 8}},
                  {{0, 0, 30, 10}, {28, 5, 40, 8}},
                  true}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(ChangedRectsWithin, EmptyLiesWithinEverything) {
  EXPECT_TRUE(UnionWithin({}, {0, 0, 5, 5}));
  EXPECT_TRUE(UnionWithin({3, 3, 3, 9}, {0, 0, 5, 5})); // empty, even though outside
  EXPECT_TRUE(UnionWithin({0, 0, 5, 5}, {0, 0, 5, 5}));
  EXPECT_FALSE(UnionWithin({0, 0, 6, 5}, {0, 0, 5, 5}));
}

// --- Counters and entry --------------------------------------------------------------

struct LoopCase {
  int32_t LoopLength, LoopLimit, Calls;
  int32_t Tick, LoopsDone, LoopsLeft, TickCount;
};

class SceneLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(SceneLoops, CountTicksAndLoops) {
  const LoopCase &c = GetParam();
  SceneRig rig;
  rig.Scene().LoopLength = c.LoopLength;
  rig.Scene().LoopLimit = c.LoopLimit;
  rig.Prepare();
  rig.Tick(c.Calls);
  EXPECT_EQ(rig.Scene().Tick, c.Tick);
  EXPECT_EQ(rig.Scene().LoopsDone, c.LoopsDone);
  EXPECT_EQ(rig.Scene().LoopsLeft, c.LoopsLeft);
  EXPECT_EQ(rig.Scene().TickCount, c.TickCount);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneLoops,
                         ::testing::Values(LoopCase{3, 0, 2, 3, 0, 1, 2},  // not yet done
                                           LoopCase{3, 0, 3, 1, 1, 0, 3},  // third call ends it
                                           LoopCase{3, 0, 4, 1, 1, 0, 3},  // fourth returns at once
                                           LoopCase{3, 5, 4, 1, 1, 0, 3},  // 5 ends like 0
                                           LoopCase{3, -1, 7, 2, 2, 1, 7}, // -1 never ends
                                           LoopCase{1, -1, 2, 1, 2, 1, 2}));

TEST(SceneTick, EndedSceneReportsNothingAndKeepsThePicture) {
  SceneRig rig;
  rig.Scene().LoopLength = 1;
  rig.Scene().LoopLimit = 0;
  rig.Prepare();
  rig.Tick();
  EXPECT_EQ(rig.RectReports, 1);
  rig.Scene().ScreenValid = false;
  rig.Tick();
  EXPECT_EQ(rig.RectReports, 1);
  EXPECT_FALSE(rig.Scene().ScreenValid);
}

// A sound schedule that records its calls and can misbehave.
struct FakeSounds : TSceneSounds {
  int *Calls;
  bool Throw = false, Reenter = false;
  explicit FakeSounds(int *calls) : Calls(calls) {}
  void Step(TKinetorama &scene) override {
    ++*Calls;
    if (Reenter)
      scene.NextTick();
    if (Throw)
      throw std::runtime_error("no device");
  }
};

struct SoundCase {
  const char *Name;
  bool PlaySound, Throw, Reenter;
  int Calls;
};

class SceneSoundStep : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SceneSoundStep, RunsOnlyWithSoundOnAndNeverStopsTheTick) {
  const SoundCase &c = GetParam();
  SceneRig rig;
  rig.Prepare();
  int calls = 0;
  auto sounds = std::make_unique<FakeSounds>(&calls);
  sounds->Throw = c.Throw;
  sounds->Reenter = c.Reenter;
  rig.Scene().Sounds = std::move(sounds);
  rig.Scene().PlaySound = c.PlaySound;
  rig.Tick(2);
  EXPECT_EQ(calls, c.Calls);
  EXPECT_EQ(rig.Scene().TickCount, 2); // a nested tick is a no-op
  EXPECT_EQ(rig.Scene().Tick, 3);
  EXPECT_FALSE(rig.Scene().InTick);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneSoundStep,
                         ::testing::Values(SoundCase{"Off", false, false, false, 0},
                                           SoundCase{"On", true, false, false, 2},
                                           SoundCase{"Failing", true, true, false, 2},
                                           SoundCase{"Reentering", true, false, true, 2}),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(SceneTick, SetInTickMakesTheCallANoOp) {
  SceneRig rig;
  rig.Prepare();
  rig.Scene().InTick = true;
  rig.Tick();
  EXPECT_EQ(rig.Scene().TickCount, 0);
  EXPECT_EQ(rig.RectReports, 0);
}

// --- Composition ---------------------------------------------------------------------

TEST(SceneTick, WithoutSpritesCopiesTheBackgroundOnce) {
  SceneRig rig;
  rig.Prepare();
  EXPECT_EQ(rig.At(5, 5), test::kBlack); // a window starts black
  rig.Tick();
  EXPECT_TRUE(rig.Rects.empty());
  EXPECT_TRUE(rig.Scene().ScreenValid);
  EXPECT_EQ(rig.At(5, 5), kWhite);
  EXPECT_EQ(rig.Run->Window().TickPixels, 200 * 100);
  rig.Tick();
  EXPECT_EQ(rig.Run->Window().TickPixels, 0);
}

TEST(SceneTick, FirstTickDrawsAndCommitsEverySprite) {
  SceneRig rig;
  TSprite &a = rig.Sprite(kRed);
  SceneRig::Pause(a, 10, 10);
  rig.Prepare();
  rig.Tick();
  // The empty ScreenRect of a sprite never drawn is collected and composes nothing.
  EXPECT_EQ(rig.Rects, (Rects{{}, {10, 10, 30, 30}}));
  EXPECT_TRUE(a.Drawn);
  EXPECT_EQ(a.ScreenRect, (TRect{10, 10, 30, 30}));
  EXPECT_EQ(rig.At(10, 10), kRed);
  EXPECT_EQ(rig.At(29, 29), kRed);
  EXPECT_EQ(rig.At(30, 30), kWhite);
  rig.Tick(); // standing still: nothing to do
  EXPECT_TRUE(rig.Rects.empty());
  EXPECT_FALSE(a.Drawn);
  EXPECT_EQ(rig.At(10, 10), kRed);
}

struct MoveCase {
  const char *Name;
  int32_t ToX, ToY;
  Rects Expected; // second tick
};

class SceneMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(SceneMove, RepaintsOldAndNewPlace) {
  const MoveCase &c = GetParam();
  SceneRig rig;
  TSprite &a = rig.Sprite(kRed);
  TMovingStep &at = SceneRig::Pause(a, 10, 10);
  rig.Prepare();
  rig.Tick();
  SceneRig::MoveTo(at, c.ToX, c.ToY);
  rig.Tick();
  EXPECT_EQ(rig.Rects, c.Expected);
  EXPECT_EQ(a.ScreenRect, (TRect{c.ToX, c.ToY, c.ToX + 20, c.ToY + 20}));
  EXPECT_EQ(rig.At(11, 11), kWhite);
  EXPECT_EQ(rig.At(c.ToX + 5, c.ToY + 5), kRed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneMove,
    ::testing::Values(MoveCase{"FewPixels", 14, 12, {{10, 10, 34, 32}}},
                      MoveCase{"AcrossTheScreen", 150, 60, {{10, 10, 30, 30}, {150, 60, 170, 80}}}),
    [](const auto &info) { return std::string(info.param.Name); });

// A jumps next to B, which touches C; C does not touch A. In the order A, C, B the
// first grow pass adds B only (C was tested before the rectangle reached it) and the
// second pass adds C; in the order A, B, C one pass takes both.
class SceneGrowOrder : public ::testing::TestWithParam<bool> {};

TEST_P(SceneGrowOrder, SecondPassTakesInEarlierSprites) {
  SceneRig rig;
  TSprite &a = rig.Sprite(kRed);
  TMovingStep &at = SceneRig::Pause(a, 0, 0);
  const bool cFirst = GetParam();
  TSprite &first = rig.Sprite(cFirst ? kBlue : kGreen);
  TSprite &second = rig.Sprite(cFirst ? kGreen : kBlue);
  TSprite &b = cFirst ? second : first;
  TSprite &c = cFirst ? first : second;
  SceneRig::Pause(b, 115, 40); // B green, overlaps A's new place
  SceneRig::Pause(c, 130, 40); // C blue, overlaps B only
  rig.Prepare();
  rig.Tick();
  SceneRig::MoveTo(at, 100, 40);
  rig.Tick();
  EXPECT_EQ(rig.Rects, (Rects{{0, 0, 20, 20}, {100, 40, 150, 60}}));
  EXPECT_TRUE(b.Drawn);
  EXPECT_TRUE(c.Drawn);
  EXPECT_EQ(rig.At(125, 50), kGreen); // B covers A; later sprites cover earlier ones
  EXPECT_EQ(rig.At(145, 50), kBlue);
  EXPECT_EQ(rig.At(105, 50), kRed);
  // Whichever covers the other at 130..135 follows the list order.
  EXPECT_EQ(rig.At(132, 50), cFirst ? kGreen : kBlue);
}

INSTANTIATE_TEST_SUITE_P(Orders, SceneGrowOrder, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "ACB" : "ABC"; });

TEST(SceneTick, SpritePastTheEdgeIsDrawnAndClipped) {
  SceneRig rig;
  TSprite &a = rig.Sprite(kRed);
  SceneRig::Pause(a, 190, 90);
  TSprite &b = rig.Sprite(kGreen);
  SceneRig::Pause(b, 250, 10); // wholly outside
  rig.Prepare();
  rig.Tick();
  EXPECT_EQ(rig.Rects, (Rects{{}, {190, 90, 210, 110}, {}, {250, 10, 270, 30}}));
  EXPECT_TRUE(a.Drawn);
  EXPECT_EQ(a.ScreenRect, (TRect{190, 90, 210, 110}));
  EXPECT_TRUE(b.Drawn);
  EXPECT_EQ(rig.At(199, 99), kRed);
  EXPECT_EQ(rig.At(189, 89), kWhite);
  // Only the visible part went to the window: the whole background, then 10 x 10.
  EXPECT_EQ(rig.Run->Window().TickPixels, 200 * 100 + 10 * 10);
}

TEST(SceneTick, RectanglesSharingAnEdgeStaySeparate) {
  SceneRig rig;
  SceneRig::Pause(rig.Sprite(kRed), 0, 0);
  SceneRig::Pause(rig.Sprite(kGreen), 20, 0);
  rig.Prepare();
  rig.Tick();
  EXPECT_EQ(rig.Rects, (Rects{{}, {0, 0, 20, 20}, {}, {20, 0, 40, 20}}));
  EXPECT_EQ(rig.At(19, 5), kRed);
  EXPECT_EQ(rig.At(20, 5), kGreen);
}

TEST(SceneTick, InvalidScreenShowsTheBareBackgroundUntilSpritesChange) {
  SceneRig rig;
  SceneRig::Pause(rig.Sprite(kRed), 10, 10);
  rig.Prepare();
  rig.Tick(2);
  EXPECT_EQ(rig.At(15, 15), kRed);
  rig.Scene().ScreenValid = false;
  rig.Tick();
  EXPECT_TRUE(rig.Rects.empty());
  EXPECT_EQ(rig.At(15, 15), kWhite); // the still sprite is not recomposed
  EXPECT_TRUE(rig.Scene().ScreenValid);
}

TEST(SceneTick, SpriteLeavingItsWindowIsRepaintedAwayAndHidden) {
  SceneRig rig;
  TSprite &a = rig.Sprite(kRed);
  SceneRig::Pause(a, 10, 10);
  SceneRig::ShowWindow(a, 1, 2);
  rig.Prepare();
  rig.Tick(2);
  EXPECT_EQ(rig.At(15, 15), kRed);
  rig.Tick(); // tick 3: outside the window
  EXPECT_TRUE(a.Hidden);
  EXPECT_FALSE(a.Drawn);
  EXPECT_EQ(rig.Rects, (Rects{{10, 10, 30, 30}})); // still collected: old and new place
  EXPECT_EQ(rig.At(15, 15), kWhite);
  rig.Tick();
  EXPECT_TRUE(rig.Rects.empty()); // a hidden sprite takes no part
}

TEST(SceneTick, LowResourcesSkipEveryRectangle) {
  SceneRig rig;
  TSprite &a = rig.Sprite(kRed);
  SceneRig::Pause(a, 10, 10);
  rig.Prepare();
  SetFreeResourcesProbe([] { return 10; }, [] { return 0u; });
  rig.Tick();
  SetFreeResourcesProbe([] { return 100; }, {});
  EXPECT_FALSE(a.Drawn);
  EXPECT_EQ(a.ScreenRect, TRect{});
  EXPECT_EQ(rig.At(15, 15), kWhite); // the background still came
  EXPECT_TRUE(rig.Scene().ScreenValid);
}

TEST(SceneTick, PreviewPictureTakesThePlaceOfTheWindow) {
  SceneRig rig;
  SceneRig::Pause(rig.Sprite(kRed), 10, 10);
  rig.Prepare();
  TBitmap preview;
  preview.SetSize(200, 100);
  rig.Scene().PreviewBitmap = &preview;
  rig.Tick();
  EXPECT_EQ(test::At(preview, 15, 15), kRed);
  EXPECT_EQ(rig.At(15, 15), test::kBlack); // the window got nothing
}

// --- Palette displays ----------------------------------------------------------------

struct PaletteModeOn {
  PaletteModeOn() { SetPaletteMode(true); }
  ~PaletteModeOn() { SetPaletteMode(false); }
};

TEST(SceneTickPalette, FirstRectanglePassesTheBackgroundPaletteOn) {
  PaletteModeOn on;
  SceneRig rig;
  SceneRig::Pause(rig.Sprite(kRed), 10, 10);
  rig.Prepare();
  EXPECT_TRUE(rig.Scene().BackgroundBitmap.PaletteChanged);
  EXPECT_TRUE(rig.Scene().ScreenBitmap.PaletteChanged);
  const std::vector<TColor> palette{kRed, kWhite, kBlue};
  rig.Scene().BackgroundBitmap.SetPalette(palette);
  rig.Tick();
  EXPECT_EQ(rig.Scene().ScreenBitmap.Palette(), palette);
  EXPECT_FALSE(rig.Scene().BackgroundBitmap.PaletteChanged);
  EXPECT_EQ(rig.At(15, 15), kRed);
}

TEST(SceneTickPalette, NoPaletteNoPassing) {
  PaletteModeOn on;
  SceneRig rig;
  SceneRig::Pause(rig.Sprite(kRed), 10, 10);
  rig.Prepare();
  rig.Tick();
  EXPECT_TRUE(rig.Scene().ScreenBitmap.Palette().empty());
  EXPECT_TRUE(rig.Scene().BackgroundBitmap.PaletteChanged); // kept: nothing was passed on
}

} // namespace
} // namespace vis
