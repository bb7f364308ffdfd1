// The scene's preparation after loading, its palette choice and its restart.
#include "engine/desktop_snapshot.h"
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/moving.h"
#include "engine/palette_mode.h"
#include "engine/shape_renderer.h"
#include "engine/sprite.h"
#include "images/canvas.h"

namespace vis {

namespace {

// Places the background picture on the painted background. The canvas keeps the clip
// region the shape left selected, so the picture stays inside the shape's inner area.
void PlaceBackgroundPicture(TCanvas &c, const TBitmap &picture, int32_t placement, int32_t w,
                            int32_t h) {
  const int32_t pw = picture.Width(), ph = picture.Height();
  switch (placement) {
  case 1: {
    const int32_t x = pw < w ? w / 2 - pw / 2 : 0;
    const int32_t y = ph < h ? h / 2 - ph / 2 : 0;
    c.Draw(x, y, picture);
    break;
  }
  case 2: {
    if (pw <= 0 || ph <= 0)
      return;
    const int64_t columns = w / pw + 1, rows = h / ph + 1;
    // Columns outer, rows inner; a tile wholly past the edge draws nothing, so the loops
    // end there.
    for (int64_t col = 0; col < columns && col * pw < w; ++col)
      for (int64_t row = 0; row < rows && row * ph < h; ++row)
        c.Draw(static_cast<int32_t>(col * pw), static_cast<int32_t>(row * ph), picture);
    break;
  }
  case 3:
    c.StretchDraw(TRect{0, 0, w, h}, picture);
    break;
  default:
    break;
  }
}

} // namespace

void TKinetorama::PrepareScene() {
  for (auto &sprite : Sprites)
    sprite->Moving().PrepareSteps(sprite.get());
  ScreenValid = false;
  BackgroundBitmap.SetSize(ScreenWidth, ScreenHeight);
  if (PaletteMode() && (BackgroundName.empty() || BackgroundMode == 1))
    ChoosePalette(BackgroundBitmap);

  if (BackgroundMode == 1) {
    if (DesktopSnapshot)
      DesktopSnapshot->Capture(BackgroundBitmap, ScreenWidth, ScreenHeight);
  } else if (BackgroundMode == 2) {
    TCanvas &c = BackgroundBitmap.Canvas();
    c.PenColor = BackgroundColor;
    c.PenWidth = 1;
    c.BrushColor = BackgroundColor;
    c.FillRect(TRect{0, 0, ScreenWidth, ScreenHeight});
    DrawShape(4, BackgroundBitmap, BackgroundGradientStyle, BackgroundFillColor2,
              BackgroundFillColor1, BackgroundGradientAngle, BackgroundBevelStyle,
              BackgroundBevelWidth, BackgroundBevelLightColor, BackgroundBevelShadowColor,
              BackgroundBorderWidth, BackgroundBorderColor, BackgroundCornerRadius);
    if (!BackgroundName.empty()) {
      // The palette comes along without touching the canvas, so the shape's clip holds.
      if (PaletteMode() && !BackgroundPicture.Palette().empty())
        BackgroundBitmap.SetPalette(BackgroundPicture.Palette());
      PlaceBackgroundPicture(BackgroundBitmap.Canvas(), BackgroundPicture, BackgroundPlacement,
                             ScreenWidth, ScreenHeight);
    }
  }

  if (PaletteMode()) {
    BackgroundBitmap.PaletteChanged = true;
    ScreenBitmap.PaletteChanged = true;
  }
}

void TKinetorama::ChoosePalette(TBitmap &target) {
  const TBitmap *source = nullptr;
  // First choice: an 8-bit picture frame whose prepared image carries a palette.
  for (auto &sprite : Sprites) {
    for (auto &frame : sprite->Frames()) {
      if (frame->Kind == fkPicture && frame->Picture &&
          frame->Picture->PixelFormat() == TPixelFormat::pf8bit && frame->Image &&
          !frame->Image->Palette().empty()) {
        source = frame->Picture.get();
        break;
      }
    }
    if (source)
      break;
  }
  // Otherwise any frame whose picture has a palette.
  if (!source) {
    for (auto &sprite : Sprites) {
      for (auto &frame : sprite->Frames()) {
        if (frame->Picture && !frame->Picture->Palette().empty()) {
          source = frame->Picture.get();
          break;
        }
      }
      if (source)
        break;
    }
  }
  if (source)
    target.SetPalette(source->Palette());
  target.PaletteChanged = true;
}

void TKinetorama::Restart() {
  NextAudioFile = 0;
  Tick = 1;
  for (auto &sprite : Sprites) {
    TMoving &m = sprite->Moving();
    m.StepTicks = 0;
    m.StepIndex = 0;
    m.StepDistance = 0;
    m.LastX -= 1; // the next evaluation then reports a change
    sprite->FrameTicks = 0;
    sprite->SetFrameIndex(0);
    for (auto &frame : sprite->Frames()) {
      frame->MediaCounter = 0;
      if (TAVIImage *clip = frame->AviMedia())
        clip->Player = nullptr;
      frame->Advance(1);
    }
  }
}

} // namespace vis
