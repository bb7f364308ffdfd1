/*
 * Serves bytes from memory, a file or a part of another stream under one contract. Seek refuses
 * negative positions but does not check the end; a Read there gives 0 bytes. TWindowStream keeps
 * no position of its own, so using the inner stream directly moves the window too.
 */
#include "base/stream.h"

#include "base/errors.h"
#include "base/file_access.h"

#include <algorithm>
#include <cstring>

namespace vis {

size_t TSpanStream::Read(void *dst, size_t n) {
  const size_t left = pos_ < Size() ? static_cast<size_t>(Size() - pos_) : 0;
  n = std::min(n, left);
  if (n)
    std::memcpy(dst, data_.data() + pos_, n);
  pos_ += static_cast<int64_t>(n);
  return n;
}

namespace {
// The next n bytes of data at pos, or nullptr when fewer are left.
const uint8_t *InPlace(std::span<const uint8_t> data, int64_t &pos, size_t n) {
  // The position is tested against the size before the subtraction, which is unsigned and would
  // wrap for a position past the end.
  if (pos < 0 || static_cast<uint64_t>(pos) > data.size() || n > data.size() - pos)
    return nullptr;
  const uint8_t *p = data.data() + pos;
  pos += static_cast<int64_t>(n);
  return p;
}
} // namespace

const uint8_t *TSpanStream::ReadInPlace(size_t n) {
  return InPlace(data_, pos_, n);
}

void TSpanStream::Seek(int64_t position) {
  if (position < 0)
    throw TReadError("Stream seek error.");
  pos_ = position;
}

size_t TMemoryStream::Read(void *dst, size_t n) {
  const size_t left = pos_ < Size() ? static_cast<size_t>(Size() - pos_) : 0;
  n = std::min(n, left);
  if (n)
    std::memcpy(dst, data_.data() + pos_, n);
  pos_ += static_cast<int64_t>(n);
  return n;
}

const uint8_t *TMemoryStream::ReadInPlace(size_t n) {
  return InPlace(data_, pos_, n);
}

void TMemoryStream::Seek(int64_t position) {
  if (position < 0)
    throw TReadError("Stream seek error.");
  pos_ = position;
}

void TMemoryStream::Write(const void *src, size_t n) {
  // A position past the end leaves a gap that resize fills with zeros: 2 bytes written at 10 into
  // a 4-byte stream make it 12 long, with bytes 4 to 9 zero.
  const size_t end = static_cast<size_t>(pos_) + n;
  if (end > data_.size())
    data_.resize(end);
  if (n)
    std::memcpy(data_.data() + pos_, src, n);
  pos_ = static_cast<int64_t>(end);
}

TFileStream::TFileStream(const std::string &path)
    : file_(std::make_unique<TInputFile>(path)), size_(file_->Size()) {}

// Defined here because unique_ptr's deleter needs the complete TInputFile, which the header only
// forward-declares.
TFileStream::~TFileStream() = default;

size_t TFileStream::Read(void *dst, size_t n) {
  if (pos_ >= size_)
    return 0;
  const size_t got = file_->ReadAt(pos_, dst, std::min(n, static_cast<size_t>(size_ - pos_)));
  pos_ += static_cast<int64_t>(got);
  return got;
}

void TFileStream::Seek(int64_t position) {
  if (position < 0)
    throw TReadError("Stream seek error.");
  pos_ = position;
}

size_t TWindowStream::Read(void *dst, size_t n) {
  return inner_.Read(dst, std::min<size_t>(n, static_cast<size_t>(Remaining())));
}

const uint8_t *TWindowStream::ReadInPlace(size_t n) {
  return n <= static_cast<size_t>(Remaining()) ? inner_.ReadInPlace(n) : nullptr;
}

void TWindowStream::Seek(int64_t position) {
  if (position < 0)
    throw TReadError("Stream seek error.");
  inner_.Seek(start_ + position);
}

std::vector<uint8_t> ReadWholeFile(const std::string &path) {
  TFileStream f(path);
  std::vector<uint8_t> data(static_cast<size_t>(f.Size()));
  // The size was taken at opening, so a file that has shrunk since then fails here instead of
  // coming back padded with zeros.
  if (f.Read(data.data(), data.size()) != data.size())
    throw TFileError("Cannot read " + path);
  return data;
}

} // namespace vis
