#include "platform/win32/win32_end_watch.h"

#include "platform/win32/win32_api.h"

namespace vis {

TWin32EndWatch::TWin32EndWatch(std::function<bool()> inputEnds) : inputEnds_(std::move(inputEnds)) {
  SetTickInterrupt(this);
}

TWin32EndWatch::~TWin32EndWatch() {
  SetTickInterrupt(nullptr);
}

bool TWin32EndWatch::EndRequested() {
  // The 32-bit count, as every version of the system has it: the difference holds
  // across its wrap.
  const uint32_t now = GetTickCount();
  if (looked_ && now - lastLookMs_ < kInputLookMs)
    return false;
  looked_ = true;
  lastLookMs_ = now;
  return inputEnds_ && inputEnds_();
}

} // namespace vis
