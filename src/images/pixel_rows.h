#pragma once
// The row copies of the canvas's blits.
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vis::pixel_rows {

// Sixteen pixels per step in 16-byte vectors, which every x86-64 and ARM64 compiler
// maps to plain vector loads, compares and stores.
using V4 = int32_t __attribute__((vector_size(16)));

inline V4 Load(const uint32_t *p) {
  V4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void Store(uint32_t *p, V4 v) {
  std::memcpy(p, &v, sizeof v);
}

// A row copy. The C library's copy of mid-sized blocks goes through string instructions
// that are slow on some processors, and a call per row costs more than the copy itself
// for the few pixels a small sprite's rows hold; explicit vector moves are fast everywhere.
inline void CopyRow(uint32_t *d, const uint32_t *s, int32_t n) {
  if (d < s + n && s < d + n) {
    std::memmove(d, s, static_cast<size_t>(n) * sizeof(uint32_t));
    return;
  }
  if (n < 4) {
    for (int32_t i = 0; i < n; ++i)
      d[i] = s[i];
    return;
  }
  int32_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const V4 a = Load(s + i), b = Load(s + i + 4), c = Load(s + i + 8), e = Load(s + i + 12);
    Store(d + i, a);
    Store(d + i + 4, b);
    Store(d + i + 8, c);
    Store(d + i + 12, e);
  }
  for (; i + 4 <= n; i += 4)
    Store(d + i, Load(s + i));
  if (i < n) // the last four words again: source and target do not overlap
    Store(d + n - 4, Load(s + n - 4));
}

// A row copy whose stores bypass the cache (where the processor has such stores); the
// stores are ordered with the program's others only after StreamFence().
inline void StreamRow(uint32_t *d, const uint32_t *s, int32_t n) {
#if defined(__SSE2__)
  int32_t i = 0;
  for (; i < n && (reinterpret_cast<uintptr_t>(d + i) & 15) != 0; ++i)
    d[i] = s[i];
  for (; i + 16 <= n; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i + 4));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i + 8));
    const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i + 12));
    _mm_stream_si128(reinterpret_cast<__m128i *>(d + i), a);
    _mm_stream_si128(reinterpret_cast<__m128i *>(d + i + 4), b);
    _mm_stream_si128(reinterpret_cast<__m128i *>(d + i + 8), c);
    _mm_stream_si128(reinterpret_cast<__m128i *>(d + i + 12), e);
  }
  for (; i < n; ++i)
    d[i] = s[i];
#else
  CopyRow(d, s, n);
#endif
}

inline void StreamFence() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

} // namespace vis::pixel_rows
