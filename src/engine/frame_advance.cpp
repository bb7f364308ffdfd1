// Stepping the GIF and AVI sources of animated frames, by time or to a given picture.
#include "base/rounding.h"
#include "engine/frame.h"
#include "engine/frame_media_clock.h"
#include "engine/kinetorama.h"
#include "engine/sprite.h"

namespace vis {

namespace {
// GIF delays below this many hundredths of a second count as this.
constexpr int32_t kShortestGifDelay = 5;
} // namespace

void TFrame::Advance(int32_t index) {
  PictureChanged = false;
  if (!HasMedia)
    return;
  if (MediaFormat == mfGif) {
    if (TGifFile *gif = GifMedia())
      AdvanceGif(*gif, index);
  } else if (MediaFormat == mfAvi) {
    if (TAVIImage *clip = AviMedia())
      AdvanceAvi(*clip, index);
  }
}

void TFrame::AdvanceGif(TGifFile &gif, int32_t index) {
  if (gif.SubImageCount() < 2)
    return;
  try {
    Image->Restore();
    if (index != -1) {
      gif.GetFrame(index, *Image);
      PictureChanged = true;
      return;
    }
    int32_t d = gif.Delay(gif.LastRenderedIndex());
    if (d < kShortestGifDelay)
      d = kShortestGifDelay;
    const TKinetorama *scene = Sprite ? Sprite->Scene : nullptr;
    if (scene && scene->TimerInterval > 0) {
      // Sub-pictures per tick.
      const double r = (100.0 / d) / (1000.0 / scene->TimerInterval);
      if (r > 1) {
        gif.NextFrame(*Image);
        PictureChanged = true;
        return;
      }
      if (r > 0) {
        ++MediaCounter;
        if (MediaCounter >= RoundHalfEven(1 / r)) {
          gif.NextFrame(*Image);
          PictureChanged = true;
          MediaCounter = 0;
        }
        return;
      }
    }
    gif.NextFrame(*Image);
    PictureChanged = true;
  } catch (const std::exception &) {
    try {
      Image->Store();
    } catch (const std::exception &) {
    }
  }
}

void TFrame::AdvanceAvi(TAVIImage &clip, int32_t index) {
  try {
    Image->Restore();
    clip.EndReached = false;
    if (index != -1) {
      clip.GetFrame(index, *Image);
      PictureChanged = true;
      clip.EndReached = false;
    } else if (clip.FramesPerSecond <= 0) {
      clip.NextFrame(*Image);
      PictureChanged = true;
    } else {
      const uint32_t elapsed = FrameMediaNow() - clip.StartTick;
      const int32_t t = RoundHalfEven(elapsed / (1000.0 / clip.FramesPerSecond));
      if (t == clip.CurrentFrame) {
        // the picture of this moment is shown already
      } else if (t <= 1) {
        clip.NextFrame(*Image);
        PictureChanged = true;
      } else if (t > clip.Length) {
        if (clip.CurrentFrame == 1) {
          clip.GetFrame(1, *Image); // restarts the clip's clock and sound
        } else {
          clip.EndReached = true;
          // A sprite with several frames moves on to its next frame instead.
          if (!Sprite || Sprite->Frames().size() <= 1)
            clip.GetFrame(1, *Image);
        }
      } else {
        clip.GetFrame(t, *Image);
        PictureChanged = true;
      }
    }
  } catch (const std::exception &) {
  }
  try {
    Image->SetPixelFormat(TPixelFormat::pf24bit);
    Image->Store();
  } catch (const std::exception &) {
  }
}

} // namespace vis
