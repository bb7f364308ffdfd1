/*
 * Answers a slow tick's question whether to end, checking the cheap signal flag before the
 * rate-limited input.
 */
#include "platform/linux/end_watch.h"

#include "platform/linux/end_signals.h"
#include "platform/linux/linux_saver_window.h"

namespace vis {

TLinuxEndWatch::TLinuxEndWatch(std::function<bool()> inputEnds) : inputEnds_(std::move(inputEnds)) {
  SetTickInterrupt(this);
}

TLinuxEndWatch::~TLinuxEndWatch() {
  SetTickInterrupt(nullptr);
}

bool TLinuxEndWatch::EndRequested() {
  if (EndSignalReceived())
    return true;
  // The first call looks at once, as nextLookMs_ starts at 0; after a look at 1000, calls before
  // 1010 return false.
  const uint64_t now = MonotonicMs();
  if (now < nextLookMs_)
    return false;
  nextLookMs_ = now + kInputLookMs;
  return inputEnds_ && inputEnds_();
}

} // namespace vis
