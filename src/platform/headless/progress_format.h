#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vis {

// One line of a progress bar, at most `width` bytes:
//   "label [=====>    ] 42% 420/1000"
// The bar takes the room that label and numbers leave; the count is right-aligned to
// the digits of the total and the room of "100%" is kept, so the bar does not move
// while it fills. Without room for a bar of 5 cells the bar is left out, and a line
// still too long is cut (at a UTF-8 character boundary). done is clamped to
// 0..total; a total of 0 or less means "unknown" and shows the count alone.
std::string FormatProgressLine(std::string_view label, int64_t done, int64_t total, int width);

// Whole percent of done in total (0..100), 100 for an empty or unknown total.
int ProgressPercent(int64_t done, int64_t total);

// When a progress line is worth drawing again: at most once per interval, and only
// when what it shows has changed. The first line is always due.
class TRedrawThrottle {
public:
  explicit TRedrawThrottle(int64_t intervalMs = 100) : intervalMs_(intervalMs) {}
  // True (and remembered as drawn) when `line` differs from the last drawn line and
  // the interval has passed since then.
  bool Due(const std::string &line, int64_t nowMs);

private:
  int64_t intervalMs_;
  bool drawn_ = false;
  int64_t lastMs_ = 0;
  std::string last_;
};

} // namespace vis
