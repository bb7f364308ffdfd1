#pragma once
#include "engine/tick_interrupt.h"

#include <cstdint>
#include <functional>

namespace vis {

// What a slow tick asks while a saver runs: an end signal counts at once, the saver
// window's input (inputEnds) is looked at every kInputLookMs, so that the questions
// cost a tick next to nothing. Installed for the ticks while it lives.
class TLinuxEndWatch final : public TTickInterrupt {
public:
  static constexpr uint64_t kInputLookMs = 10;

  explicit TLinuxEndWatch(std::function<bool()> inputEnds);
  ~TLinuxEndWatch() override;
  TLinuxEndWatch(const TLinuxEndWatch &) = delete;
  TLinuxEndWatch &operator=(const TLinuxEndWatch &) = delete;

  bool EndRequested() override;

private:
  std::function<bool()> inputEnds_;
  uint64_t nextLookMs_ = 0;
};

} // namespace vis
