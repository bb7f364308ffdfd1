/*
 * Appends encoded values to one growing buffer in call order, without padding, integers low byte
 * first: 50 becomes 32 00 00 00.
 */
#include "base/byte_writer.h"

#include "base/real6.h"

#include <stdexcept>

namespace vis {

void ByteWriter::Int32(int32_t v) {
  UInt32(static_cast<uint32_t>(v));
}

void ByteWriter::UInt32(uint32_t v) {
  for (int i = 0; i < 4; ++i)
    data_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::Byte(uint8_t v) {
  data_.push_back(v);
}

void ByteWriter::Real(double v) {
  const auto b = EncodeReal6(v);
  data_.insert(data_.end(), b.begin(), b.end());
}

void ByteWriter::Bytes(std::span<const uint8_t> b) {
  data_.insert(data_.end(), b.begin(), b.end());
}

void ByteWriter::CountedString(const AnsiString &s) {
  // The length prefix is a single byte; checking before the first append leaves the buffer
  // unchanged on failure.
  if (s.size() > 255)
    throw std::length_error("a counted string holds at most 255 bytes: \"" + s.substr(0, 40) +
                            "...\"");
  Byte(static_cast<uint8_t>(s.size()));
  data_.insert(data_.end(), s.begin(), s.end());
}

// A string that is too long throws after the count and earlier strings were appended.
void ByteWriter::StringList(const std::vector<AnsiString> &list) {
  Int32(static_cast<int32_t>(list.size()));
  for (const auto &s : list)
    CountedString(s);
}

} // namespace vis
