/*
 * Supplies the folder in which the program keeps its temporary files, and the writers that fill
 * them. OpenWin32TempFolder settles on a folder and returns it as an object; CreateExclusive on
 * that object gives a writer that owns its file handle until Close or destruction. Names are
 * checked before a file is created or removed, so both stay directly inside the folder.
 */
#include "platform/win32/win32_temp_folder.h"

#include "base/errors.h"
#include "platform/win32/win32_api.h"

#include <algorithm>

namespace vis {

namespace {

// Refuses separators, the colon of drives and streams, and an embedded zero, at which the system
// would cut the name short. The explicit length 4 is needed for that zero to count as part of the
// set.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

// A real folder, not a link or junction to somewhere else.
bool IsPlainFolder(const std::string &path) {
  // The attributes are those of a link itself, not of its target, so the reparse bit shows.
  const DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) &&
         !(a & FILE_ATTRIBUTE_REPARSE_POINT);
}

class TWin32Writer : public TTempWriter {
public:
  explicit TWin32Writer(HANDLE file) : file_(file) {}
  ~TWin32Writer() override {
    if (file_ != INVALID_HANDLE_VALUE)
      CloseHandle(file_);
  }

  bool Write(std::span<const uint8_t> bytes) override {
    while (file_ != INVALID_HANDLE_VALUE && !bytes.empty()) {
      // WriteFile takes a 32-bit count, so large data goes in pieces of at most 1 MiB: 2.5 MiB
      // takes three calls when each piece is written whole.
      const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 20));
      DWORD written = 0;
      // A write of zero bytes counts as failure; otherwise the loop would never end.
      if (!WriteFile(file_, bytes.data(), chunk, &written, nullptr) || written == 0)
        return false;
      bytes = bytes.subspan(written);
    }
    return file_ != INVALID_HANDLE_VALUE;
  }

  bool Close() override {
    if (file_ == INVALID_HANDLE_VALUE)
      return false;
    const bool ok = CloseHandle(file_) != 0;
    // Cleared even when closing failed, so the destructor does not close the handle again. Later
    // calls to Write and Close return false.
    file_ = INVALID_HANDLE_VALUE;
    return ok;
  }

private:
  HANDLE file_;
};

class TWin32TempFolder : public TTempFolder {
public:
  TWin32TempFolder(std::string path, bool fresh) : path_(std::move(path)), fresh_(fresh) {}
  ~TWin32TempFolder() override {
    // A fresh folder has a name no later run finds: take it away when it is empty.
    if (fresh_)
      RemoveDirectoryA(path_.c_str());
  }

  const std::string &Path() const override { return path_; }
  std::string PathOf(std::string_view name) const override {
    return path_ + "\\" + std::string(name);
  }

  std::unique_ptr<TTempWriter> CreateExclusive(std::string_view name, bool *taken) override {
    if (taken)
      *taken = false;
    if (!IsPlainName(name))
      return nullptr;
    // CREATE_NEW fails on an existing file, and share mode 0 keeps others from opening this one
    // while the writer holds it.
    const HANDLE file = CreateFileA(PathOf(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      // Tells a name already in use from other failures; a refused name also leaves it false.
      if (taken)
        *taken = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
      return nullptr;
    }
    return std::make_unique<TWin32Writer>(file);
  }

  bool Remove(std::string_view name) override {
    return IsPlainName(name) && DeleteFileA(PathOf(name).c_str()) != 0;
  }

  std::vector<std::string> List() const override {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA((path_ + "\\*.*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
      return names;
    do {
      const std::string_view name = found.cFileName;
      // Only the two dot entries are left out, so subfolders are listed as well.
      if (name != "." && name != "..")
        names.emplace_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
  }

private:
  std::string path_;
  bool fresh_;
};

} // namespace

std::string Win32TempBase() {
  char buffer[MAX_PATH + 1] = {};
  const DWORD n = GetTempPathA(MAX_PATH, buffer);
  // When the buffer is too small, the result is the size needed rather than a length written.
  if (n == 0 || n >= MAX_PATH)
    return {};
  std::string base(buffer, n);
  if (base.back() != '\\')
    base += '\\';
  return base;
}

std::shared_ptr<TTempFolder> OpenWin32TempFolder(const std::string &baseIn) {
  std::string base = baseIn.empty() ? Win32TempBase() : baseIn;
  if (base.empty())
    throw TFileError("The system names no folder for temporary files");
  if (base.back() != '\\')
    base += '\\';
  const std::string usual = base + "vistrelle";
  // An existing name may also be a file, so both outcomes must pass IsPlainFolder. With base
  // C:\Temp this is C:\Temp\vistrelle, which stays after the run.
  if (CreateDirectoryA(usual.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS)
    if (IsPlainFolder(usual))
      return std::make_shared<TWin32TempFolder>(usual, false);

  // Process 1200 at tick 5000 gives C:\Temp\vistrelle-1200-5000.
  const std::string fresh =
      usual + "-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount());
  // CreateDirectory fails on an existing name, so the folder is ours alone.
  if (CreateDirectoryA(fresh.c_str(), nullptr) && IsPlainFolder(fresh))
    return std::make_shared<TWin32TempFolder>(fresh, true);
  throw TFileError("Cannot make a folder for temporary files in " + base);
}

} // namespace vis
