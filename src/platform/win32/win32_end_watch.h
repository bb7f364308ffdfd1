#pragma once
#include "engine/tick_interrupt.h"

#include <cstdint>
#include <functional>

namespace vis {

// What a slow tick asks while the saver runs: the saver window's waiting input
// (inputEnds), looked at every kInputLookMs so that the questions cost a tick next to
// nothing. Installed for the ticks while it lives.
class TWin32EndWatch final : public TTickInterrupt {
public:
  static constexpr uint32_t kInputLookMs = 10;

  explicit TWin32EndWatch(std::function<bool()> inputEnds);
  ~TWin32EndWatch() override;
  TWin32EndWatch(const TWin32EndWatch &) = delete;
  TWin32EndWatch &operator=(const TWin32EndWatch &) = delete;

  bool EndRequested() override;

private:
  std::function<bool()> inputEnds_;
  uint32_t lastLookMs_ = 0;
  bool looked_ = false;
};

} // namespace vis
