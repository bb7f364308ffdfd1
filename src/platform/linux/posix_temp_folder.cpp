#include "platform/linux/posix_temp_folder.h"

#include "base/errors.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vis {

namespace {

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// A folder we may keep files in: a real folder of ours that no one else can enter.
bool IsPrivateFolder(int fd) {
  struct stat st {};
  return fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
         (st.st_mode & 077) == 0;
}

int OpenFolderNoFollow(const std::string &path) {
  return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

class TPosixWriter : public TTempWriter {
public:
  explicit TPosixWriter(int fd) : fd_(fd) {}
  ~TPosixWriter() override {
    if (fd_ >= 0)
      close(fd_);
  }

  bool Write(std::span<const uint8_t> bytes) override {
    while (fd_ >= 0 && !bytes.empty()) {
      const ssize_t n = write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0)
        return false;
      bytes = bytes.subspan(static_cast<size_t>(n));
    }
    return fd_ >= 0;
  }

  bool Close() override {
    if (fd_ < 0)
      return false;
    const int rc = close(fd_);
    fd_ = -1;
    return rc == 0;
  }

private:
  int fd_;
};

class TPosixTempFolder : public TTempFolder {
public:
  // Every process holds a shared lock on the folder while it uses it; a sweep takes
  // it exclusively, so it runs only when no one else is there.
  TPosixTempFolder(int fd, std::string path, bool fresh)
      : fd_(fd), path_(std::move(path)), fresh_(fresh) {
    TakeShared();
  }

  ~TPosixTempFolder() override {
    // A fresh folder is ours alone and has a name no later run finds: take it away
    // when it is empty.
    if (fresh_)
      rmdir(path_.c_str());
    close(fd_);
  }

  const std::string &Path() const override { return path_; }

  std::string PathOf(std::string_view name) const override {
    return path_ + "/" + std::string(name);
  }

  std::unique_ptr<TTempWriter> CreateExclusive(std::string_view name, bool *taken) override {
    if (taken)
      *taken = false;
    if (!IsPlainName(name))
      return nullptr;
    const std::string n(name);
    const int fd = openat(fd_, n.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) {
      if (taken)
        *taken = errno == EEXIST;
      return nullptr;
    }
    return std::make_unique<TPosixWriter>(fd);
  }

  bool Remove(std::string_view name) override {
    if (!IsPlainName(name))
      return false;
    return unlinkat(fd_, std::string(name).c_str(), 0) == 0;
  }

  bool WhenAlone(const std::function<void()> &work) override {
    // Turning the shared lock into an exclusive one drops it first, whether or not
    // the exclusive one is granted: take the shared one again in either case.
    const bool alone = flock(fd_, LOCK_EX | LOCK_NB) == 0;
    if (alone)
      work();
    TakeShared();
    return alone;
  }

  std::vector<std::string> List() const override {
    std::vector<std::string> names;
    const int fd = dup(fd_);
    if (fd < 0)
      return names;
    DIR *dir = fdopendir(fd);
    if (!dir) {
      close(fd);
      return names;
    }
    rewinddir(dir);
    while (const dirent *e = readdir(dir)) {
      const std::string_view name = e->d_name;
      if (name != "." && name != "..")
        names.emplace_back(name);
    }
    closedir(dir);
    return names;
  }

private:
  void TakeShared() {
    while (flock(fd_, LOCK_SH) != 0 && errno == EINTR) {
    }
  }

  int fd_;
  std::string path_;
  bool fresh_;
};

// The usual folder: made the first time, checked every time.
int OpenUsualFolder(const std::string &path) {
  const bool made = mkdir(path.c_str(), S_IRWXU) == 0;
  if (!made && errno != EEXIST)
    return -1;
  const int fd = OpenFolderNoFollow(path);
  if (fd < 0)
    return -1;
  if (made)
    fchmod(fd, S_IRWXU); // the umask may have taken bits we need
  if (!IsPrivateFolder(fd)) {
    close(fd);
    return -1;
  }
  return fd;
}

} // namespace

std::string PosixTempBase() {
  const char *dir = std::getenv("TMPDIR");
  return dir && *dir ? std::string(dir) : std::string("/tmp");
}

std::shared_ptr<TTempFolder> OpenPosixTempFolder(const TPosixTempFolderOptions &options) {
  std::string base = options.Base.empty() ? PosixTempBase() : options.Base;
  while (base.size() > 1 && base.back() == '/')
    base.pop_back();
  const std::string stem = base + "/vistrelle-" + std::to_string(geteuid());

  if (const int fd = OpenUsualFolder(stem); fd >= 0)
    return std::make_shared<TPosixTempFolder>(fd, stem, false);

  if (options.AllowFallback) {
    std::string pattern = stem + "-XXXXXX";
    if (mkdtemp(pattern.data())) {
      const int fd = OpenFolderNoFollow(pattern);
      if (fd >= 0 && IsPrivateFolder(fd))
        return std::make_shared<TPosixTempFolder>(fd, pattern, true);
      if (fd >= 0)
        close(fd);
      rmdir(pattern.c_str());
    }
  }
  throw TFileError("Cannot make a private folder for temporary files in " + base);
}

} // namespace vis
