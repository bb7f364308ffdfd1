// Effect sprites: the owner's frames and windows shared, a path of their own.
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/effect_sprite.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/motion/start_and_finish.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

// A scene with one sprite that has two frames, a window from tick 10 to 20 and one pause step. The
// scene is declared before the owner, so it is destroyed after the sprite built on it.
struct EffectRig {
  TKinetorama scene;
  std::unique_ptr<TSprite> owner = std::make_unique<TSprite>(scene);

  EffectRig() {
    owner->AddFrame().Width = 8;
    owner->AddFrame().Width = 9;
    auto w = std::make_unique<TStartAndFinish>();
    w->StartTick = 10;
    w->FinishTick = 20;
    owner->Windows().push_back(std::move(w));
    // Set on the owner so that a test can see the effect sprite's own flag stay false.
    owner->KeepMotion = true;
    owner->Moving().AddStepItem().Kind = skPause;
  }
};

TEST(EffectSprite, SharesTheOwnersFramesAndWindowsWithAPathOfItsOwn) {
  EffectRig rig;
  TEffectSprite effect(*rig.owner);
  EXPECT_EQ(effect.Owner, rig.owner.get());
  EXPECT_EQ(&effect.Frames(), &rig.owner->Frames());
  EXPECT_EQ(&effect.Windows(), &rig.owner->Windows());
  EXPECT_NE(&effect.Moving(), &rig.owner->Moving());
  EXPECT_TRUE(effect.Moving().Steps.empty());
  // The path must point back to the effect sprite; pointing to the owner would let the effect's
  // steps act on the wrong sprite.
  EXPECT_EQ(effect.Moving().Sprite, &effect);
  EXPECT_EQ(effect.Scene, &rig.scene);
  EXPECT_FALSE(effect.KeepMotion);
  // Its place in the frame sequence is its own.
  effect.SetFrameIndex(1);
  EXPECT_EQ(rig.owner->CurrentFrameIndex(), 0);
  EXPECT_EQ(effect.CurrentFrameIndex(), 1);
}

TEST(EffectSprite, FreeingItLeavesTheOwnersFramesAndWindows) {
  EffectRig rig;
  // The raw address is kept so that a frame freed and built anew would show, even with the same
  // width.
  TFrame *first = rig.owner->Frames()[0].get();
  auto effect = std::make_unique<TEffectSprite>(*rig.owner);
  effect.reset();
  ASSERT_EQ(rig.owner->Frames().size(), 2u);
  EXPECT_EQ(rig.owner->Frames()[0].get(), first);
  EXPECT_EQ(first->Width, 8);
  EXPECT_EQ(first->Sprite, rig.owner.get());
  ASSERT_EQ(rig.owner->Windows().size(), 1u);
  EXPECT_EQ(rig.owner->Windows()[0]->FinishTick, 20);
}

// The owner frees its frames before its path, which holds the effect sprites.
TEST(EffectSprite, OwnerFreedWithItsEffectSpritesInItsPath) {
  EffectRig rig;
  TMovingStep &step = rig.owner->Moving().AddStepItem();
  step.Kind = skScatter;
  for (int i = 0; i < 3; ++i)
    step.Effects.push_back(std::make_unique<TEffectSprite>(*rig.owner));
  rig.owner.reset();
  SUCCEED();
}

TEST(EffectSpriteVisibility, HiddenPastItsOwnersLastLoopWhateverItsOwnPathHolds) {
  // The hidden column follows the owner's limit: 1 loop done is past 0, 2 is not past 2, 3 is past
  // 2, and -1 sets no limit. The effect's own limit is chosen to disagree, as in the last row,
  // where 5 would still allow loop 3.
  const struct {
    int32_t ownerLastLoop, ownLastLoop, loopsDone;
    bool hidden;
  } cases[] = {{0, -1, 1, true}, {-1, 0, 1, false}, {2, 0, 2, false}, {2, 5, 3, true}};
  for (const auto &c : cases) {
    EffectRig rig;
    // Without windows the loop limit alone decides; the rig's window of ticks 10 to 20 could hide
    // the sprite by itself.
    rig.owner->Windows().clear();
    TEffectSprite effect(*rig.owner);
    rig.owner->Moving().LastLoop = c.ownerLastLoop;
    effect.Moving().LastLoop = c.ownLastLoop;
    rig.scene.LoopsDone = c.loopsDone;
    EXPECT_EQ(effect.CheckHidden(), c.hidden) << c.ownerLastLoop << " " << c.ownLastLoop;
  }
}

// Outside the owner's windows the effect sprite's own path is rewound; the owner's
// KeepMotion does not apply to it.
TEST(EffectSpriteVisibility, OwnersWindowsHideItAndItsOwnPathIsRewound) {
  EffectRig rig;
  TEffectSprite effect(*rig.owner);
  effect.Moving().AddStepItem().Kind = skPause;
  effect.Moving().AddStepItem().Kind = skLine;
  // Step 1 and frame 1 are both away from the start, so the rewind shows when they return to 0.
  effect.Moving().StepIndex = 1;
  effect.FrameIndex = 1;
  rig.owner->Moving().StepTicks = 6;
  // Tick 5 lies before the window of 10 to 20, and tick 15 further down lies inside it.
  rig.scene.Tick = 5;
  EXPECT_TRUE(effect.CheckHidden());
  EXPECT_EQ(effect.Moving().StepIndex, 0);
  EXPECT_EQ(effect.FrameIndex, 0);
  EXPECT_EQ(rig.owner->Moving().StepTicks, 6);
  rig.scene.Tick = 15;
  EXPECT_FALSE(effect.CheckHidden());
}

TEST(EffectSpriteChanged, OnItsScatterStepItAlwaysReportsAChange) {
  EffectRig rig;
  TEffectSprite effect(*rig.owner);
  effect.Moving().AddStepItem().Kind = skScatter;
  // Cleared first, so that a true answer cannot come from a flag left set.
  effect.Moving().Changed = false;
  EXPECT_TRUE(effect.CheckChanged(false));
  EXPECT_TRUE(effect.Moving().NeedsRedraw);
}

} // namespace
} // namespace vis
