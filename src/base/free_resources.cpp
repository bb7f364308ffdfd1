#include "base/free_resources.h"

#include <chrono>

namespace vis {

namespace {
uint32_t SteadyMilliseconds() {
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

struct ProbeState {
  std::function<int32_t()> probe; // none: the system has no such limit
  std::function<uint32_t()> clock = SteadyMilliseconds;
  bool measured = false;
  int32_t value = 100;
  uint32_t at = 0;
  int reuses = 0;
};
ProbeState &State() {
  static ProbeState s;
  return s;
}
} // namespace

int32_t FreeResourcesPercent() {
  auto &s = State();
  if (!s.probe)
    return 100; // nothing to measure, so no clock either: the tick asks once per rectangle
  const uint32_t now = s.clock();
  if (s.measured && s.reuses < 4 && now - s.at <= 200) {
    ++s.reuses;
    return s.value;
  }
  s.value = s.probe();
  s.at = now;
  s.reuses = 0;
  s.measured = true;
  return s.value;
}

void SetFreeResourcesProbe(std::function<int32_t()> probe, std::function<uint32_t()> clockMs) {
  auto &s = State();
  s.probe = std::move(probe);
  s.clock = clockMs ? std::move(clockMs) : std::function<uint32_t()>(SteadyMilliseconds);
  s.measured = false;
}

} // namespace vis
