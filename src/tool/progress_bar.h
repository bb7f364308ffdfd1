#pragma once
#include "platform/headless/progress_format.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace vis::tool {

// A progress bar on standard error, drawn only when standard error is a terminal, so
// that logs and pipes stay clean. Redraws at most ten times a second and only when the
// line changes; the width follows the terminal (80 columns when it cannot be asked).
// Finish() draws the final state and ends the line; the destructor does it too, so
// that an error message after an exception starts on a line of its own.
class TProgressBar {
public:
  TProgressBar(std::string label, int64_t total);
  ~TProgressBar();
  TProgressBar(const TProgressBar &) = delete;
  TProgressBar &operator=(const TProgressBar &) = delete;

  void Update(int64_t done);
  void Finish();
  bool Enabled() const { return enabled_; }

private:
  void Draw(bool force);

  std::string label_;
  int64_t total_;
  int64_t done_ = 0;
  bool enabled_;
  bool finished_ = false;
  size_t shown_ = 0; // length of the line on screen
  TRedrawThrottle throttle_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace vis::tool
