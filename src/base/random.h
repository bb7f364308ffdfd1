#pragma once
#include <cstdint>

namespace vis {

// The program-wide linear congruential generator. Every draw first advances the
// state; the order of draws is part of the scene's behaviour.
class Random {
public:
  static uint32_t Seed() { return seed_; }
  static void SetSeed(uint32_t s) { seed_ = s; }
  // Seeds from the time of day in milliseconds since midnight.
  static void Randomize(uint32_t msSinceMidnight) { seed_ = msSinceMidnight; }
  static void RandomizeFromClock();

  // 0 .. n-1 for n > 0; 0 for n = 0 (the state still advances). A negative n is taken as
  // an unsigned 32-bit range, as the classic generator multiplies.
  static int32_t Next(int32_t n) {
    Advance();
    return static_cast<int32_t>((static_cast<uint64_t>(seed_) * static_cast<uint32_t>(n)) >> 32);
  }
  // A real in [0, 1).
  static double NextReal() {
    Advance();
    return static_cast<double>(seed_) / 4294967296.0;
  }

private:
  static void Advance() { seed_ = seed_ * 134775813u + 1u; }
  static inline uint32_t seed_ = 0;
};

} // namespace vis
