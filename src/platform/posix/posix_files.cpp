// The file calls behind base/file_access.h on POSIX systems.
#include "base/file_access.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vis {

namespace {

std::string Cause(int err) {
  return std::strerror(err);
}

// What a name that is not a regular file holds, for the message that refuses it.
std::string IsNotAFile(const std::string &path, mode_t mode) {
  const char *kind = S_ISDIR(mode)                    ? "a folder"
                     : S_ISFIFO(mode)                 ? "a FIFO"
                     : S_ISSOCK(mode)                 ? "a socket"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                      : "something else";
  return path + ": " + kind + ", not a regular file";
}

mode_t CreationMask() {
  // umask() can only be read by setting it; the old value goes straight back.
  const mode_t mask = ::umask(077);
  ::umask(mask);
  return mask;
}

// The folder part of a path ("." for a bare name) and its last part.
void SplitPath(const std::string &path, std::string &folder, std::string &name) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) {
    folder = ".";
    name = path;
  } else {
    folder = slash == 0 ? "/" : path.substr(0, slash);
    name = path.substr(slash + 1);
  }
}

bool WriteAll(int fd, const uint8_t *data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

} // namespace

TInputFile::TInputFile(const std::string &path) : path_(path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer; the type check follows on the
  // open file, so the name cannot change in between.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0)
    throw TFileError("Cannot open " + path + ": " + Cause(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    throw TFileError("Cannot open " + path + ": " + Cause(err));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw TFileError("Cannot open " + IsNotAFile(path, st.st_mode));
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0)
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  handle_ = fd;
  size_ = static_cast<int64_t>(st.st_size);
}

TInputFile::~TInputFile() {
  if (handle_ >= 0)
    ::close(static_cast<int>(handle_));
}

size_t TInputFile::ReadAt(int64_t position, void *dst, size_t n) {
  size_t done = 0;
  while (done < n) {
    const ssize_t got = ::pread(static_cast<int>(handle_), static_cast<char *>(dst) + done,
                                n - done, static_cast<off_t>(position + done));
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      throw TFileError("Cannot read " + path_ + ": " + Cause(errno));
    if (got == 0)
      break;
    done += static_cast<size_t>(got);
  }
  return done;
}

TOutputFile::TOutputFile(const std::string &path, bool replace, bool executable)
    : path_(path), replace_(replace) {
  if (path.empty() || path.back() == '/')
    throw TFileError("\"" + path + "\" is not a file name");
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
      throw TFileError("Refusing to replace " + IsNotAFile(path, st.st_mode));
    if (!replace)
      throw TOutputExists(path + " exists");
  } else if (errno != ENOENT) {
    throw TFileError("Cannot write " + path + ": " + Cause(errno));
  }
  std::string folder, name;
  SplitPath(path, folder, name);
  // A hidden name with random letters that mkostemp creates exclusively: nothing planted
  // beside the output can stand in for it. Long names are shortened to stay within the
  // file system's limit.
  temp_ = folder + "/." + name.substr(0, 200) + ".XXXXXX";
  const int fd = ::mkostemp(temp_.data(), O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    temp_.clear();
    throw TFileError("Cannot write " + path + ": " + Cause(err));
  }
  handle_ = fd;
  const mode_t wanted = (executable ? 0777 : 0666) & ~CreationMask();
  if (::fchmod(fd, wanted) != 0) {
    const int err = errno;
    ::close(fd);
    ::unlink(temp_.c_str());
    handle_ = -1;
    throw TFileError("Cannot write " + path + ": " + Cause(err));
  }
}

TOutputFile::~TOutputFile() {
  if (handle_ >= 0)
    ::close(static_cast<int>(handle_));
  if (!committed_ && !temp_.empty())
    ::unlink(temp_.c_str());
}

void TOutputFile::Write(std::span<const uint8_t> bytes) {
  if (handle_ < 0 || !WriteAll(static_cast<int>(handle_), bytes.data(), bytes.size()))
    throw TFileError("Cannot write " + path_ + ": " + Cause(errno));
}

std::string TOutputFile::ReopenName() const {
  // The process's own link to the open file: the temporary name cannot be swapped for
  // something else in between.
  const std::string own = "/proc/self/fd/" + std::to_string(handle_);
  return ::access(own.c_str(), F_OK) == 0 ? own : temp_;
}

void TOutputFile::Commit() {
  if (committed_ || handle_ < 0)
    throw TFileError("Cannot write " + path_ + " twice");
  const int fd = static_cast<int>(handle_);
  handle_ = -1;
  if (::close(fd) != 0)
    throw TFileError("Cannot write " + path_ + ": " + Cause(errno));
  struct stat st {};
  const bool there = ::lstat(path_.c_str(), &st) == 0;
  if (there && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
    throw TFileError("Refusing to replace " + IsNotAFile(path_, st.st_mode));
  if (replace_) {
    if (::rename(temp_.c_str(), path_.c_str()) != 0)
      throw TFileError("Cannot replace " + path_ + ": " + Cause(errno));
  } else {
    // A second link fails when the name has come into being meanwhile: nothing that
    // appeared after the first check is overwritten. File systems without links get
    // the rename.
    if (::link(temp_.c_str(), path_.c_str()) == 0) {
      ::unlink(temp_.c_str());
    } else if (errno == EEXIST) {
      throw TOutputExists(path_ + " exists");
    } else if (errno != EPERM && errno != ENOTSUP && errno != EMLINK) {
      throw TFileError("Cannot write " + path_ + ": " + Cause(errno));
    } else if (::rename(temp_.c_str(), path_.c_str()) != 0) {
      throw TFileError("Cannot write " + path_ + ": " + Cause(errno));
    }
  }
  committed_ = true;
}

} // namespace vis
