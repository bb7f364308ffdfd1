// A sprite's bounds, frame sequence, change state and drawing bookkeeping.
#include "picture_test_util.h"
#include "sprite_test_util.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

using namespace vis::test;

// Each case is placed at (10, 20), and expected holds left, top, right and bottom. The far edges
// are the position plus the scaled size: 100 x 50 at 1.5 and 0.5 gives 10 + 150 = 160 and 20 + 25
// = 45.
struct BoundsCase {
  const char *name;
  int32_t frameW, frameH; // 0: no frames
  double scaleX, scaleY;
  TRect expected;
};

// In the last case there is no frame at all, and the rectangle is then one pixel square: the scale
// of 3 does not enlarge it.
const BoundsCase kBoundsCases[] = {
    {"scaled", 100, 50, 1.5, 0.5, {10, 20, 160, 45}},
    {"unscaled", 100, 50, 1, 1, {10, 20, 110, 70}},
    {"halves_to_even_down", 5, 5, 0.5, 0.5, {10, 20, 12, 22}}, // 2.5 -> 2
    {"halves_to_even_up", 7, 7, 0.5, 0.5, {10, 20, 14, 24}},   // 3.5 -> 4
    {"no_frames", 0, 0, 3, 3, {10, 20, 11, 21}},
};

class SpriteBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(SpriteBounds, FrameSizeTimesScaleAtThePathPosition) {
  const BoundsCase &c = GetParam();
  SpriteRig rig;
  if (c.frameW > 0)
    rig.Frame(c.frameW, c.frameH);
  rig.Pause(10, 20, c.scaleX, c.scaleY);
  EXPECT_EQ(rig.sprite.GetBounds(), c.expected);
  // Looking does not commit the tick.
  EXPECT_EQ(rig.moving.StepTicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteBounds, ::testing::ValuesIn(kBoundsCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Reading and setting treat a bad index differently. With three frames, a stored 7 or -1 reads as
// the last frame, 2, while SetFrameIndex stores 0 for 3 or -1. With no frames there is no valid
// index, and reading gives -1.
TEST(SpriteFrameIndex, OutOfRangeIndicesFallBack) {
  SpriteRig rig;
  EXPECT_EQ(rig.sprite.CurrentFrameIndex(), -1);
  for (int i = 0; i < 3; ++i)
    rig.Frame();
  const struct { int32_t frameIndex, current; } current[] = {{0, 0}, {2, 2}, {7, 2}, {-1, 2}};
  for (const auto &c : current) {
    // The field is written directly because SetFrameIndex would replace a bad value before
    // CurrentFrameIndex could see it.
    rig.sprite.FrameIndex = c.frameIndex;
    EXPECT_EQ(rig.sprite.CurrentFrameIndex(), c.current) << c.frameIndex;
  }
  const struct { int32_t set, frameIndex; } set[] = {{1, 1}, {2, 2}, {3, 0}, {-1, 0}};
  for (const auto &c : set) {
    rig.sprite.SetFrameIndex(c.set);
    EXPECT_EQ(rig.sprite.FrameIndex, c.frameIndex) << c.set;
  }
}

struct StillCase {
  const char *name;
  int32_t duration;
  std::vector<int32_t> indices; // current frame after each AdvanceFrame
};

// The index is read after the call, so a duration of 4 shows frame 0 for three entries and leaves
// it on the fourth call. Calls 4 to 7 then give 1, calls 8 to 11 give 2, and call 12 wraps to 0.
// Durations of 0 and below act like 1 and change the frame on every call.
const StillCase kStillCases[] = {
    {"duration_4", 4, {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0}},
    {"duration_1", 1, {1, 2, 0, 1}},
    {"duration_0", 0, {1, 2, 0, 1}},
    {"negative", -3, {1, 2, 0}},
};

class SpriteStillFrames : public ::testing::TestWithParam<StillCase> {};

TEST_P(SpriteStillFrames, EachShownForItsDurationThenTheSequenceWraps) {
  const StillCase &c = GetParam();
  SpriteRig rig;
  for (int i = 0; i < 3; ++i)
    rig.Frame(10, 10, c.duration);
  for (size_t i = 0; i < c.indices.size(); ++i) {
    // The result stays false even on the calls that move to another frame; for still frames only
    // the index shows the change.
    EXPECT_FALSE(rig.sprite.AdvanceFrame()) << "call " << i;
    EXPECT_EQ(rig.sprite.CurrentFrameIndex(), c.indices[i]) << "call " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(StillDurations, SpriteStillFrames, ::testing::ValuesIn(kStillCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The tick counter must not run while there is nothing to show, or the first frame added later
// would start with part of its duration used up.
TEST(SpriteFrames, WithoutFramesNothingAdvances) {
  SpriteRig rig;
  EXPECT_FALSE(rig.sprite.AdvanceFrame());
  EXPECT_EQ(rig.sprite.FrameTicks, 0);
}

TEST(SpriteFrames, GifFrameStaysUntilItsAnimationWraps) {
  SpriteRig rig;
  TFrame &first = rig.Frame(4, 4, 1);
  TGifFile &gif = AttachGif(first, 3, 10);
  rig.Frame(4, 4, 1);
  // A still frame with a duration of 1 would be left on the first call. The GIF holds its frame
  // for as long as its end has not been reached, whatever Duration says.
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(rig.sprite.AdvanceFrame());
    EXPECT_EQ(rig.sprite.CurrentFrameIndex(), 0);
  }
  // The end of the animation is set up by hand: last sub-image current, end flag raised.
  // FrameTicks gets a value other than 0 so that its reset on the frame change can be seen.
  gif.SetCurrentIndex(3);
  gif.SetEndReached(true);
  rig.sprite.FrameTicks = 2;
  EXPECT_TRUE(rig.sprite.AdvanceFrame());
  EXPECT_EQ(rig.sprite.CurrentFrameIndex(), 1);
  EXPECT_EQ(rig.sprite.FrameTicks, 0);
  // The end flag has to be cleared on leaving; otherwise the frame would be left at once when the
  // sequence comes round to it again.
  EXPECT_FALSE(gif.EndReached());
  EXPECT_EQ(gif.CurrentIndex(), 1); // starts over when next advanced
}

// The fixture's clock stays at 0 in these tests, so no clip runs on by time and its end is raised
// by hand.
class SpriteClipFrames : public ClipFixture {};

// Does nothing when called; the tests need only a non-null player whose address can be compared.
class TSilentPlayer : public TMediaPlayerIface {
public:
  void SetFileName(const std::string &) override {}
  void Open() override {}
  void Play() override {}
};

TEST_F(SpriteClipFrames, ClipFrameStaysUntilTheClipEnds) {
  SpriteRig rig;
  TAVIImage &clip = AttachClip(rig.Frame(4, 4, 1));
  rig.Frame(4, 4, 1);
  for (int i = 0; i < 5; ++i)
    EXPECT_FALSE(rig.sprite.AdvanceFrame());
  EXPECT_EQ(rig.sprite.CurrentFrameIndex(), 0);
  // EndReached plays the part here that the wrapped animation plays for a GIF: it releases the
  // frame, makes AdvanceFrame return true and is cleared on the way.
  clip.EndReached = true;
  EXPECT_TRUE(rig.sprite.AdvanceFrame());
  EXPECT_EQ(rig.sprite.CurrentFrameIndex(), 1);
  EXPECT_FALSE(clip.EndReached);
}

TEST_F(SpriteClipFrames, ClipThatBecomesCurrentShowsItsFirstPictureWithoutItsSound) {
  SpriteRig rig;
  rig.Frame(4, 4, 1);
  TFrame &second = rig.Frame(4, 4, 1);
  TAVIImage &clip = AttachClip(second); // at picture 1: the next fetch restarts the clip
  // A stale end flag on the frame about to be shown must be dropped when it becomes current, or
  // the clip would be skipped after one call.
  clip.EndReached = true;
  TSilentPlayer player;
  clip.Player = &player;
  EXPECT_FALSE(rig.sprite.AdvanceFrame()); // a still frame moving on reports no change
  EXPECT_EQ(rig.sprite.CurrentFrameIndex(), 1);
  EXPECT_EQ(ClipPictureOf(*second.Image), 1);
  EXPECT_EQ(clip.CurrentFrame, 1);
  // The same player must still be attached once the first picture has been fetched, so silencing
  // that fetch may not cost the clip its player.
  EXPECT_EQ(clip.Player, &player);
  EXPECT_FALSE(clip.EndReached);
}

// Without steps the answer is false. Step 0 is a pause and step 1 has the kind under test, so an
// index of 5 falls back to the pause and gives false even for the effect kinds.
TEST(SpriteEffectCarrier, CurrentStepOfAnEffectKind) {
  const struct {
    int32_t kind;
    bool carrier;
  } cases[] = {{skBounce, false}, {skLine, false},  {skPause, false},
               {skScatter, true}, {skStream, true}, {skBurst, true}};
  for (const auto &c : cases) {
    SpriteRig rig;
    EXPECT_FALSE(rig.sprite.IsEffectCarrier());
    rig.Pause(0, 0);
    rig.moving.AddStepItem().Kind = c.kind;
    rig.moving.StepIndex = 1;
    EXPECT_EQ(rig.sprite.IsEffectCarrier(), c.carrier) << c.kind;
    rig.moving.StepIndex = 5; // out of range: the first step
    EXPECT_FALSE(rig.sprite.IsEffectCarrier());
  }
}

TEST(SpriteChanged, PeekReportsTheRedrawRequestOnly) {
  SpriteRig rig;
  // Both flags are raised so that the false results can come only from the missing frames.
  rig.moving.Changed = true;
  rig.moving.NeedsRedraw = true;
  EXPECT_FALSE(rig.sprite.CheckChanged(true)); // no frames: never changed
  EXPECT_FALSE(rig.sprite.CheckChanged(false));
  rig.Frame();
  // From here the two flags are set against each other: a peek follows NeedsRedraw and ignores
  // Changed, in both directions.
  rig.moving.Changed = false;
  EXPECT_TRUE(rig.sprite.CheckChanged(true));
  rig.moving.NeedsRedraw = false;
  rig.moving.Changed = true;
  EXPECT_FALSE(rig.sprite.CheckChanged(true));
}

// Each row raises at most one cause, which shows that any of the three is enough alone. The result
// is also stored in NeedsRedraw, where a later peek finds it.
TEST(SpriteChanged, MotionChangeOrEffectStepOrNewPictureSetTheRedrawRequest) {
  const struct {
    const char *name;
    bool changed, carrier, picture, result;
  } cases[] = {{"nothing", false, false, false, false},
               {"moved", true, false, false, true},
               {"carrier", false, true, false, true},
               {"picture", false, false, true, true}};
  for (const auto &c : cases) {
    SpriteRig rig;
    TFrame &f = rig.Frame();
    rig.Pause(0, 0).Kind = c.carrier ? skScatter : skPause;
    rig.moving.Changed = c.changed;
    rig.moving.NeedsRedraw = false;
    f.PictureChanged = c.picture; // a still frame keeps the flag as it is
    EXPECT_EQ(rig.sprite.CheckChanged(false), c.result) << c.name;
    EXPECT_EQ(rig.moving.NeedsRedraw, c.result) << c.name;
  }
}

TEST(SpriteChanged, AnimatedFramesAdvanceByTimeUnlessTheSpriteIsHidden) {
  SpriteRig rig;
  rig.scene.TimerInterval = 100; // delay 10: one sub-picture per tick
  TFrame &f = rig.Frame(4, 4);
  TGifFile &gif = AttachGif(f, 3, 10);
  rig.moving.Changed = false;
  EXPECT_TRUE(rig.sprite.CheckChanged(false));
  EXPECT_TRUE(f.PictureChanged);
  EXPECT_EQ(gif.LastRenderedIndex(), 2);
  rig.sprite.Hidden = true;
  // With the request cleared, the second true has to be worked out anew and cannot be left over
  // from the first call.
  rig.moving.NeedsRedraw = false;
  EXPECT_TRUE(rig.sprite.CheckChanged(false)); // the flag of the last advance still stands
  EXPECT_EQ(gif.LastRenderedIndex(), 2);
}

// The tick clears Drawn and OldRectCovered; whichever of Draw and a covering
// rectangle comes second commits the rectangle.
TEST(SpriteScreenRect, CommittedOnceDrawnAndCovered) {
  // Both orders must end with the same rectangle, 10 x 10 at (5, 5). Until the second of the two
  // events the screen rectangle stays empty.
  for (bool coverFirst : {false, true}) {
    SpriteRig rig;
    rig.Frame(10, 10);
    rig.Pause(5, 5);
    TBitmap target;
    target.SetSize(50, 50);
    if (coverFirst) {
      rig.sprite.SetOldRectCovered(true);
      EXPECT_EQ(rig.sprite.GetScreenRect(), TRect{});
      rig.sprite.Draw(target);
    } else {
      rig.sprite.Draw(target);
      EXPECT_EQ(rig.sprite.GetScreenRect(), TRect{});
      // Reporting that the old rectangle is not covered commits nothing, even though the sprite
      // has been drawn.
      rig.sprite.SetOldRectCovered(false);
      EXPECT_EQ(rig.sprite.GetScreenRect(), TRect{});
      rig.sprite.SetOldRectCovered(true);
    }
    EXPECT_TRUE(rig.sprite.Drawn);
    EXPECT_EQ(rig.sprite.GetScreenRect(), (TRect{5, 5, 15, 15})) << coverFirst;
  }
}

TEST(SpriteDraw, PaintsTheCurrentFrameAtItsBoundsWithTheScale) {
  SpriteRig rig;
  rig.scene.ScreenWidth = rig.scene.ScreenHeight = 50;
  TFrame &f = rig.Frame(2, 2);
  f.Picture->SetSize(2, 2);
  for (uint32_t &p : f.Picture->Pixels())
    p = ToPixel(kRed);
  // Draw paints from the frame's Image, so it is rebuilt after the pixels of Picture have been
  // changed.
  f.RebuildImage();
  rig.Pause(10, 20, 3, 2);
  auto target = Filled(50, 50, kWhite);
  rig.sprite.Draw(*target);
  // The 2 x 2 picture scaled by 3 and 2 covers 6 x 4 pixels. Right and bottom are exclusive: (15,
  // 23) is the last red pixel, while x = 16 and y = 24 are already white.
  EXPECT_EQ(rig.sprite.DrawRect, (TRect{10, 20, 16, 24}));
  EXPECT_EQ(At(*target, 10, 20), kRed);
  EXPECT_EQ(At(*target, 15, 23), kRed);
  EXPECT_EQ(At(*target, 16, 23), kWhite);
  EXPECT_EQ(At(*target, 15, 24), kWhite);
  EXPECT_EQ(At(*target, 9, 20), kWhite);
}

// The visibility test of Draw reports a hiding pause, so the sprite becomes hidden
// before it counts as drawn.
TEST(SpriteDraw, HidingPauseHidesTheSpriteWithoutDrawingOrCommitting) {
  SpriteRig rig;
  rig.Frame(10, 10);
  rig.Pause(5, 5, 1, 1, true);
  // Covering comes first, so Draw would commit the rectangle at once if the sprite counted as
  // drawn. The empty screen rectangle below shows that it did not.
  rig.sprite.SetOldRectCovered(true);
  auto target = Filled(50, 50, kWhite);
  rig.sprite.Draw(*target);
  EXPECT_TRUE(rig.sprite.Hidden);
  EXPECT_FALSE(rig.sprite.Drawn);
  EXPECT_EQ(rig.sprite.DrawRect, (TRect{5, 5, 15, 15}));
  EXPECT_EQ(rig.sprite.GetScreenRect(), TRect{});
  EXPECT_EQ(At(*target, 5, 5), kWhite);
}

TEST(SpriteDraw, HiddenSpriteOnlyTakesItsRectangle) {
  SpriteRig rig;
  rig.Frame(10, 10);
  rig.Pause(5, 5);
  rig.sprite.Hidden = true;
  // CheckHidden moves LastX when visibility differs from the Hidden flag. This sprite would be
  // visible, so an unchanged LastX proves that Draw did not call it.
  const int32_t lastX = rig.moving.LastX;
  TBitmap target;
  target.SetSize(20, 20);
  rig.sprite.Draw(target);
  EXPECT_EQ(rig.sprite.DrawRect, (TRect{5, 5, 15, 15}));
  EXPECT_FALSE(rig.sprite.Drawn);
  EXPECT_TRUE(rig.sprite.Hidden);     // only the visibility check clears it
  EXPECT_EQ(rig.moving.LastX, lastX); // and it was not asked
}

// There is nothing to paint, yet Drawn is set and DrawRect takes the one-pixel bounds, so a
// missing frame does not leave the sprite undrawn for the tick.
TEST(SpriteDraw, SpriteWithoutFramesCountsAsDrawn) {
  SpriteRig rig;
  rig.Pause(5, 5);
  TBitmap target;
  target.SetSize(20, 20);
  rig.sprite.Draw(target);
  EXPECT_TRUE(rig.sprite.Drawn);
  EXPECT_EQ(rig.sprite.DrawRect, (TRect{5, 5, 6, 6}));
}

} // namespace
} // namespace vis
