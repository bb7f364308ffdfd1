#pragma once
#include "base/ansi_text.h"
#include "base/colour.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vis {

// Writes scene-file encodings; the counterpart of ByteReader, for build and tests.
class ByteWriter {
public:
  void Int32(int32_t v);
  void UInt32(uint32_t v);
  void Byte(uint8_t v);
  void Flag(bool v) { Byte(v ? 1 : 0); }
  void Color(TColor c) { UInt32(c.Value); }
  void Real(double v);
  void Bytes(std::span<const uint8_t> b);
  void CountedString(const AnsiString &s); // throws std::length_error above 255 bytes
  void StringList(const std::vector<AnsiString> &list);

  const std::vector<uint8_t> &Data() const { return data_; }
  std::vector<uint8_t> Take() { return std::move(data_); }

private:
  std::vector<uint8_t> data_;
};

} // namespace vis
