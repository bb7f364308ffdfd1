// Drawing a frame into the screen picture, and re-rendering text and shape frames.
#include "engine/frame.h"
#include "engine/frame_params.h"
#include "engine/frame_renderer_setup.h"
#include "engine/palette_mode.h"
#include "engine/scaled_size.h"
#include "engine/shape_frame_render.h"
#include "images/canvas.h"

#include <algorithm>

namespace vis {

namespace {
// Frames drawn by a scene need their renderers from the first load on.
const bool kRenderersInstalled = (InstallFrameRenderers(), true);

// Image becomes a copy of Picture: size, palette on palette displays, pixels.
void CopyPicture(TMinGDIBitmap &image, TMinGDIBitmap &picture) {
  picture.Restore();
  image.SetSize(picture.Width(), picture.Height());
  if (PaletteMode() && !picture.Palette().empty())
    image.SetPalette(picture.Palette());
  image.Canvas().Draw(0, 0, picture);
  image.SetModified(true);
}

// The key pixel's colour as a picture of the target's pixel format holds it: the image
// drawn onto a picture reaching to the key pixel, which is read back. A key pixel
// beyond the image reads a pixel where nothing was drawn; the picture only has to
// reach one pixel past the image for that.
TColor KeyColourIn(TBitmap &target, TMinGDIBitmap &image, int32_t keyX, int32_t keyY) {
  const int32_t x = std::min(keyX, image.Width());
  const int32_t y = std::min(keyY, image.Height());
  TBitmap probe;
  probe.SetPixelFormat(target.PixelFormat());
  probe.SetSize(x + 1, y + 1);
  probe.Canvas().Draw(0, 0, image);
  return FromPixel(probe.Scanline(y)[x]);
}
} // namespace

void TFrame::Draw(TBitmap &target, int32_t x, int32_t y, double scaleX, double scaleY,
                  int32_t visibleWidth, int32_t visibleHeight) {
  (void)kRenderersInstalled;
  const int32_t w = ScaledSize(Width, scaleX);
  const int32_t h = ScaledSize(Height, scaleY);
  if (x >= visibleWidth || y >= visibleHeight)
    return;
  const TRect placed{x, y, static_cast<int32_t>(std::min<int64_t>(int64_t{x} + w, INT32_MAX)),
                     static_cast<int32_t>(std::min<int64_t>(int64_t{y} + h, INT32_MAX))};
  if (Intersect(placed, TRect{0, 0, visibleWidth, visibleHeight}).IsEmpty())
    return;

  if (Image->Empty() && Picture) {
    Image->Restore();
    CopyPicture(*Image, *Picture);
    Image->Store();
    Picture.reset();
  }
  Image->Restore();

  if (TransparentX >= 0 && TransparentY >= 0 && !HasTransparentColor) {
    Image->SetTransparent(false);
    TransparentColor = KeyColourIn(target, *Image, TransparentX, TransparentY);
    HasTransparentColor = true;
  }

  try {
    TMinGDIBitmap &image = *Image;
    const TRect whole{0, 0, image.Width(), image.Height()};
    TCanvas &canvas = target.Canvas();
    if (UseKeyColor && w == Width && h == Height) {
      image.SetTransparent(true);
      image.SetTransparentColor(TransparentColor);
      canvas.DrawKeyed(x, y, image, whole, TransparentColor);
    } else if (UseKeyColor) {
      // A stretched copy keyed on the same colour: the same pixels as stretching into a
      // picture of its own first and drawing that with the key.
      image.SetTransparent(false);
      canvas.StretchDrawKeyed(placed, image, whole, TransparentColor);
    } else if (scaleX == 1.0 && scaleY == 1.0) {
      canvas.Draw(x, y, image);
    } else {
      canvas.StretchDraw(placed, image);
    }
  } catch (const std::exception &) {
    // a frame that fails to draw shows nothing new this tick
  }
  Image->Store();
}

void TFrame::RenderText() {
  RenderTextPicture(*this);
  Picture->Store();
}

void TFrame::RenderShape() {
  if (!Picture)
    Picture = std::make_unique<TMinGDIBitmap>();
  TKeyPixel key{TransparentX, TransparentY, HasTransparentColor};
  vis::RenderShape(*this, *Picture, *Image, PaletteMode(), key);
  TransparentX = key.TransparentX;
  TransparentY = key.TransparentY;
  HasTransparentColor = key.HasTransparentColor;
}

} // namespace vis
