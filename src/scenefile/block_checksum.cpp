#include "scenefile/block_checksum.h"

#include <algorithm>

namespace vis {

uint32_t BlockChecksum(std::span<const uint8_t> bytes, uint32_t n) {
  n &= 0xFFFF;
  n = std::min<uint32_t>(n, static_cast<uint32_t>(bytes.size()));
  // The sum is kept modulo 65536; summing modulo 2^32 and cutting at the end gives
  // the same low 16 bits and lets the loop vectorise.
  uint32_t x = 0;
  uint32_t s = 0;
  const uint8_t *p = bytes.data();
  for (uint32_t k = 1; k <= n; ++k) {
    const uint32_t b = p[k - 1];
    x ^= b;
    s += b * (k & 0xFF);
  }
  return ((x & 0xFF) << 16) | (s & 0xFFFF);
}

} // namespace vis
