#pragma once
// Shared model of the LZH codec: constants, the adaptive Huffman tree of the literal/length
// symbols and the fixed prefix code of the upper six bits of a match position. The encoder and
// the decoder update the tree through this one class, so both sides stay in step bit for bit.
#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vis::lzh {

inline constexpr int kN = 4096;           // window size; positions are 12 bits
inline constexpr int kF = 60;             // longest match
inline constexpr int kThreshold = 2;      // shortest match is kThreshold + 1
inline constexpr int kNChar = 314;        // 256 literals + 58 match lengths
inline constexpr int kT = 2 * kNChar - 1; // tree nodes
inline constexpr int kR = kT - 1;         // root node
inline constexpr uint16_t kMaxFreq = 0x8000;
inline constexpr int kWindowStart = kN - kF; // first write position; bytes below it are spaces

// Adaptive Huffman tree. Node frequencies stay sorted by index (sibling property); a node's
// children are son[node] and son[node] + 1; leaves hold symbol + kT in son.
class TLzhTree {
public:
  void Init();
  // Counts one occurrence of symbol s (0..kNChar-1), rebuilding first when the root is full.
  inline void Update(int s);

  uint16_t Son(int node) const { return Son_[node]; }
  uint16_t Parent(int node) const { return Prnt_[node]; }
  uint16_t Freq(int node) const { return Freq_[node]; }
  // Number of rebuilds since Init (a diagnostic for tests).
  uint32_t RebuildCount() const { return Rebuilds_; }

private:
  void Rebuild();
  inline int FindLastBelow(int from, uint16_t k) const;

  // freq[kT] is a 0xFFFF sentinel; the extra tail (also 0xFFFF) lets the search read in blocks.
  alignas(16) std::array<uint16_t, kT + 1 + 16> Freq_{};
  std::array<uint16_t, kT> Son_{};
  std::array<uint16_t, kT + kNChar> Prnt_{};
  uint32_t Rebuilds_ = 0;
};

// Fixed position code, indexed by the first 8 bits of a position code.
struct TPositionTable {
  std::array<uint8_t, 256> Upper;  // upper six bits of the position
  std::array<uint8_t, 256> Length; // code length in bits (3..8) of the prefix
};
const TPositionTable &PositionTable();

// The last index l >= from with freq[from..l] all below k, given freq[from] < k. The sentinel
// at kT ends every search.
inline int TLzhTree::FindLastBelow(int from, uint16_t k) const {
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

// Inline: the decoder runs this once per symbol.
inline void TLzhTree::Update(int s) {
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

} // namespace vis::lzh
