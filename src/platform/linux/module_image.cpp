#include "platform/linux/module_image.h"

#include "base/temp_files.h"

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <optional>

namespace vis {

namespace {

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    bytes = bytes.subspan(static_cast<size_t>(n));
  }
  return true;
}

// The loader's reason without the path it was given (a /proc/self/fd name, or a
// temporary file that is gone): "libSDL2-2.0.so.0: cannot open shared object file".
std::string LoaderReason(const std::string &path) {
  const char *error = ::dlerror();
  std::string reason = error ? error : "unknown error";
  if (reason.starts_with(path + ": "))
    reason.erase(0, path.size() + 2);
  return reason;
}

void *Open(const std::string &path) {
  void *module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module)
    throw TModuleError(LoaderReason(path));
  return module;
}

// The memory file's name under /proc, none when the system gives no such files.
std::optional<std::string> MemoryFilePath(int fd) {
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  if (::access(path.c_str(), R_OK) != 0)
    return std::nullopt;
  return path;
}

void *LoadFromTempFile(std::span<const uint8_t> image, const std::string &name) {
  const std::shared_ptr<TTempFolder> folder = TempFolder();
  if (!folder)
    throw TModuleError("no memory file and no temporary folder to load it from");
  // With the marker, so that the start-up sweep removes what a killed run left.
  std::optional<TCreatedTempFile> file =
      CreateTempFile(folder, std::string(TempFileMarker()) + name + ".so", TNameClash::Number);
  if (!file || !file->Writer->Write(image) || !file->Writer->Close())
    throw TModuleError("cannot write it into the temporary folder");
  return Open(file->File.Path()); // the file goes with `file`; the mapping stays
}

} // namespace

void *LoadModuleImage(std::span<const uint8_t> image, const std::string &name) {
  const int fd = ::memfd_create(name.c_str(), MFD_CLOEXEC);
  if (fd < 0)
    return LoadFromTempFile(image, name);
  // The loader knows a module by its name: were the file closed, the next module would
  // get the same /proc/self/fd name and the loader would hand back this one. So the
  // file stays open as long as a module that loads stays loaded, for the process.
  struct TCloser {
    int Fd;
    ~TCloser() {
      if (Fd >= 0)
        ::close(Fd);
    }
  } closer{fd};
  if (!WriteAll(fd, image))
    throw TModuleError("cannot write it into memory");
  const std::optional<std::string> path = MemoryFilePath(fd);
  if (!path)
    return LoadFromTempFile(image, name);
  void *module = Open(*path);
  closer.Fd = -1;
  return module;
}

void *ModuleSymbol(void *module, const char *symbol) {
  ::dlerror();
  void *address = ::dlsym(module, symbol);
  if (!address)
    throw TModuleError(std::string("it has no ") + symbol);
  return address;
}

} // namespace vis
