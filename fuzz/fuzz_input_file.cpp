/*
 * Backs a file-name reader with a real file: the first write makes a uniquely named folder, later
 * writes share it and replace files of the same name, and static destruction removes it all.
 */
#include "fuzz_input_file.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace vis::fuzz {

namespace {
struct TFolder {
  std::filesystem::path Path;
  TFolder() {
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vistrelle-fuzz-XXXXXX";
    // mkdtemp rewrites the six X characters in place, so Path can only be taken from pattern
    // afterwards.
    if (!mkdtemp(pattern.data()))
      throw std::runtime_error("cannot make the fuzzing folder");
    Path = pattern;
  }
  ~TFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
};
} // namespace

const std::filesystem::path &FuzzFolder() {
  static TFolder folder;
  return folder.Path;
}

std::filesystem::path WriteInputFile(const std::string &name, std::span<const uint8_t> data) {
  const auto path = FuzzFolder() / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(data.data()), static_cast<std::streamsize>(data.size()));
  if (!out)
    throw std::runtime_error("cannot write " + path.string());
  return path;
}

} // namespace vis::fuzz
