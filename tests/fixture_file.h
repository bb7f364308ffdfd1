#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#if defined(_WIN32)
#include <process.h>
#else
#include <unistd.h>
#endif

namespace vis::test {

inline int ProcessId() {
#if defined(_WIN32)
  return ::_getpid();
#else
  return ::getpid();
#endif
}

// Writes a fixture file under the test output folder; returns its path.
inline std::string WriteFixture(const std::string &name, const std::vector<uint8_t> &bytes) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "fixtures";
  fs::create_directories(dir);
  const fs::path p = dir / name;
  // ctest runs tests in parallel processes that may write the same fixture: write a
  // private file and rename it, so a reader never sees a half-written one.
  const fs::path part = dir / (name + ".part" + std::to_string(ProcessId()));
  std::ofstream(part, std::ios::binary)
      .write(reinterpret_cast<const char *>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  fs::rename(part, p);
  return p.string();
}

} // namespace vis::test
