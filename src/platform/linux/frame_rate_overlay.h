#pragma once
#include "base/rect.h"
#include "images/picture.h"

#include <cstdint>
#include <deque>
#include <string>

namespace vis {

// "FPS: 24.9" in the bottom left corner, as XScreenSaver's own hacks show their frame
// rate: white on black, in a small built-in font, counted over the last second.
class TFrameRateOverlay {
public:
  // Counts a frame shown at nowMs; returns the box to copy from Picture(), empty
  // while the picture is not known.
  TRect Frame(uint64_t nowMs, int32_t screenWidth, int32_t screenHeight);
  const TBitmap &Picture() const { return picture_; }

  // Frames per second over the frames counted within the last second.
  static std::string Text(const std::deque<uint64_t> &frames);

private:
  std::deque<uint64_t> frames_;
  TBitmap picture_;
};

} // namespace vis
