/*
 * Keeps a picture of what was copied into the window and counts the copied pixels.
 */
#include "platform/headless/headless_window.h"

#include "images/canvas.h"

namespace vis {

THeadlessWindow::THeadlessWindow(int32_t width, int32_t height) {
  content_.SetSize(width, height);
  for (uint32_t &p : content_.Pixels())
    p = 0;
}

void THeadlessWindow::CopyWhole(const TBitmap &background) {
  TCanvas(content_).Draw(0, 0, background);
  // Widened before multiplying, because the product of two 32-bit sides may not fit in 32 bits.
  const int64_t n = static_cast<int64_t>(background.Width()) * background.Height();
  TickPixels += n;
  TotalPixels += n;
}

void THeadlessWindow::CopyRect(const TBitmap &screen, const TRect &r) {
  TCanvas(content_).CopyRect(r.Left, r.Top, screen, r);
  const int64_t n = static_cast<int64_t>(r.Width()) * r.Height();
  TickPixels += n;
  TotalPixels += n;
}

} // namespace vis
