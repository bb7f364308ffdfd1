#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace vis {

// The window timers of one window, as the window system keeps them: a timer is a
// flag that becomes due once per period, never a queue of events. A tick that comes
// late is delivered once and the next one is a whole period later, so a slow tick
// never leaves a backlog of ticks behind it.
class TTimerSchedule {
public:
  // The shortest period a timer runs at; shorter ones (0 included) are raised to it.
  static constexpr uint32_t kMinimumIntervalMs = 10;

  // (Re)starts a timer: first due one period from now.
  void Start(uintptr_t id, uint32_t intervalMs, uint64_t nowMs);
  void Stop(uintptr_t id);
  void StopAll() { timers_.clear(); }
  bool Running(uintptr_t id) const;

  // How long until the earliest timer is due (0 when one is due); none when no timer runs.
  std::optional<uint64_t> WaitMs(uint64_t nowMs) const;
  // The earliest due timer, taken: its next due time moves on by one period, or to a
  // period after now when it is later than that. None when no timer is due.
  std::optional<uintptr_t> TakeDue(uint64_t nowMs);

private:
  struct TTimer {
    uintptr_t Id = 0;
    uint32_t IntervalMs = 0;
    uint64_t DueMs = 0;
  };
  std::vector<TTimer> timers_;
};

} // namespace vis
