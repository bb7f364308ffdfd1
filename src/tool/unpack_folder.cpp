#include "tool/unpack_folder.h"

#include "base/ansi_text.h"
#include "base/temp_files.h"
#include "tool/tool_common.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#if defined(_WIN32)
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vis::tool {

namespace {
constexpr size_t kMaxNameBytes = 120;

#if !defined(_WIN32)
bool FolderIsEmpty(int dir) {
  const int copy = ::dup(dir);
  if (copy < 0)
    return false;
  DIR *d = ::fdopendir(copy);
  if (!d) {
    ::close(copy);
    return false;
  }
  bool empty = true;
  while (const dirent *e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
      empty = false;
      break;
    }
  }
  ::closedir(d);
  return empty;
}
#endif

std::string Numbered(const std::string &name, int n) {
  const size_t dot = name.rfind('.');
  const std::string suffix = "-" + std::to_string(n);
  if (dot == std::string::npos || dot == 0)
    return name + suffix;
  return name.substr(0, dot) + suffix + name.substr(dot);
}
} // namespace

std::string CleanFileName(const std::string &stored, const std::string &fallback) {
  const std::string_view name = LastPathPart(stored);
  std::string out;
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F)
      continue;
    out.push_back(std::strchr(":*?\"<>|", ch) && ch ? '_' : ch);
  }
  while (!out.empty() && (out.front() == '.' || out.front() == ' '))
    out.erase(0, 1);
  while (!out.empty() && (out.back() == ' ' || out.back() == '.'))
    out.pop_back();
  out = AnsiToUtf8(out);
  if (out.size() > kMaxNameBytes) {
    const size_t dot = out.rfind('.');
    std::string ext = dot != std::string::npos && out.size() - dot <= 8 ? out.substr(dot) : "";
    size_t keep = kMaxNameBytes - ext.size();
    while (keep > 0 && (static_cast<unsigned char>(out[keep]) & 0xC0) == 0x80)
      --keep; // do not cut a character in two
    out = out.substr(0, keep) + ext;
  }
  return out.empty() ? fallback : out;
}

#if defined(_WIN32)
// Windows: the folder by its path; a file is made with CREATE_NEW, so nothing that stands
// under its name is written through (a link in the folder is deleted first, not followed).
TUnpackFolder::TUnpackFolder(const std::string &path, bool overwrite)
    : path_(path), overwrite_(overwrite) {
  std::error_code ec;
  std::filesystem::create_directory(path, ec);
  if (!std::filesystem::is_directory(path, ec))
    throw UsageError("cannot create " + path);
  if (!overwrite &&
      std::filesystem::directory_iterator(path, ec) != std::filesystem::directory_iterator())
    throw UsageError(path + " is not empty; pass --force to write into it");
  if (ec)
    throw UsageError("cannot open folder " + path + ": " + ec.message());
}

TUnpackFolder::~TUnpackFolder() = default;
#else
TUnpackFolder::TUnpackFolder(const std::string &path, bool overwrite)
    : path_(path), overwrite_(overwrite) {
  if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
    throw UsageError("cannot create " + path + ": " + std::strerror(errno));
  dir_ = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_ < 0)
    throw UsageError("cannot open folder " + path + ": " + std::strerror(errno));
  if (!overwrite && !FolderIsEmpty(dir_)) {
    ::close(dir_);
    dir_ = -1;
    throw UsageError(path + " is not empty; pass --force to write into it");
  }
}

TUnpackFolder::~TUnpackFolder() {
  if (dir_ >= 0)
    ::close(dir_);
}
#endif

std::string TUnpackFolder::Folded(const std::string &name) {
  std::string f = name;
  for (char &c : f)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return f;
}

std::string TUnpackFolder::Add(const std::string &wanted, std::span<const uint8_t> bytes) {
  const std::string base = CleanFileName(wanted, "file");
  std::string name = base;
  for (int n = 2; taken_.count(Folded(name)); ++n)
    name = Numbered(base, n);
  taken_.insert(Folded(name));
  Write(name, bytes);
  return name;
}

#if defined(_WIN32)
void TUnpackFolder::Write(const std::string &name, std::span<const uint8_t> bytes) {
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
    throw UsageError("refusing the file name \"" + name + "\"");
  taken_.insert(Folded(name));
  const std::string target = path_ + "\\" + name;
  if (overwrite_ && !DeleteFileA(target.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND)
    throw UsageError("cannot replace " + target);
  const HANDLE file = CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    throw UsageError("cannot create " + target);
  size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 30));
    DWORD written = 0;
    ok = WriteFile(file, bytes.data() + done, chunk, &written, nullptr) && written > 0;
    done += written;
  }
  if (!CloseHandle(file) || !ok)
    throw UsageError("cannot write " + target);
}
#else
void TUnpackFolder::Write(const std::string &name, std::span<const uint8_t> bytes) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
    throw UsageError("refusing the file name \"" + name + "\"");
  taken_.insert(Folded(name));
  // Whatever stands under this name goes (a link is removed, never followed), so the
  // exclusive create below always makes a fresh file inside the folder.
  if (overwrite_ && ::unlinkat(dir_, name.c_str(), 0) != 0 && errno != ENOENT && errno != EISDIR)
    throw UsageError("cannot replace " + path_ + "/" + name + ": " + std::strerror(errno));
  const int fd =
      ::openat(dir_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0)
    throw UsageError("cannot create " + path_ + "/" + name + ": " + std::strerror(errno));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      const int err = errno;
      ::close(fd);
      throw UsageError("cannot write " + path_ + "/" + name + ": " + std::strerror(err));
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0)
    throw UsageError("cannot write " + path_ + "/" + name + ": " + std::strerror(errno));
}
#endif

} // namespace vis::tool
