// The file calls behind base/file_access.h on Windows.
#include "base/file_access.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <windows.h>

namespace vis {

namespace {

// Turns a system error code into text without its closing period and line break, fit for the end
// of a longer message: "Access is denied.\r\n" becomes "Access is denied". A code the system has
// no text for, say 99999, gives "error 99999".
std::string Cause(DWORD err) {
  char text[256] = {};
  const DWORD n = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, err, 0, text, sizeof text, nullptr);
  std::string s(text, n);
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == '.'))
    s.pop_back();
  return s.empty() ? "error " + std::to_string(err) : s;
}

HANDLE Handle(intptr_t h) {
  return reinterpret_cast<HANDLE>(h);
}

// A missing path answers false, and so does a link or junction, even one that leads to a folder.
bool IsFolder(const std::string &path) {
  const DWORD a = ::GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) &&
         !(a & FILE_ATTRIBUTE_REPARSE_POINT);
}

// The folder keeps its separator, so a name can be appended directly: "out\a.txt" gives "out\" and
// "a.txt". A bare name gives the folder ".".
void SplitPath(const std::string &path, std::string &folder, std::string &name) {
  const size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) {
    folder = ".";
    name = path;
  } else {
    folder = path.substr(0, slash + 1);
    name = path.substr(slash + 1);
  }
}

} // namespace

TInputFile::TInputFile(const std::string &path) : path_(path) {
  if (IsFolder(path))
    throw TFileError("Cannot open " + path + ": a folder, not a regular file");
  // Full sharing lets other programs go on reading, writing, renaming or deleting the file while
  // it is open here.
  const HANDLE h = ::CreateFileA(path.c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE)
    throw TFileError("Cannot open " + path + ": " + Cause(::GetLastError()));
  LARGE_INTEGER size{};
  // Pipes and devices (CON, NUL, COM1) are not disk files.
  if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileSizeEx(h, &size)) {
    ::CloseHandle(h);
    // A constructor that throws runs no destructor, which is why the handle was closed by hand
    // first.
    throw TFileError("Cannot open " + path + ": a device or pipe, not a regular file");
  }
  handle_ = reinterpret_cast<intptr_t>(h);
  size_ = size.QuadPart;
}

TInputFile::~TInputFile() {
  if (handle_ != -1)
    ::CloseHandle(Handle(handle_));
}

// Reads at an absolute position and repeats until n bytes have arrived or the file ends; a result
// below n therefore means the end was reached, while other failures throw.
size_t TInputFile::ReadAt(int64_t position, void *dst, size_t n) {
  size_t done = 0;
  while (done < n) {
    OVERLAPPED at{};
    const uint64_t offset = static_cast<uint64_t>(position) + done;
    at.Offset = static_cast<DWORD>(offset);
    // The 64-bit offset travels in two halves: 5 GiB, 0x140000000, gives OffsetHigh 1 and Offset
    // 0x40000000.
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    // One call takes a 32-bit count, so large requests go in pieces of at most 1 GiB.
    const DWORD want = static_cast<DWORD>(std::min<size_t>(n - done, DWORD{1} << 30));
    DWORD got = 0;
    if (!::ReadFile(Handle(handle_), static_cast<char *>(dst) + done, want, &got, &at)) {
      const DWORD err = ::GetLastError();
      // With an explicit offset, reading at or past the end is reported as this error, not as a
      // success with 0 bytes.
      if (err == ERROR_HANDLE_EOF)
        break;
      throw TFileError("Cannot read " + path_ + ": " + Cause(err));
    }
    if (got == 0)
      break;
    done += got;
  }
  return done;
}

