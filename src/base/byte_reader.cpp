/*
 * Decodes scene-file values from one shared stream, so calls must follow the order of the fields
 * in the file. Fixed-size plain reads decode from a local buffer and assign only when it is full.
 * Bytes and CountedString keep whatever part arrived, while exact reads throw instead.
 */
#include "base/byte_reader.h"

#include "base/errors.h"
#include "base/real6.h"

#include <algorithm>

namespace vis {

namespace {
// Each byte is widened to unsigned before shifting, since a top byte of 0x80 or more would
// overflow a signed int. Bytes 32 00 00 00 give 50.
int32_t LittleEndian32(const uint8_t *b) {
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                              (static_cast<uint32_t>(b[2]) << 16) |
                              (static_cast<uint32_t>(b[3]) << 24));
}
} // namespace

void ByteReader::Int32(int32_t &field) {
  uint8_t b[4];
  if (s_.Read(b, 4) == 4)
    field = LittleEndian32(b);
}

void ByteReader::Byte(uint8_t &field) {
  uint8_t b;
  if (s_.Read(&b, 1) == 1)
    field = b;
}

void ByteReader::Flag(bool &field) {
  uint8_t b;
  if (s_.Read(&b, 1) == 1)
    field = b != 0;
}

void ByteReader::Color(TColor &field) {
  // Starts from the present value so that a short read stores the same colour again.
  int32_t v = static_cast<int32_t>(field.Value);
  Int32(v);
  field = TColor(static_cast<uint32_t>(v));
}

void ByteReader::Real(double &field) {
  Real6Bytes b;
  if (s_.Read(b.data(), 6) == 6)
    field = DecodeReal6(b);
}

void ByteReader::Bytes(void *dst, size_t n) {
  s_.Read(dst, n);
}

void ByteReader::Skip(int64_t n) {
  if (n <= 0)
    return;
  s_.Seek(s_.Position() + std::min(n, s_.Remaining()));
}

void ByteReader::CountedString(AnsiString &field) {
  uint8_t len;
  if (s_.Read(&len, 1) != 1)
    return;
  AnsiString text(len, '\0');
  const size_t got = s_.Read(text.data(), len);
  // A text cut off by the end of the stream is kept at the length that arrived.
  text.resize(got);
  field = std::move(text);
}

void ByteReader::StringList(std::vector<AnsiString> &list) {
  int32_t count = 0;
  Int32(count);
  for (int32_t i = 0; i < count && !AtEnd(); ++i) {
    AnsiString s;
    CountedString(s);
    list.push_back(std::move(s));
  }
}

int32_t ByteReader::ExactInt32() {
  uint8_t b[4];
  ExactBytes(b, 4);
  return LittleEndian32(b);
}

void ByteReader::ExactBytes(void *dst, size_t n) {
  if (s_.Read(dst, n) != n)
    throw TReadError("Stream read error.");
}

std::vector<uint8_t> ByteReader::ExactBlock(size_t n) {
  // Refuse before allocating: a hostile size must not reserve memory the stream cannot fill.
  if (static_cast<int64_t>(n) > s_.Remaining())
    throw TReadError("Stream read error.");
  std::vector<uint8_t> block(n);
  ExactBytes(block.data(), n);
  return block;
}

// The span may point into `copy`, so the caller must keep that vector alive and unchanged while
// using it.
std::span<const uint8_t> ByteReader::ExactView(size_t n, std::vector<uint8_t> &copy) {
  if (const uint8_t *p = s_.ReadInPlace(n))
    return {p, n};
  copy = ExactBlock(n);
  return copy;
}

} // namespace vis
