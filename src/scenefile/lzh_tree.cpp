#include "scenefile/lzh_tree.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vis::lzh {

void TLzhTree::Init() {
  for (int i = 0; i < kNChar; ++i) {
    Freq_[i] = 1;
    Son_[i] = static_cast<uint16_t>(i + kT);
    Prnt_[i + kT] = static_cast<uint16_t>(i);
  }
  for (int i = 0, j = kNChar; j <= kR; i += 2, ++j) {
    Freq_[j] = static_cast<uint16_t>(Freq_[i] + Freq_[i + 1]);
    Son_[j] = static_cast<uint16_t>(i);
    Prnt_[i] = Prnt_[i + 1] = static_cast<uint16_t>(j);
  }
  for (std::size_t i = kT; i < Freq_.size(); ++i)
    Freq_[i] = 0xFFFF;
  Prnt_[kR] = 0;
  Rebuilds_ = 0;
}

// The last index l >= from with freq[from..l] all below k, given freq[from] < k. The sentinel
// at kT ends every search.
int TLzhTree::FindLastBelow(int from, uint16_t k) const {
  int l = from + 1;
#if defined(__SSE2__)
  const __m128i key = _mm_set1_epi16(static_cast<short>(k));
  const __m128i zero = _mm_setzero_si128();
  for (;;) {
    const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i *>(&Freq_[l]));
    // k - f saturates to 0 exactly where f >= k (unsigned).
    const __m128i reached = _mm_cmpeq_epi16(_mm_subs_epu16(key, f), zero);
    const int mask = _mm_movemask_epi8(reached);
    if (mask != 0)
      return l + (__builtin_ctz(static_cast<unsigned>(mask)) >> 1) - 1;
    l += 8;
  }
#else
  while (Freq_[l] < k)
    ++l;
  return l - 1;
#endif
}

void TLzhTree::Update(int s) {
  if (Freq_[kR] == kMaxFreq)
    Rebuild();
  uint16_t *freq = Freq_.data();
  uint16_t *son = Son_.data();
  uint16_t *prnt = Prnt_.data();
  int c = prnt[s + kT];
  do {
    const uint16_t k = ++freq[c];
    if (freq[c + 1] < k) {
      const int l = FindLastBelow(c + 1, k);
      freq[c] = freq[l];
      freq[l] = k;
      const int i = son[c];
      prnt[i] = static_cast<uint16_t>(l);
      if (i < kT)
        prnt[i + 1] = static_cast<uint16_t>(l);
      const int j = son[l];
      son[l] = static_cast<uint16_t>(i);
      prnt[j] = static_cast<uint16_t>(c);
      if (j < kT)
        prnt[j + 1] = static_cast<uint16_t>(c);
      son[c] = static_cast<uint16_t>(j);
      c = l;
    }
    c = prnt[c];
  } while (c != 0);
}

void TLzhTree::Rebuild() {
  ++Rebuilds_;
  uint16_t *freq = Freq_.data();
  uint16_t *son = Son_.data();
  uint16_t *prnt = Prnt_.data();
  // Keep the leaves, halving their counts (rounded up so none drops to 0).
  int j = 0;
  for (int i = 0; i < kT; ++i) {
    if (son[i] >= kT) {
      freq[j] = static_cast<uint16_t>((freq[i] + 1) / 2);
      son[j] = son[i];
      ++j;
    }
  }
  // Pair them up again, inserting every new node after the last one of no larger count.
  for (int i = 0, n = kNChar; n < kT; i += 2, ++n) {
    const uint16_t f = static_cast<uint16_t>(freq[i] + freq[i + 1]);
    int k = n - 1;
    while (k >= 0 && f < freq[k])
      --k;
    ++k;
    const std::size_t moved = static_cast<std::size_t>(n - k);
    std::memmove(&freq[k + 1], &freq[k], moved * sizeof(uint16_t));
    std::memmove(&son[k + 1], &son[k], moved * sizeof(uint16_t));
    freq[k] = f;
    son[k] = static_cast<uint16_t>(i);
  }
  for (int i = 0; i < kT; ++i) {
    const int k = son[i];
    if (k >= kT)
      prnt[k] = static_cast<uint16_t>(i);
    else
      prnt[k] = prnt[k + 1] = static_cast<uint16_t>(i);
  }
}

namespace {

TPositionTable MakePositionTable() {
  TPositionTable t{};
  // Runs of (code length, number of upper values); each upper value takes 2^(8-length) indices.
  struct Run {
    int length, values;
  };
  constexpr Run runs[] = {{3, 1}, {4, 3}, {5, 8}, {6, 12}, {7, 24}, {8, 16}};
  int index = 0, upper = 0;
  for (const Run &run : runs) {
    for (int v = 0; v < run.values; ++v, ++upper) {
      for (int n = 0; n < (1 << (8 - run.length)); ++n, ++index) {
        t.Upper[index] = static_cast<uint8_t>(upper);
        t.Length[index] = static_cast<uint8_t>(run.length);
      }
    }
  }
  return t;
}

} // namespace

const TPositionTable &PositionTable() {
  static const TPositionTable table = MakePositionTable();
  return table;
}

} // namespace vis::lzh
