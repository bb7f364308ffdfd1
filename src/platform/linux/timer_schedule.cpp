/*
 * Keeps one record per timer id with its next due time, on a millisecond clock that the caller
 * passes in.
 */
#include "platform/linux/timer_schedule.h"

#include <algorithm>

namespace vis {

void TTimerSchedule::Start(uintptr_t id, uint32_t intervalMs, uint64_t nowMs) {
  const uint32_t interval = std::max(intervalMs, kMinimumIntervalMs);
  // Replaces a running timer of this id, so an id is never listed twice.
  Stop(id);
  timers_.push_back({id, interval, nowMs + interval});
}

void TTimerSchedule::Stop(uintptr_t id) {
  std::erase_if(timers_, [id](const TTimer &t) { return t.Id == id; });
}

bool TTimerSchedule::Running(uintptr_t id) const {
  return std::any_of(timers_.begin(), timers_.end(), [id](const TTimer &t) { return t.Id == id; });
}

std::optional<uint64_t> TTimerSchedule::WaitMs(uint64_t nowMs) const {
  std::optional<uint64_t> wait;
  for (const TTimer &t : timers_) {
    // The comparison keeps the unsigned subtraction from wrapping when the timer is overdue.
    const uint64_t w = t.DueMs > nowMs ? t.DueMs - nowMs : 0;
    if (!wait || w < *wait)
      wait = w;
  }
  return wait;
}

std::optional<uintptr_t> TTimerSchedule::TakeDue(uint64_t nowMs) {
  TTimer *earliest = nullptr;
  for (TTimer &t : timers_)
    if (t.DueMs <= nowMs && (!earliest || t.DueMs < earliest->DueMs))
      earliest = &t;
  if (!earliest)
    return std::nullopt;
  // With a period of 100 and due at 1000, a take at 1030 gives 1100; at 1250, 1100 has passed too,
  // so it becomes 1350.
  earliest->DueMs += earliest->IntervalMs;
  if (earliest->DueMs <= nowMs)
    earliest->DueMs = nowMs + earliest->IntervalMs;
  return earliest->Id;
}

} // namespace vis
