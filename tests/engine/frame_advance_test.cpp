// Stepping animated frames: GIF sub-pictures against the tick rate, clip pictures
// against the millisecond clock.
#include "picture_test_util.h"
#include "sprite_test_util.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

using namespace vis::test;

struct GifTimingCase {
  const char *name;
  int32_t delay;         // hundredths of a second
  int32_t timerInterval; // milliseconds; 0: the frame has no sprite
  std::vector<bool> changes;
};

const GifTimingCase kGifTimingCases[] = {
    {"delay_10_interval_50", 10, 50, {false, true, false, true, false, true}},
    {"delay_0_interval_100", 0, 100, {true, true, true, true}},
    {"delay_25_interval_50",
     25,
     50,
     {false, false, false, false, true, false, false, false, false, true}},
    {"delay_2_counts_as_5", 2, 10, {false, false, false, false, true, false}},
    {"one_per_tick_exactly", 5, 50, {true, true, true}},
    {"delay_20_interval_100", 20, 100, {false, true, false, true}},
    {"without_sprite", 100, 0, {true, true, true}},
};

class FrameGifTiming : public ::testing::TestWithParam<GifTimingCase> {};

TEST_P(FrameGifTiming, NewSubPictureWhenItsDelayIsDue) {
  const GifTimingCase &c = GetParam();
  SpriteRig rig;
  rig.scene.TimerInterval = c.timerInterval;
  TFrame &f = rig.Frame(4, 4);
  if (c.timerInterval == 0)
    f.Sprite = nullptr;
  TGifFile &gif = AttachGif(f, 3, c.delay);
  int32_t shown = 1;
  for (size_t i = 0; i < c.changes.size(); ++i) {
    f.Advance(-1);
    EXPECT_EQ(f.PictureChanged, c.changes[i]) << "tick " << i;
    if (c.changes[i])
      shown = shown % 3 + 1;
    EXPECT_EQ(gif.LastRenderedIndex(), shown) << "tick " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Delays, FrameGifTiming, ::testing::ValuesIn(kGifTimingCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FrameGifAdvance, GivenSubPictureIsShownAtOnce) {
  SpriteRig rig;
  TFrame &f = rig.Frame(4, 4);
  TGifFile &gif = AttachGif(f, 3, 10);
  f.Advance(3);
  EXPECT_TRUE(f.PictureChanged);
  EXPECT_EQ(gif.LastRenderedIndex(), 3);
  EXPECT_EQ(At(*f.Image, 0, 0), kBlue); // sub-picture 3 is blue
  f.Advance(1);
  EXPECT_EQ(At(*f.Image, 0, 0), kRed);
}

TEST(FrameGifAdvance, SinglePictureAndStillFramesNeverChange) {
  SpriteRig rig;
  TFrame &single = rig.Frame(4, 4);
  AttachGif(single, 1, 10);
  TFrame &still = rig.Frame(4, 4);
  for (TFrame *f : {&single, &still}) {
    f->PictureChanged = true;
    f->Advance(-1);
    EXPECT_FALSE(f->PictureChanged);
    f->Advance(1);
    EXPECT_FALSE(f->PictureChanged);
  }
  // A media object without the flag that says so is not touched.
  TFrame &unflagged = rig.Frame(4, 4);
  TGifFile &gif = AttachGif(unflagged, 3, 10);
  unflagged.HasMedia = false;
  unflagged.Advance(2);
  EXPECT_EQ(gif.LastRenderedIndex(), 1);
}

class FrameClipTiming : public ClipFixture {
protected:
  // The rig's sprite with `frames` frames, the first one showing a 20 fps clip of 15
  // pictures opened at time 0.
  TAVIImage &Clip(int frames) {
    TFrame &f = rig_.Frame(4, 4);
    for (int i = 1; i < frames; ++i)
      rig_.Frame(4, 4);
    TAVIImage &clip = AttachClip(f);
    frame_ = &f;
    return clip;
  }
  SpriteRig rig_;
  TFrame *frame_ = nullptr;
};

struct ClipTimingCase {
  const char *name;
  int32_t current;  // picture shown before
  uint32_t elapsed; // since the clip's start
  int frames;       // of the sprite
  int32_t shown;    // picture shown after
  bool changed, endMark;
};

// 20 pictures per second: T = round(elapsed / 50).
const ClipTimingCase kClipTimingCases[] = {
    {"on_time", 5, 250, 1, 5, false, false},
    {"next_due", 5, 300, 1, 6, true, false},
    {"jumps_ahead", 3, 500, 1, 10, true, false},
    {"half_rounds_to_even", 3, 225, 1, 4, true, false}, // 4.5 -> 4
    {"clock_at_start", 3, 0, 1, 4, true, false},        // T 0: next picture
    {"last_picture", 13, 700, 1, 14, true, false},
    // Streams count from picture 0, so picture 15 of 15 lies past the end: the fetch
    // itself shows picture 1 and marks the end.
    {"picture_number_of_the_length", 13, 750, 1, 1, true, true},
    {"past_the_end_one_frame", 14, 1000, 1, 1, false, true},
    {"past_the_end_several_frames", 14, 1000, 2, 14, false, true},
    {"past_the_end_at_picture_1", 1, 1000, 2, 1, false, false},
};

class FrameClipTable : public FrameClipTiming,
                       public ::testing::WithParamInterface<ClipTimingCase> {};

TEST_P(FrameClipTable, PictureOfTheMomentAndEndMark) {
  const ClipTimingCase &c = GetParam();
  TAVIImage &clip = Clip(c.frames);
  clip.GetFrame(c.current, *frame_->Image);
  clip.EndReached = true; // cleared by every advance
  now_ = c.elapsed;
  frame_->Advance(-1);
  EXPECT_EQ(clip.CurrentFrame, c.shown);
  EXPECT_EQ(ClipPictureOf(*frame_->Image), c.shown);
  EXPECT_EQ(frame_->PictureChanged, c.changed);
  EXPECT_EQ(clip.EndReached, c.endMark);
  EXPECT_EQ(frame_->Image->PixelFormat(), TPixelFormat::pf24bit);
}

INSTANTIATE_TEST_SUITE_P(Moments, FrameClipTable, ::testing::ValuesIn(kClipTimingCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The clip runs past its end: picture 1 with the end mark, then picture 1 again, which
// restarts the clip's clock, then the clip plays on from there.
TEST_F(FrameClipTiming, ClipPastItsEndStartsOverAndRestartsItsClock) {
  TAVIImage &clip = Clip(1);
  clip.GetFrame(14, *frame_->Image);
  now_ = 1000;
  frame_->Advance(-1);
  EXPECT_TRUE(clip.EndReached);
  EXPECT_EQ(clip.CurrentFrame, 1);
  now_ = 1050;
  frame_->Advance(-1);
  EXPECT_FALSE(clip.EndReached);
  EXPECT_FALSE(frame_->PictureChanged);
  EXPECT_EQ(clip.CurrentFrame, 1);
  EXPECT_EQ(clip.StartTick, 1050u);
  now_ = 1100; // T 1: picture 1 is the picture of this moment
  frame_->Advance(-1);
  EXPECT_FALSE(frame_->PictureChanged);
  EXPECT_EQ(clip.CurrentFrame, 1);
  now_ = 1150;
  frame_->Advance(-1);
  EXPECT_TRUE(frame_->PictureChanged);
  EXPECT_EQ(clip.CurrentFrame, 2);
}

TEST_F(FrameClipTiming, ClipWithoutRateShowsItsNextPictureEveryTime) {
  FakeClipSource::info.Rate = 0;
  TAVIImage &clip = Clip(1);
  ASSERT_EQ(clip.FramesPerSecond, 0);
  for (int32_t expected : {2, 3, 4}) {
    frame_->Advance(-1);
    EXPECT_TRUE(frame_->PictureChanged);
    EXPECT_EQ(clip.CurrentFrame, expected);
  }
}

TEST_F(FrameClipTiming, GivenPictureIsShownAndClearsTheEndMark) {
  TAVIImage &clip = Clip(1);
  clip.GetFrame(9, *frame_->Image);
  clip.EndReached = true;
  frame_->Advance(1);
  EXPECT_TRUE(frame_->PictureChanged);
  EXPECT_FALSE(clip.EndReached);
  EXPECT_EQ(ClipPictureOf(*frame_->Image), 1);
  frame_->Advance(20); // past the end: picture 1; the mark is cleared once more
  EXPECT_FALSE(clip.EndReached);
  EXPECT_EQ(clip.CurrentFrame, 1);
}

TEST_F(FrameClipTiming, ClosedClipShowsNothingNew) {
  TAVIImage &clip = Clip(1);
  clip.Close();
  now_ = 300;
  frame_->Advance(-1);
  EXPECT_EQ(ClipPictureOf(*frame_->Image), 1);
  EXPECT_EQ(frame_->Image->PixelFormat(), TPixelFormat::pf24bit);
}

} // namespace
} // namespace vis
