#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vis {

// A seekable byte stream, the one shape every record reader works on.
class TStream {
public:
  virtual ~TStream() = default;
  // Reads up to n bytes; returns how many were read (0 at the end).
  virtual size_t Read(void *dst, size_t n) = 0;
  virtual void Seek(int64_t position) = 0;
  virtual int64_t Position() const = 0;
  virtual int64_t Size() const = 0;
  int64_t Remaining() const { return Size() > Position() ? Size() - Position() : 0; }
  // A stream that holds its bytes in memory hands out the next n of them in place and
  // moves past them; others (and a stream with fewer left) give nullptr and stay.
  virtual const uint8_t *ReadInPlace(size_t) { return nullptr; }
};

// A read-only view over bytes that someone else owns.
class TSpanStream : public TStream {
public:
  explicit TSpanStream(std::span<const uint8_t> data) : data_(data) {}
  size_t Read(void *dst, size_t n) override;
  const uint8_t *ReadInPlace(size_t n) override;
  void Seek(int64_t position) override;
  int64_t Position() const override { return pos_; }
  int64_t Size() const override { return static_cast<int64_t>(data_.size()); }

private:
  std::span<const uint8_t> data_;
  int64_t pos_ = 0;
};

// A growable in-memory stream.
class TMemoryStream : public TStream {
public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<uint8_t> data) : data_(std::move(data)) {}
  size_t Read(void *dst, size_t n) override;
  const uint8_t *ReadInPlace(size_t n) override;
  void Seek(int64_t position) override;
  int64_t Position() const override { return pos_; }
  int64_t Size() const override { return static_cast<int64_t>(data_.size()); }
  void Write(const void *src, size_t n);
  const std::vector<uint8_t> &Data() const { return data_; }
  std::vector<uint8_t> &Data() { return data_; }

private:
  std::vector<uint8_t> data_;
  int64_t pos_ = 0;
};

class TInputFile;

// A read-only regular file (base/file_access.h). Throws TFileError when the file cannot
// be opened or is not a regular file.
class TFileStream : public TStream {
public:
  explicit TFileStream(const std::string &path);
  ~TFileStream() override;
  TFileStream(const TFileStream &) = delete;
  TFileStream &operator=(const TFileStream &) = delete;
  size_t Read(void *dst, size_t n) override;
  void Seek(int64_t position) override;
  int64_t Position() const override { return pos_; }
  int64_t Size() const override { return size_; }

private:
  std::unique_ptr<TInputFile> file_;
  int64_t pos_ = 0;
  int64_t size_ = 0;
};

// The part [start, start + length) of another stream (not owned), seen as a stream of
// its own.
class TWindowStream : public TStream {
public:
  TWindowStream(TStream &inner, int64_t start, int64_t length)
      : inner_(inner), start_(start), length_(length) {
    inner_.Seek(start_);
  }
  size_t Read(void *dst, size_t n) override;
  const uint8_t *ReadInPlace(size_t n) override;
  void Seek(int64_t position) override;
  int64_t Position() const override { return inner_.Position() - start_; }
  int64_t Size() const override { return length_; }

private:
  TStream &inner_;
  int64_t start_, length_;
};

// Reads a whole file; throws TFileError.
std::vector<uint8_t> ReadWholeFile(const std::string &path);

} // namespace vis