// The bytes go to a temporary file beside the target, and only Commit gives it the real name, so a
// failure before that leaves an existing target as it was. Being in the same folder lets the final
// move be a plain rename.
TOutputFile::TOutputFile(const std::string &path, bool replace, bool /*executable*/)
    : path_(path), replace_(replace) {
  if (path.empty() || path.back() == '/' || path.back() == '\\')
    throw TFileError("\"" + path + "\" is not a file name");
  const DWORD a = ::GetFileAttributesA(path.c_str());
  if (a != INVALID_FILE_ATTRIBUTES) {
    if ((a & FILE_ATTRIBUTE_DIRECTORY) && !(a & FILE_ATTRIBUTE_REPARSE_POINT))
      throw TFileError("Refusing to replace " + path + ": a folder, not a regular file");
    if (!replace)
      throw TOutputExists(path + " exists");
  }
  std::string folder, name;
  SplitPath(path, folder, name);
  // A hidden-looking name with random letters, created only when it is new.
  std::random_device random;
  // Only a name that is already taken leads to another try; other errors end the attempt at once.
  for (int attempt = 0; attempt < 16 && handle_ == -1; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
    // "out\a.bin" gives something like "out\.a.bin.0012ab34". The cut at 200 characters keeps the
    // whole name at 210 or fewer, below the usual limit of 255.
    temp_ = (folder == "." ? std::string() : folder) + "." + name.substr(0, 200) + suffix;
    const HANDLE h = ::CreateFileA(temp_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      handle_ = reinterpret_cast<intptr_t>(h);
    } else if (::GetLastError() != ERROR_FILE_EXISTS) {
      const DWORD err = ::GetLastError();
      temp_.clear();
      throw TFileError("Cannot write " + path + ": " + Cause(err));
    }
  }
  if (handle_ == -1) {
    temp_.clear();
    throw TFileError("Cannot write " + path + ": no free temporary name");
  }
}

TOutputFile::~TOutputFile() {
  if (handle_ != -1)
    ::CloseHandle(Handle(handle_));
  // The handle has to be closed first, since the file was opened without delete sharing. A failed
  // Commit also ends here, with temp_ still set.
  if (!committed_ && !temp_.empty())
    ::DeleteFileA(temp_.c_str());
}

void TOutputFile::Write(std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (handle_ != -1 && done < bytes.size()) {
    const DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, DWORD{1} << 30));
    DWORD put = 0;
    // Writing 0 bytes counts as failure; otherwise the loop could run forever.
    if (!::WriteFile(Handle(handle_), bytes.data() + done, want, &put, nullptr) || put == 0)
      throw TFileError("Cannot write " + path_ + ": " + Cause(::GetLastError()));
    done += put;
  }
  if (handle_ == -1)
    throw TFileError("Cannot write " + path_ + ": not open");
}

std::string TOutputFile::ReopenName() const {
  return temp_;
}

void TOutputFile::Commit() {
  if (committed_ || handle_ == -1)
    throw TFileError("Cannot write " + path_ + " twice");
  const HANDLE h = Handle(handle_);
  // Cleared before closing, so that the destructor cannot close the handle again if something
  // below throws.
  handle_ = -1;
  if (!::CloseHandle(h))
    throw TFileError("Cannot write " + path_ + ": " + Cause(::GetLastError()));
  if (IsFolder(path_))
    throw TFileError("Refusing to replace " + path_ + ": a folder, not a regular file");
  // Without MOVEFILE_REPLACE_EXISTING the move fails when the name has come into being
  // meanwhile; a link is replaced itself, not its target.
  if (!::MoveFileExA(temp_.c_str(), path_.c_str(), replace_ ? MOVEFILE_REPLACE_EXISTING : 0)) {
    const DWORD err = ::GetLastError();
    if (!replace_ && (err == ERROR_ALREADY_EXISTS || err == ERROR_FILE_EXISTS))
      throw TOutputExists(path_ + " exists");
    throw TFileError("Cannot write " + path_ + ": " + Cause(err));
  }
  // Set last: an exception on the way leaves it false, and the destructor removes the temporary
  // file.
  committed_ = true;
}

} // namespace vis
