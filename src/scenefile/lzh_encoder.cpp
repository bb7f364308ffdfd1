#include "scenefile/lzh_encoder.h"

#include <algorithm>
#include <array>
#include <limits>

#include "scenefile/lzh_decoder.h"
#include "scenefile/lzh_tree.h"

namespace vis {

namespace {

using namespace lzh;

constexpr int kMinMatch = kThreshold + 1;
constexpr int kMaxDistance = kN; // position = distance - 1 takes 12 bits
constexpr int kHashBits = 15;
constexpr int kMaxChain = 128;

class TBitWriter {
public:
  explicit TBitWriter(std::vector<uint8_t> &out) : Out_(out) {}
  // Appends the low n bits (0..32) of value, most significant first.
  void Put(uint32_t value, int n) {
    Acc_ = (Acc_ << n) | (value & ((uint64_t{1} << n) - 1));
    Count_ += n;
    while (Count_ >= 8) {
      Count_ -= 8;
      Out_.push_back(static_cast<uint8_t>(Acc_ >> Count_));
    }
  }
  // Pads the last byte with zero bits.
  void Flush() {
    if (Count_ > 0)
      Put(0, 8 - Count_);
  }

private:
  std::vector<uint8_t> &Out_;
  uint64_t Acc_ = 0;
  int Count_ = 0;
};

// Prefix code of each upper six bits of a position, derived from the decoding table.
struct TPositionCode {
  std::array<uint8_t, 64> Code{};
  std::array<uint8_t, 64> Length{};
};

TPositionCode MakePositionCode() {
  const TPositionTable &table = PositionTable();
  TPositionCode pc;
  for (int i = 255; i >= 0; --i) { // the lowest index of each value wins
    const int upper = table.Upper[i];
    pc.Length[upper] = table.Length[i];
    pc.Code[upper] = static_cast<uint8_t>(i >> (8 - table.Length[i]));
  }
  return pc;
}

class TLzhEncoder {
public:
  explicit TLzhEncoder(std::vector<uint8_t> &out) : Bits_(out) { Tree_.Init(); }

  void Symbol(int s) {
    // Walk from the leaf to the root; the bit at each node is which child it is.
    int depth = 0;
    for (int k = Tree_.Parent(s + kT); k != kR; k = Tree_.Parent(k))
      Path_[depth++] = static_cast<uint8_t>(k - Tree_.Son(Tree_.Parent(k)));
    while (depth > 0)
      Bits_.Put(Path_[--depth], 1);
    Tree_.Update(s);
  }
  void Position(uint32_t position) {
    static const TPositionCode code = MakePositionCode();
    const uint32_t upper = position >> 6;
    Bits_.Put(code.Code[upper], code.Length[upper]);
    Bits_.Put(position & 63, 6);
  }
  void Finish() { Bits_.Flush(); }

private:
  TBitWriter Bits_;
  TLzhTree Tree_;
  std::array<uint8_t, kT> Path_{};
};

// Hash chains over the history: the window's initial spaces followed by the plain bytes.
class TMatchFinder {
public:
  explicit TMatchFinder(const std::vector<uint8_t> &history)
      : H_(history), Head_(std::size_t{1} << kHashBits, -1), Prev_(2 * kN, -1) {}

  void Insert(int pos) {
    if (pos + kMinMatch > static_cast<int>(H_.size()))
      return;
    const uint32_t h = Hash(pos);
    Prev_[pos & (2 * kN - 1)] = Head_[h];
    Head_[h] = pos;
  }

  struct TMatch {
    int Length = 0;
    int Distance = 0;
  };

  // The longest earlier match for pos, at most maxLength bytes.
  TMatch Find(int pos, int maxLength) const {
    TMatch best;
    if (maxLength < kMinMatch)
      return best;
    const uint8_t *cur = H_.data() + pos;
    int cand = Head_[Hash(pos)];
    for (int chain = 0; cand >= 0 && pos - cand <= kMaxDistance && chain < kMaxChain; ++chain) {
      const uint8_t *src = H_.data() + cand;
      if (src[best.Length] == cur[best.Length]) {
        int n = 0;
        while (n < maxLength && src[n] == cur[n])
          ++n;
        if (n > best.Length) {
          best = {n, pos - cand};
          if (n == maxLength)
            break;
        }
      }
      cand = Prev_[cand & (2 * kN - 1)];
    }
    return best;
  }

private:
  uint32_t Hash(int pos) const {
    const uint32_t v = static_cast<uint32_t>(H_[pos]) | static_cast<uint32_t>(H_[pos + 1]) << 8 |
                       static_cast<uint32_t>(H_[pos + 2]) << 16;
    return (v * 2654435761u) >> (32 - kHashBits);
  }

  const std::vector<uint8_t> &H_;
  std::vector<int> Head_;
  std::vector<int> Prev_;
};

} // namespace

std::vector<uint8_t> LzhPack(std::span<const uint8_t> plain) {
  if (plain.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()) - kN)
    throw ElzhException("LZH : Input too large");
  const auto length = static_cast<uint32_t>(plain.size());
  std::vector<uint8_t> out;
  out.reserve(plain.size() / 2 + 64);
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<uint8_t>(length >> (8 * i)));

  std::vector<uint8_t> history(kWindowStart + plain.size(), ' ');
  std::copy(plain.begin(), plain.end(), history.begin() + kWindowStart);
  const int end = static_cast<int>(history.size());

  TMatchFinder finder(history);
  for (int pos = 0; pos < kWindowStart; ++pos)
    finder.Insert(pos);

  TLzhEncoder encoder(out);
  int pos = kWindowStart;
  while (pos < end) {
    auto match = finder.Find(pos, std::min(kF, end - pos));
    finder.Insert(pos);
    // One step of lazy matching: a longer match at the next byte is worth a literal.
    if (match.Length >= kMinMatch && match.Length < kF && pos + 1 < end) {
      const auto next = finder.Find(pos + 1, std::min(kF, end - pos - 1));
      if (next.Length > match.Length)
        match.Length = 0;
    }
    if (match.Length < kMinMatch) {
      encoder.Symbol(history[pos]);
      ++pos;
      continue;
    }
    encoder.Symbol(255 - kThreshold + match.Length);
    encoder.Position(static_cast<uint32_t>(match.Distance - 1));
    for (int i = 1; i < match.Length; ++i)
      finder.Insert(pos + i);
    pos += match.Length;
  }
  encoder.Finish();
  return out;
}

} // namespace vis
