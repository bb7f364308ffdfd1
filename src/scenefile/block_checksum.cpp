#include "scenefile/block_checksum.h"

#include <algorithm>
#include <array>

namespace vis {

namespace {

// Lanes of the checksum's inner loop: wide enough for the vector units, which the compiler
// uses on its own for a loop of this shape.
constexpr size_t kChecksumLanes = 32;

// A byte's weight is its 1-based position modulo 256, so within every run of 256 bytes
// from the start byte i weighs (i + 1) mod 256.
constexpr auto kChecksumWeights = [] {
  std::array<uint16_t, 256> w{};
  for (size_t i = 0; i < w.size(); ++i)
    w[i] = static_cast<uint16_t>((i + 1) & 0xFF);
  return w;
}();

// The loop, inlined into each variant so that each is compiled for its instructions.
[[gnu::always_inline]] inline uint32_t ChecksumLoop(std::span<const uint8_t> bytes, uint32_t n) {
  n &= 0xFFFF;
  n = std::min<uint32_t>(n, static_cast<uint32_t>(bytes.size()));
  // The sum is kept modulo 65536, so 16-bit lanes that wrap give its low 16 bits exactly
  // (each product fits: 255 x 255); lane sums and the exclusive-or fold at the end.
  uint16_t sums[kChecksumLanes] = {};
  uint8_t xors[kChecksumLanes] = {};
  const uint8_t *p = bytes.data();
  uint32_t k = 0;
  for (; k + 256 <= n; k += 256, p += 256)
    for (size_t group = 0; group < 256; group += kChecksumLanes)
      for (size_t j = 0; j < kChecksumLanes; ++j) {
        const uint8_t b = p[group + j];
        sums[j] = static_cast<uint16_t>(sums[j] + b * kChecksumWeights[group + j]);
        xors[j] ^= b;
      }
  uint32_t s = 0, x = 0;
  for (size_t j = 0; j < kChecksumLanes; ++j) {
    s += sums[j];
    x ^= xors[j];
  }
  for (uint32_t i = 0; k < n; ++k, ++i) {
    s += p[i] * kChecksumWeights[i];
    x ^= p[i];
  }
  return ((x & 0xFF) << 16) | (s & 0xFFFF);
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// AVX2 doubles the lanes per instruction: the sum then keeps up with reading memory.
[[gnu::target("avx2")]] uint32_t Avx2Checksum(std::span<const uint8_t> bytes, uint32_t n) {
  return ChecksumLoop(bytes, n);
}
const bool kHasAvx2 = [] {
  __builtin_cpu_init(); // static initialisers may run before the library's own
  return __builtin_cpu_supports("avx2") != 0;
}();
#endif

} // namespace

uint32_t BaselineBlockChecksum(std::span<const uint8_t> bytes, uint32_t n) {
  return ChecksumLoop(bytes, n);
}

uint32_t BlockChecksum(std::span<const uint8_t> bytes, uint32_t n) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  if (kHasAvx2)
    return Avx2Checksum(bytes, n);
#endif
  return ChecksumLoop(bytes, n);
}

} // namespace vis
