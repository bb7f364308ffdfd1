/*
 * Seeds the shared generator from the local time of day: 01:02:03.004 gives ((1 * 60 + 2) * 60 +
 * 3) * 1000 + 4 = 3723004.
 */
#include "base/random.h"

#include <chrono>
#include <ctime>

namespace vis {

void Random::RandomizeFromClock() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  const std::tm local = *std::localtime(&t); // one GUI thread: no race
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  Randomize(
      static_cast<uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms));
}

} // namespace vis
