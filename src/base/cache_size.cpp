#include "base/cache_size.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

#include <algorithm>

namespace vis {

namespace {

#if defined(__i386__) || defined(__x86_64__)
// The largest cache that a leaf of deterministic cache parameters lists (leaf 4 on
// Intel, 0x8000001D on AMD): ways x partitions x line size x sets for each level.
int64_t LargestListedCache(unsigned leaf) {
  int64_t largest = 0;
  for (unsigned index = 0; index < 16; ++index) {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid_count(leaf, index, &a, &b, &c, &d) || (a & 0x1F) == 0)
      break;
    const int64_t ways = (b >> 22) + 1, partitions = ((b >> 12) & 0x3FF) + 1,
                  line = (b & 0xFFF) + 1, sets = int64_t(c) + 1;
    largest = std::max(largest, ways * partitions * line * sets);
  }
  return largest;
}

int64_t Measure() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(0, &a, &b, &c, &d))
    return 0;
  const bool amd = b == 0x68747541; // "Auth"enticAMD
  if (!amd && a >= 4)
    return LargestListedCache(4);
  if (__get_cpuid(0x80000001, &a, &b, &c, &d) && (c & (1u << 22)) != 0) // listed per level
    return LargestListedCache(0x8000001D);
  if (__get_cpuid(0x80000006, &a, &b, &c, &d)) // the third level in 512 KiB units
    return std::max<int64_t>(int64_t(d >> 18) * 512 * 1024, int64_t(c >> 16) * 1024);
  return 0;
}
#else
int64_t Measure() {
  return 0;
}
#endif

} // namespace

int64_t LastLevelCacheBytes() {
  static const int64_t bytes = Measure();
  return bytes;
}

} // namespace vis
