#include "engine/frame.h"

#include "base/errors.h"
#include "engine/frame_renderers.h"
#include "images/picture.h"

#include <algorithm>

namespace vis {

namespace {
// Pictures that a frame renders from its stored size. A hostile size must not make
// the load allocate without bound.
constexpr int64_t kMaxRenderedPixels = int64_t{1} << 26;

void SizeRendered(TBitmap &picture, int32_t w, int32_t h) {
  if (w > 0 && h > 0 && static_cast<int64_t>(w) * h > kMaxRenderedPixels)
    throw TReadError("The frame's picture size " + std::to_string(w) + " x " + std::to_string(h) +
                     " is too large.");
  picture.SetSize(w, h);
}

void Fill(TBitmap &picture, TColor c) {
  auto pixels = picture.Pixels();
  std::fill(pixels.begin(), pixels.end(), ToPixel(c));
}
} // namespace

TFrameRenderers &FrameRenderers() {
  static TFrameRenderers renderers;
  return renderers;
}

TFrame::TFrame()
    : Picture(std::make_unique<TMinGDIBitmap>()), Image(std::make_unique<TMinGDIBitmap>()) {}

TFrame::~TFrame() = default;

void TFrame::RebuildImage() {
  if (!Picture)
    return;
  Picture->Restore();
  Image->Restore();
  Image->SetSize(Picture->Width(), Picture->Height());
  std::copy(Picture->Pixels().begin(), Picture->Pixels().end(), Image->Pixels().begin());
  Image->SetModified(true);
  Image->StoreAndRelease();
}

void TFrame::RenderUnstoredPicture() {
  const auto &render = FrameRenderers();
  switch (Kind) {
  case fkText:
    Image->SetPixelFormat(TPixelFormat::pf24bit);
    Picture->SetSize(2, 2);
    if (render.Text)
      render.Text(*this);
    break;
  case fkDrawing:
    // The drawing's description is not used: a blank picture of the stored size.
    SizeRendered(*Image, Width, Height);
    SizeRendered(*Picture, Width, Height);
    std::copy(Image->Pixels().begin(), Image->Pixels().end(), Picture->Pixels().begin());
    break;
  case fkRectangle:
  case fkEllipse:
    Image->SetPixelFormat(TPixelFormat::pf24bit);
    SizeRendered(*Picture, Width, Height);
    Fill(*Picture, ShapeBackColor);
    if (render.Shape)
      render.Shape(*this);
    break;
  case fkLine:
    SizeRendered(*Picture, Width, Height);
    Fill(*Picture, ShapeBackColor);
    if (render.Line)
      render.Line(*this);
    break;
  default:
    break; // the frame keeps an empty picture
  }
}

} // namespace vis
