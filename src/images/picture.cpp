/*
 * Pixels live in one row-major array without row padding, so a new width moves the rows and
 * resizing has to copy them into a fresh array. Changes made through the setters here raise the
 * modified flag, and the canvas is built on first use and then kept.
 */
#include "images/picture.h"

#include "images/canvas.h"

#include <algorithm>

namespace vis {

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int32_t w, int32_t h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (w == width_ && h == height_)
    return;
  // Widening 2x2 to 3x2 copies two words to offsets 0 and 3 and leaves offsets 2 and 5 white.
  TPixelVector next(static_cast<size_t>(w) * h, 0x00FFFFFFu);
  const int32_t cw = std::min(w, width_), ch = std::min(h, height_);
  for (int32_t y = 0; y < ch; ++y)
    std::copy_n(pixels_.data() + static_cast<size_t>(y) * width_, cw,
                next.data() + static_cast<size_t>(y) * w);
  pixels_ = std::move(next);
  width_ = w;
  height_ = h;
  modified_ = true;
}

void TBitmap::SetPixelFormat(TPixelFormat f) {
  if (f == format_)
    return;
  format_ = f;
  if (f != TPixelFormat::pf1bit && f != TPixelFormat::pf4bit && f != TPixelFormat::pf8bit)
    palette_.clear();
  modified_ = true;
}

void TBitmap::SetPalette(std::vector<TColor> p) {
  palette_ = std::move(p);
  modified_ = true;
}

TColor TBitmap::TransparentColor() {
  if (transparentColorSet_)
    return transparentColor_;
  // Must come before the pixel read, since an empty bitmap has no bottom row.
  if (Empty())
    return TColor(0);
  return FromPixel(Scanline(height_ - 1)[0]);
}

void TBitmap::SetTransparentColor(TColor c) {
  transparentColor_ = c;
  transparentColorSet_ = true;
  modified_ = true;
}

TCanvas &TBitmap::Canvas() {
  if (!canvas_)
    canvas_ = std::make_unique<TCanvas>(*this);
  return *canvas_;
}

void TBitmap::Assign(TBitmap &source) {
  if (&source == this)
    return;
  // The canvas is not taken over: it was built on the other bitmap, and this one keeps its own.
  width_ = source.width_;
  height_ = source.height_;
  pixels_ = source.pixels_;
  format_ = source.format_;
  palette_ = source.palette_;
  transparent_ = source.transparent_;
  transparentColorSet_ = source.transparentColorSet_;
  transparentColor_ = source.transparentColor_;
  modified_ = true;
}

void TBitmap::FreeImage() {
  pixels_.clear();
  pixels_.shrink_to_fit();
  width_ = height_ = 0;
}

} // namespace vis
