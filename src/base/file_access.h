#pragma once
#include "base/errors.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vis {

// The files the program reads and writes, reached only through these classes; each
// platform supplies the calls behind them (src/platform/posix for Linux).

// A regular file open for reading. A folder, a FIFO, a device or a socket is refused
// with TFileError without waiting on it, so a hostile name can neither block a run nor
// pretend to be endless.
class TInputFile {
public:
  explicit TInputFile(const std::string &path);
  ~TInputFile();
  TInputFile(const TInputFile &) = delete;
  TInputFile &operator=(const TInputFile &) = delete;

  // Reads up to n bytes at position; returns how many were read (0 at the end).
  size_t ReadAt(int64_t position, void *dst, size_t n);
  // The size when the file was opened.
  int64_t Size() const { return size_; }
  const std::string &Path() const { return path_; }

private:
  std::string path_;
  intptr_t handle_ = -1;
  int64_t size_ = 0;
};

// The output already exists and may not be replaced.
class TOutputExists : public TFileError {
public:
  using TFileError::TFileError;
};

// An output written under a fresh, unguessable name in the output's own folder and put
// in place by Commit() with a rename. Until then the output's name keeps what it had;
// an output that is never committed leaves nothing behind. An existing output is
// replaced only when `replace` is set (TOutputExists otherwise), and only when it is a
// regular file or a link: the rename replaces a link itself, never its target.
class TOutputFile {
public:
  TOutputFile(const std::string &path, bool replace, bool executable = false);
  ~TOutputFile();
  TOutputFile(const TOutputFile &) = delete;
  TOutputFile &operator=(const TOutputFile &) = delete;

  void Write(std::span<const uint8_t> bytes);
  // A name that opens this very temporary file, for libraries that open files by name.
  std::string ReopenName() const;
  void Commit();
  const std::string &Path() const { return path_; }

private:
  std::string path_;
  std::string temp_;
  intptr_t handle_ = -1;
  bool replace_ = false;
  bool committed_ = false;
};

// Writes a whole output through TOutputFile.
void WriteOutputFile(const std::string &path, std::span<const uint8_t> bytes, bool replace,
                     bool executable = false);

} // namespace vis
