#pragma once
// Shared model of the LZH codec: constants, the adaptive Huffman tree of the literal/length
// symbols and the fixed prefix code of the upper six bits of a match position. The encoder and
// the decoder update the tree through this one class, so both sides stay in step bit for bit.
#include <array>
#include <cstdint>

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
  void Update(int s);

  uint16_t Son(int node) const { return Son_[node]; }
  uint16_t Parent(int node) const { return Prnt_[node]; }
  uint16_t Freq(int node) const { return Freq_[node]; }
  // Number of rebuilds since Init (a diagnostic for tests).
  uint32_t RebuildCount() const { return Rebuilds_; }

private:
  void Rebuild();
  int FindLastBelow(int from, uint16_t k) const;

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

} // namespace vis::lzh
