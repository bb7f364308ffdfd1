/*
 * Keeps one replaceable millisecond clock in a function-local static that setting, handing out and
 * reading all share.
 */
#include "engine/frame_media_clock.h"

#include <chrono>

namespace vis {

namespace {
uint32_t SystemTickCount() {
  using namespace std::chrono;
  // The count wraps at 2^32 ms, about 49.7 days; unsigned subtraction of two readings still gives
  // the elapsed time.
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TTickClock &MediaClock() {
  static TTickClock clock = SystemTickCount;
  return clock;
}
} // namespace

void SetFrameMediaClock(TTickClock clock) {
  MediaClock() = clock ? std::move(clock) : TTickClock(SystemTickCount);
}

const TTickClock &FrameMediaClock() {
  return MediaClock();
}

uint32_t FrameMediaNow() {
  return MediaClock()();
}

} // namespace vis
