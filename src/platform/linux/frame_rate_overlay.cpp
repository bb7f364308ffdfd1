/*
 * Measures the frame rate from time stamps and draws it as text into a picture of the screen's
 * size. Frame records the time, drops old stamps, has Text work out the rate, then clears the
 * text's box in the bottom left corner and paints the glyphs there as enlarged pixels. Stamps and
 * picture live on between calls, and drawing stays inside the returned box.
 */
#include "platform/linux/frame_rate_overlay.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace vis {

namespace {
constexpr int kScale = 3; // each font pixel as 3 by 3 screen pixels
constexpr int kGlyphW = 3, kGlyphH = 5;
constexpr int kPad = 4;

// Rows of 3 bits, top first.
std::array<uint8_t, kGlyphH> Glyph(char c) {
  switch (c) {
  case '0':
    return {7, 5, 5, 5, 7};
  case '1':
    // The highest of the three bits is the left column: 2, 6, 2, 2, 7 gives a centred stem with a
    // flag at its left and a full base.
    return {2, 6, 2, 2, 7};
  case '2':
    return {7, 1, 7, 4, 7};
  case '3':
    return {7, 1, 7, 1, 7};
  case '4':
    return {5, 5, 7, 1, 1};
  case '5':
    return {7, 4, 7, 1, 7};
  case '6':
    return {7, 4, 7, 5, 7};
  case '7':
    return {7, 1, 1, 1, 1};
  case '8':
    return {7, 5, 7, 5, 7};
  case '9':
    return {7, 5, 7, 1, 7};
  case '.':
    return {0, 0, 0, 0, 2};
  case ':':
    return {0, 2, 0, 2, 0};
  case 'F':
    return {7, 4, 6, 4, 4};
  case 'P':
    return {7, 5, 7, 4, 4};
  case 'S':
    return {7, 4, 7, 1, 7};
  default:
    return {0, 0, 0, 0, 0};
  }
}
} // namespace

std::string TFrameRateOverlay::Text(const std::deque<uint64_t> &frames) {
  // The rate counts intervals, one fewer than the stamps: 26 stamps spread over 1000 ms give 25 *
  // 1000 / 1000 = 25.0. With fewer than two stamps, or no time between them, it stays 0.
  double fps = 0;
  if (frames.size() >= 2 && frames.back() > frames.front())
    fps = static_cast<double>(frames.size() - 1) * 1000.0 /
          static_cast<double>(frames.back() - frames.front());
  char text[32];
  std::snprintf(text, sizeof text, "FPS: %.1f", std::min(fps, 9999.0));
  return text;
}

TRect TFrameRateOverlay::Frame(uint64_t nowMs, int32_t screenWidth, int32_t screenHeight) {
  frames_.push_back(nowMs);
  // A stamp exactly 1000 ms old stays. The last two stay at any age, so after a pause the stamps 0
  // and 5000 still give a rate of 0.2.
  while (frames_.size() > 2 && frames_.front() + 1000 < nowMs)
    frames_.pop_front();
  if (screenWidth <= 0 || screenHeight <= 0)
    return {};
  if (picture_.Width() != screenWidth || picture_.Height() != screenHeight)
    picture_.SetSize(screenWidth, screenHeight);
  const std::string text = Text(frames_);
  const int32_t advance = (kGlyphW + 1) * kScale;
  // The gap after the last glyph is taken off: "FPS: 25.0" has 9 characters, so the box is 9 * 12
  // - 3 + 8 = 113 pixels wide and 5 * 3 + 8 = 23 high.
  const int32_t w = static_cast<int32_t>(text.size()) * advance - kScale + 2 * kPad;
  const int32_t h = kGlyphH * kScale + 2 * kPad;
  const TRect box =
      Intersect({0, screenHeight - h, w, screenHeight}, {0, 0, screenWidth, screenHeight});
  for (int32_t y = box.Top; y < box.Bottom; ++y)
    std::fill(picture_.Scanline(y) + box.Left, picture_.Scanline(y) + box.Right, 0u);
  for (size_t i = 0; i < text.size(); ++i) {
    const std::array<uint8_t, kGlyphH> rows = Glyph(text[i]);
    const int32_t x0 = box.Left + kPad + static_cast<int32_t>(i) * advance;
    for (int gy = 0; gy < kGlyphH; ++gy)
      for (int gx = 0; gx < kGlyphW; ++gx)
        if (rows[gy] & (4 >> gx))
          for (int dy = 0; dy < kScale; ++dy) {
            // Counted from the unclipped top, so on a screen lower than the box the text is cut
            // off, not moved.
            const int32_t y = screenHeight - h + kPad + gy * kScale + dy;
            const int32_t x = x0 + gx * kScale;
            if (y >= box.Top && y < box.Bottom)
              for (int dx = 0; dx < kScale && x + dx < box.Right; ++dx)
                picture_.Scanline(y)[x + dx] = 0xFFFFFF;
          }
  }
  return box;
}

} // namespace vis
