#pragma once
#include "base/ansi_text.h"
#include "base/colour.h"
#include "base/stream.h"

#include <cstdint>
#include <vector>

namespace vis {

// Reads scene-file encodings from a stream. Plain reads never fail: when the stream
// ends early the field keeps the value it had (its default). Exact reads throw
// TReadError when the block is shorter than asked.
class ByteReader {
public:
  explicit ByteReader(TStream &s) : s_(s) {}

  // Plain reads.
  void Int32(int32_t &field);
  void Byte(uint8_t &field);
  void Flag(bool &field);
  void Color(TColor &field);
  void Real(double &field);
  void Bytes(void *dst, size_t n); // as much as there is; the rest of dst is untouched
  void Skip(int64_t n);            // moves on by n bytes, at most to the end
  void CountedString(AnsiString &field);
  // Appends the list's strings; a count of 0 or less reads nothing. Reading stops
  // at the end of the stream: missing strings would only be empty ones.
  void StringList(std::vector<AnsiString> &list);

  // Exact reads.
  int32_t ExactInt32();
  void ExactBytes(void *dst, size_t n);
  std::vector<uint8_t> ExactBlock(size_t n);
  // The next n bytes: in place where the stream holds them in memory (valid while it
  // does), otherwise read into `copy`. Throws TReadError like ExactBlock.
  std::span<const uint8_t> ExactView(size_t n, std::vector<uint8_t> &copy);

  TStream &Stream() { return s_; }
  bool AtEnd() const { return s_.Remaining() == 0; }

private:
  TStream &s_;
};

} // namespace vis
