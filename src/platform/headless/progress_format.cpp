/*
 * Composes the text of a progress line and decides when to redraw it. FormatProgressLine takes
 * both the percentage and the filled cells from Scaled, and falls back to plain numbers through
 * Cut when the bar does not fit. TRedrawThrottle keeps the last accepted line and its time, and
 * measures the next one against them.
 */
#include "platform/headless/progress_format.h"

#include <algorithm>
#include <cstdint>

namespace vis {
namespace {

constexpr int kMinBar = 5;

std::string RightAligned(std::string text, size_t width) {
  if (text.size() < width)
    text.insert(0, width - text.size(), ' ');
  return text;
}

// Cuts to at most `width` bytes without splitting a UTF-8 sequence.
std::string Cut(std::string line, int width) {
  if (width <= 0)
    return {};
  if (line.size() <= static_cast<size_t>(width))
    return line;
  size_t end = width;
  // line[end] is the first byte dropped; while it is a continuation byte, the cut moves back to
  // the start of its character.
  while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
    --end;
  line.resize(end);
  return line;
}

// floor(done * n / total) for 0 <= done <= total, without overflow.
int64_t Scaled(int64_t done, int64_t total, int64_t n) {
  // Below this limit the remainder times n cannot overflow: 420 of 1000 with n = 100 gives 0 +
  // 42000 / 1000 = 42. n must be positive.
  if (total > INT64_MAX / n)
    return static_cast<int64_t>(static_cast<long double>(done) * n / total);
  return done / total * n + done % total * n / total;
}

} // namespace

int ProgressPercent(int64_t done, int64_t total) {
  if (total <= 0)
    return 100;
  return static_cast<int>(Scaled(std::clamp<int64_t>(done, 0, total), total, 100));
}

std::string FormatProgressLine(std::string_view label, int64_t done, int64_t total, int width) {
  const std::string head = label.empty() ? std::string() : std::string(label) + " ";
  if (total <= 0)
    return Cut(head + std::to_string(std::max<int64_t>(done, 0)), width);

  done = std::clamp<int64_t>(done, 0, total);
  const std::string totalText = std::to_string(total);
  const int percent = ProgressPercent(done, total);
  const std::string counts = RightAligned(std::to_string(done), totalText.size()) + "/" + totalText;
  const std::string percentText = RightAligned(std::to_string(percent), 2) + "%";

  // head "[" bar "] " "100%" " " counts: the widest the numbers get.
  const int fixed = static_cast<int>(head.size() + 1 + 2 + 4 + 1 + counts.size());
  // "label", 420 of 1000 and width 40: fixed is 6 + 1 + 2 + 4 + 1 + 9 = 23, bar is 17, and 7 cells
  // are filled.
  const int bar = width - fixed;
  if (bar < kMinBar)
    return Cut(head + percentText + " " + counts, width);

  const int cells = static_cast<int>(std::min<int64_t>(Scaled(done, total, bar), bar));
  std::string line = head + "[" + std::string(cells, '=');
  if (cells < bar)
    line += '>' + std::string(bar - cells - 1, ' ');
  line += "] " + percentText + " " + counts;
  return line;
}

bool TRedrawThrottle::Due(const std::string &line, int64_t nowMs) {
  // A line refused within the interval is not remembered, so it can still be due when offered
  // again later.
  if (drawn_ && (line == last_ || nowMs - lastMs_ < intervalMs_))
    return false;
  drawn_ = true;
  lastMs_ = nowMs;
  last_ = line;
  return true;
}

} // namespace vis
