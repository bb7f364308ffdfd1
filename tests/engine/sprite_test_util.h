// Shared pieces of the sprite and frame tests: a scene with one sprite, animated
// sources made by hand (GIF files written with giflib, clips from a fake reader) and
// a millisecond clock that only moves when told to.
#pragma once
#include "engine/frame.h"
#include "engine/frame_media_clock.h"
#include "engine/kinetorama.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/sprite.h"
#include "images/avi_image.h"
#include "images/avi_source.h"
#include "images/gif_file.h"
#include "images/media_player_iface.h"
#include "support/gif_encode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <gif_lib.h>

namespace vis::test {

// A GIF of `count` sub-images of w x h, sub-image n in palette colour n (index 0 is
// black, then red, green, blue, white), each with the given delay.
inline std::vector<uint8_t> SolidGif(int count, int delay, int w = 4, int h = 4) {
  std::vector<GifFrameSetup> images;
  for (int n = 1; n <= count; ++n)
    images.push_back({.width = w,
                      .height = h,
                      .indices = std::vector<uint8_t>(static_cast<size_t>(w) * h, n % 5),
                      .control = true,
                      .delay = delay,
                      .disposal = DISPOSAL_UNSPECIFIED});
  return EncodeGif(w, h, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xFFFF00, 0, 0},
                   images);
}

// Gives a frame a GIF source, its first sub-image shown in Picture and Image.
inline TGifFile &AttachGif(TFrame &frame, int count, int delay) {
  auto gif = std::make_unique<TGifFile>();
  gif->LoadFromBytes(SolidGif(count, delay));
  gif->GetFrame(1, *frame.Picture);
  TGifFile &ref = *gif;
  frame.Media = std::move(gif);
  frame.HasMedia = true;
  frame.MediaFormat = mfGif;
  frame.Width = frame.Picture->Width();
  frame.Height = frame.Picture->Height();
  frame.RebuildImage();
  return ref;
}

// A clip reader whose numbers the test sets; frame n reads as a 4 x 4 picture whose
// first pixel holds n.
class FakeClipSource : public TAviSource {
public:
  static inline TAviStreamInfo info{true, 0, 15, 20, 1, 0};
  const TAviStreamInfo &Info() const override { return info; }
  void ReadFrame(int32_t index, TBitmap &bitmap) override {
    bitmap.SetSize(4, 4);
    bitmap.Scanline(0)[0] = static_cast<uint32_t>(index);
  }
  static std::unique_ptr<TAviSource> Open(const std::string &) {
    return std::make_unique<FakeClipSource>();
  }
};

// The first pixel of a picture fetched from a FakeClipSource: the clip's frame number.
inline int32_t ClipPictureOf(const TBitmap &b) {
  return b.Empty() ? -1 : static_cast<int32_t>(b.Scanline(0)[0]);
}

// A fixture with the fake clip reader and a test clock behind the frame-media clock.
class ClipFixture : public ::testing::Test {
protected:
  void SetUp() override {
    previous_ = AviSourceFactory();
    RegisterAviSourceFactory(&FakeClipSource::Open);
    FakeClipSource::info = {true, 0, 15, 20, 1, 0};
    SetFrameMediaClock([this] { return now_; });
  }
  void TearDown() override {
    SetFrameMediaClock(nullptr);
    RegisterAviSourceFactory(previous_);
  }

  // Gives a frame a clip opened at the current time, frame 1 shown in Picture and Image.
  TAVIImage &AttachClip(TFrame &frame) {
    auto clip = std::make_unique<TAVIImage>([this] { return now_; }, nullptr);
    clip->Open("clip.avi");
    clip->GetFrame(1, *frame.Picture);
    TAVIImage &ref = *clip;
    frame.Media = std::move(clip);
    frame.HasMedia = true;
    frame.MediaFormat = mfAvi;
    frame.Width = frame.Height = 4;
    frame.RebuildImage();
    return ref;
  }

  uint32_t now_ = 0;
  TAviSourceFactory previous_ = nullptr;
};

// A scene with one sprite; steps and frames are added by hand.
struct SpriteRig {
  TKinetorama scene;
  TSprite sprite{scene};
  TMoving &moving = sprite.Moving();

  SpriteRig() { moving.PixelCoords = true; }

  TFrame &Frame(int32_t width = 10, int32_t height = 10, int32_t duration = 4) {
    TFrame &f = sprite.AddFrame();
    f.Width = width;
    f.Height = height;
    f.Duration = duration;
    return f;
  }

  // A pause standing at (x, y) for ever, with constant scale factors.
  TMovingStep &Pause(int32_t x, int32_t y, double scaleX = 1, double scaleY = 1,
                     bool hide = false) {
    TMovingStep &s = moving.AddStepItem();
    s.Kind = skPause;
    s.OriginX = x;
    s.OriginY = y;
    s.ScaleXStart = s.ScaleXEnd = scaleX;
    s.ScaleYStart = s.ScaleYEnd = scaleY;
    s.Duration = -1;
    s.HideSprite = hide;
    return s;
  }
};

} // namespace vis::test
