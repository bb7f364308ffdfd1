#pragma once
#include <cstdint>

namespace vis {

// A millisecond clock that only moves when told to: reproducible headless runs.
class HeadlessClock {
public:
  uint32_t NowMs() const { return now_; }
  void Advance(uint32_t ms) { now_ += ms; }
  void Set(uint32_t ms) { now_ = ms; }

private:
  uint32_t now_ = 0;
};

} // namespace vis
